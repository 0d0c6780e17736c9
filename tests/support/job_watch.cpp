#include "tests/support/job_watch.h"

#include <winternl.h>

#include "core/pure/text.h"

namespace {

constexpr ULONG_PTR kStopKey = 2;
constexpr ULONG_PTR kSyncKey = 3;

std::string Narrow(const std::wstring& wide) {
    int length =
        ::WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), text.data(), length, nullptr,
                          nullptr);
    return text;
}

std::string ImageOf(HANDLE process) {
    char path[MAX_PATH * 2] = {};
    DWORD size = sizeof path;
    return ::QueryFullProcessImageNameA(process, 0, path, &size) ? std::string(path, size) : std::string();
}

// The command line from the process's own parameter block; empty until the block has been filled in.
std::string CommandLineOf(HANDLE process) {
    PROCESS_BASIC_INFORMATION basic{};
    if (::NtQueryInformationProcess(process, ProcessBasicInformation, &basic, sizeof basic, nullptr) != 0)
        return "";
    PEB peb{};
    RTL_USER_PROCESS_PARAMETERS parameters{};
    if (!::ReadProcessMemory(process, basic.PebBaseAddress, &peb, sizeof peb, nullptr) ||
        peb.ProcessParameters == nullptr ||
        !::ReadProcessMemory(process, peb.ProcessParameters, &parameters, sizeof parameters, nullptr) ||
        parameters.CommandLine.Buffer == nullptr || parameters.CommandLine.Length == 0) {
        return "";
    }
    std::wstring line(parameters.CommandLine.Length / sizeof(wchar_t), L'\0');
    if (!::ReadProcessMemory(process, parameters.CommandLine.Buffer, line.data(), parameters.CommandLine.Length,
                             nullptr) ||
        line.find(L'\0') != std::wstring::npos) {
        return "";
    }
    return Narrow(line);
}

}  // namespace

JobWatch::JobWatch() {
    job_ = ::CreateJobObjectA(nullptr, nullptr);
    port_ = ::CreateIoCompletionPort(INVALID_HANDLE_VALUE, nullptr, 0, 1);
    JOBOBJECT_ASSOCIATE_COMPLETION_PORT association{reinterpret_cast<PVOID>(1), port_};
    ::SetInformationJobObject(job_, JobObjectAssociateCompletionPortInformation, &association, sizeof association);
    ::AssignProcessToJobObject(job_, ::GetCurrentProcess());
    reader_ = std::thread([this] { Watch(); });
}

JobWatch::~JobWatch() {
    ::PostQueuedCompletionStatus(port_, 0, kStopKey, nullptr);
    reader_.join();
    ::CloseHandle(port_);
    ::CloseHandle(job_);
}

// Under Wine a reported process can at times be opened only a moment later; its image can be had then, and
// later through the held handle; its command line only while it lives, a moment after the report (for a
// process started with another token, as "runas" does, later still). So every process still without them
// is asked again each millisecond.
void JobWatch::Describe(Watched& watched) {
    if (!watched.handle && !watched.seen.ended) {
        watched.handle.reset(
            ::OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ | SYNCHRONIZE, FALSE, watched.seen.id));
    }
    if (!watched.handle) return;
    bool ended = ::WaitForSingleObject(watched.handle.get(), 0) == WAIT_OBJECT_0;
    if (watched.seen.image.empty()) watched.seen.image = ImageOf(watched.handle.get());
    if (watched.seen.commandLine.empty() && !ended) watched.seen.commandLine = CommandLineOf(watched.handle.get());
}

void JobWatch::Watch() {
    for (;;) {
        DWORD message = 0;
        ULONG_PTR key = 0;
        LPOVERLAPPED detail = nullptr;
        bool pending = false;
        {
            std::lock_guard lock(mutex_);
            for (auto& watched : watched_) {
                Describe(*watched);
                pending |= watched->seen.commandLine.empty() && !watched->seen.ended;
            }
            changed_.notify_all();
        }
        if (!::GetQueuedCompletionStatus(port_, &message, &key, &detail, pending ? 1 : INFINITE)) continue;
        if (key == kStopKey) return;
        std::lock_guard lock(mutex_);
        if (key == kSyncKey) {
            syncsRead_ = message;
        } else if (message == JOB_OBJECT_MSG_NEW_PROCESS) {
            auto watched = std::make_unique<Watched>();
            watched->seen.id = static_cast<DWORD>(reinterpret_cast<ULONG_PTR>(detail));
            if (onStart_) onStart_(watched->seen.id);
            Describe(*watched);
            watched_.push_back(std::move(watched));
        } else if (message == JOB_OBJECT_MSG_EXIT_PROCESS || message == JOB_OBJECT_MSG_ABNORMAL_EXIT_PROCESS) {
            DWORD id = static_cast<DWORD>(reinterpret_cast<ULONG_PTR>(detail));
            for (auto& watched : watched_) {
                if (watched->seen.id == id && !watched->seen.ended) {
                    Describe(*watched);
                    watched->seen.ended = true;
                }
            }
        }
        changed_.notify_all();
    }
}

void JobWatch::Sync(std::unique_lock<std::mutex>& lock) const {
    // The port delivers in order: once this marker is read, so is every report posted before it.
    const DWORD sync = ++syncsPosted_;
    ::PostQueuedCompletionStatus(port_, sync, kSyncKey, nullptr);
    changed_.wait(lock, [&] { return syncsRead_ >= sync; });
}

std::vector<JobWatch::Process> JobWatch::Processes() const {
    std::unique_lock lock(mutex_);
    Sync(lock);
    // A process still being created cannot be opened yet: it is given a moment to show what it is.
    changed_.wait_for(lock, std::chrono::seconds(5), [&] {
        for (const auto& watched : watched_) {
            if (watched->seen.image.empty() && !watched->seen.ended) return false;
        }
        return true;
    });
    std::vector<Process> processes;
    for (const auto& watched : watched_) processes.push_back(watched->seen);
    return processes;
}

void JobWatch::OnStart(std::function<void(DWORD id)> hook) {
    std::unique_lock lock(mutex_);
    Sync(lock);
    onStart_ = std::move(hook);
}

std::vector<JobWatch::Process> JobWatch::StartedFrom(const std::string& image, DWORD exceptId) const {
    std::vector<Process> started;
    for (const Process& process : Processes()) {
        if (process.id != exceptId && (process.image.empty() || LowerText(process.image) == LowerText(image))) {
            started.push_back(process);
        }
    }
    return started;
}
