#include "core/win32/files.h"

#include <ntsecapi.h>

#include "core/win32/growing_buffer.h"
#include "core/win32/unique_handle.h"

namespace {

constexpr DWORD kRefusedAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_READONLY;

// Windows refuses CREATE_ALWAYS over a hidden, system or read-only file; Wine (and root) would empty
// it, so the attributes are tested before the open.
bool IsRefusedForWriting(const Text& name) {
    DWORD attributes = ::GetFileAttributesA(name.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           ((attributes & kRefusedAttributes) != 0 || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0);
}

WriteOutcome RefusalOf(DWORD error) {
    return error == ERROR_ACCESS_DENIED || error == ERROR_PRIVILEGE_NOT_HELD ? WriteOutcome::LackedRights
                                                                             : WriteOutcome::Failed;
}

// Replacing a file that another process holds open (a client reading it as it starts) is refused with
// "access denied" too. The file is asked for delete access, sharing everything, to tell that from a want of
// rights: a holder gives a sharing violation, or is gone by now.
WriteOutcome RefusalOfReplacing(const Text& name) {
    DWORD error = ::GetLastError();
    if (error != ERROR_ACCESS_DENIED) return RefusalOf(error);
    UniqueFile probe(::CreateFileA(name.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                   nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    return probe ? WriteOutcome::Failed : RefusalOf(::GetLastError());
}

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD chunk = bytes.size() > 0x40000000u ? 0x40000000u : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

ByteString ReadWholeFile(const Text& name, std::size_t sizeLimit) {
    if (name.empty()) return ByteString();
    UniqueFile file(::CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return ByteString();
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file.get(), &size) || size.QuadPart <= 0 ||
        static_cast<uint64_t>(size.QuadPart) > sizeLimit) {
        return ByteString();
    }
    ByteString bytes(static_cast<std::size_t>(size.QuadPart), '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        DWORD read = 0;
        // A read error or an end before the measured size (a share that fails mid-file, a file cut short by
        // another program): what came is only part of the file, and would be taken for the whole of it.
        if (!::ReadFile(file.get(), bytes.data() + got, static_cast<DWORD>(bytes.size() - got), &read, nullptr) ||
            read == 0) {
            return ByteString();
        }
        got += read;
    }
    return bytes;
}

Text TemporaryNameBeside(const Text& name) {
    uint64_t random = 0;
    if (name.empty() || !::RtlGenRandom(&random, sizeof random)) return Text();
    return JoinText(name, ".", HexDigits(random), ".tmp");
}

WriteOutcome WriteNewFile(const Text& name, std::string_view bytes) {
    if (name.empty()) return WriteOutcome::Failed;
    UniqueFile file(
        ::CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return RefusalOf(::GetLastError());
    if (WriteAll(file.get(), bytes) && ::FlushFileBuffers(file.get()) && ::CloseHandle(file.release())) {
        return WriteOutcome::Written;
    }
    file.reset();
    ::DeleteFileA(name.c_str());
    return WriteOutcome::Failed;
}

WriteOutcome WriteWholeFile(const Text& name, std::string_view bytes, bool replaceExisting) {
    if (name.empty()) return WriteOutcome::Failed;
    if (::GetFileAttributesA(name.c_str()) != INVALID_FILE_ATTRIBUTES) {
        if (!replaceExisting || IsRefusedForWriting(name)) return WriteOutcome::Failed;
        // A file that another process holds open refuses a writer with no sharing: refuse it here too,
        // as the write in place would.
        UniqueFile probe(
            ::CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!probe) return RefusalOf(::GetLastError());
    }
    const Text temporary = TemporaryNameBeside(name);
    const WriteOutcome written = WriteNewFile(temporary, bytes);
    if (written != WriteOutcome::Written) return written;
    const DWORD flags = MOVEFILE_WRITE_THROUGH | (replaceExisting ? MOVEFILE_REPLACE_EXISTING : 0);
    if (::MoveFileExA(temporary.c_str(), name.c_str(), flags)) return WriteOutcome::Written;
    const WriteOutcome refusal = RefusalOfReplacing(name);
    ::DeleteFileA(temporary.c_str());
    return refusal;
}

UniqueFile OpenHeldForReading(const Text& name) {
    if (name.empty()) return UniqueFile();
    return UniqueFile(::CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
}

bool FileHoldsExactly(HANDLE file, std::string_view bytes) {
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file, &size) || static_cast<uint64_t>(size.QuadPart) != bytes.size()) return false;
    LARGE_INTEGER start{};
    if (!::SetFilePointerEx(file, start, nullptr, FILE_BEGIN)) return false;
    ByteString read(bytes.size(), '\0');
    DWORD got = 0;
    // A local file gives all its bytes in one read; anything short is no match.
    return ::ReadFile(file, read.data(), static_cast<DWORD>(read.size()), &got, nullptr) && got == read.size() &&
           read == bytes;
}

bool EnsureFolder(const Text& path) {
    if (path.empty()) return false;
    if (::CreateDirectoryA(path.c_str(), nullptr)) return true;
    DWORD attributes = ::GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

Text FullPathName(const Text& path) {
    if (path.empty()) return Text();
    return FillGrowing<char>(MAX_PATH, 3 * kLongestPathUnits,
                             [&path](char* buffer, DWORD size) {
                                 return ::GetFullPathNameA(path.c_str(), size, buffer, nullptr);
                             })
        .value_or(Text());
}

bool FileExists(const Text& name) {
    if (name.empty()) return false;
    WIN32_FIND_DATAA found{};
    UniqueFind search(::FindFirstFileA(name.c_str(), &found));
    return static_cast<bool>(search);
}

bool MarkFileHidden(const Text& name) {
    return ::SetFileAttributesA(name.c_str(), FILE_ATTRIBUTE_HIDDEN) != FALSE;
}
