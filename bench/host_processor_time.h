// A Wine program's processor time as the host counts it. Under Wine, GetProcessTimes on another process's
// handle gives the caller's own times, whatever process it names. The host's /proc has the real figures,
// and Wine shows the host's root as drive Z:, so the benchmarks read them there: no helper process and no
// message between the host and Wine is needed, and each reading is taken exactly where the benchmark is.
#pragma once

#include <string>

class HostProcess {
public:
    // The host process running the program at that path in this Wine prefix: the one whose command line
    // begins with it. Each program a benchmark starts runs from a folder of its own, so the path names one
    // process; when it names none or several, nothing is found.
    explicit HostProcess(const std::string& exePath);

    bool Found() const { return !procFolder_.empty(); }

    // The run time of all its threads so far, in milliseconds, counted by the host's scheduler in
    // nanoseconds; NaN when the process is gone or was not found.
    double ProcessorMs() const;

private:
    std::string procFolder_;  // Z:\proc\<host pid>
};
