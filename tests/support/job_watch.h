// Every process that this test process and its descendants start, as Windows reports it through a job:
// how a test sees that the launcher started a copy of itself, however briefly that copy ran.
#pragma once

#include <windows.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/win32/unique_handle.h"

class JobWatch {
public:
    // Puts this process into a new job; everything it starts from now on, and all their descendants, are
    // reported.
    JobWatch();
    ~JobWatch();
    JobWatch(const JobWatch&) = delete;
    JobWatch& operator=(const JobWatch&) = delete;

    struct Process {
        DWORD id = 0;
        std::string image;        // full path of the executable; empty if it could not be had
        std::string commandLine;  // as the process received it; empty when it ended before it could be read
        bool ended = false;
    };
    // The processes started so far, in the order they started, once every report made before the call has
    // been read and every process that still runs has shown its image (or 5 s have passed).
    std::vector<Process> Processes() const;
    // Called on the watch's own thread with the id of each process as soon as it is reported, before the
    // process has got far (a test may hold it there); none by default. Processes reported before the call
    // are not passed to it.
    void OnStart(std::function<void(DWORD id)> hook);

    // Those of them started from the executable (the path's letter case ignored), but for the one with the
    // given id. One whose image could not be had counts as well: a test then errs towards one too many.
    std::vector<Process> StartedFrom(const std::string& image, DWORD exceptId) const;

private:
    struct Watched {
        Process seen;
        UniqueHandle handle;  // held, so that the image can still be asked once the process has ended
    };
    void Watch();
    void Describe(Watched& watched);
    // Returns once every report posted before the call has been read.
    void Sync(std::unique_lock<std::mutex>& lock) const;

    HANDLE job_ = nullptr;
    HANDLE port_ = nullptr;
    std::thread reader_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<std::unique_ptr<Watched>> watched_;
    std::function<void(DWORD)> onStart_;
    mutable DWORD syncsPosted_ = 0;
    DWORD syncsRead_ = 0;
};
