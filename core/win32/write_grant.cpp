#include "core/win32/write_grant.h"

#include <aclapi.h>
#include <sddl.h>

#include "core/pure/command_line.h"
#include "core/pure/paths.h"
#include "core/win32/elevation.h"
#include "core/win32/environment.h"
#include "core/win32/files.h"
#include "core/win32/growing_buffer.h"
#include "core/win32/process_user.h"
#include "core/win32/wide_text.h"

static_assert(file_rights::kAddFile == FILE_ADD_FILE && file_rights::kAddSubdirectory == FILE_ADD_SUBDIRECTORY &&
              file_rights::kExecute == FILE_EXECUTE && file_rights::kDeleteChild == FILE_DELETE_CHILD &&
              file_rights::kDelete == DELETE && file_rights::kWriteDac == WRITE_DAC &&
              file_rights::kWriteOwner == WRITE_OWNER && file_rights::kGenericRead == FILE_GENERIC_READ &&
              file_rights::kGenericWrite == FILE_GENERIC_WRITE);
static_assert(security_bits::kDaclInformation == DACL_SECURITY_INFORMATION &&
              security_bits::kDaclAutoInherited == SE_DACL_AUTO_INHERITED &&
              security_bits::kDaclProtected == SE_DACL_PROTECTED);
static_assert(file_rights::kObjectInherit == OBJECT_INHERIT_ACE &&
              file_rights::kContainerInherit == CONTAINER_INHERIT_ACE &&
              file_rights::kNoPropagateInherit == NO_PROPAGATE_INHERIT_ACE &&
              file_rights::kInheritOnly == INHERIT_ONLY_ACE);

namespace {

enum class ObjectKind { Folder, File };

// A folder or file itself, not a link to somewhere else.
bool IsPlainObject(HANDLE object, ObjectKind kind) {
    BY_HANDLE_FILE_INFORMATION information{};
    if (!::GetFileInformationByHandle(object, &information)) return false;
    if ((information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return false;
    const bool isFolder = (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    return isFolder == (kind == ObjectKind::Folder);
}

// A file with no other name (hard link), which could be any file of the system under the descriptor's name.
bool HasOneName(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION information{};
    return ::GetFileInformationByHandle(file, &information) && information.nNumberOfLinks == 1;
}

// Whether the system reaches the opened object by exactly this path, letter case aside, on a local fixed
// drive: every junction, link, substituted or network drive on the way gives another final path, and so does
// a short (8.3) name.
bool IsReachedAsNamed(HANDLE object, const Text& path) {
    const std::optional<std::wstring> finalPath =
        FillGrowing<wchar_t>(MAX_PATH, kLongestPathUnits + 8, [object](wchar_t* buffer, DWORD size) {
            return ::GetFinalPathNameByHandleW(object, buffer, size, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        });
    if (!finalPath) return false;
    const std::wstring& reached = *finalPath;
    // "\\?\D:\..." for a drive's path, "\\?\UNC\server\..." for a share's.
    constexpr std::wstring_view kPrefix = L"\\\\?\\";
    const std::wstring named = WideFromAnsi(path);
    if (!reached.starts_with(kPrefix) || named.size() < 3) return false;
    const std::wstring_view final = std::wstring_view(reached).substr(kPrefix.size());
    const wchar_t root[] = {named[0], L':', L'\\', L'\0'};
    return ::CompareStringOrdinal(final.data(), static_cast<int>(final.size()), named.data(),
                                  static_cast<int>(named.size()), TRUE) == CSTR_EQUAL &&
           ::GetDriveTypeW(root) == DRIVE_FIXED;
}

// Opens the object at the path itself, never what a link there points to, and keeps it only when it is a
// plain folder or file that the system reaches by exactly that path (IsReachedAsNamed).
UniqueFile OpenAsNamed(const Text& path, DWORD access, ObjectKind kind) {
    const DWORD flags =
        FILE_FLAG_OPEN_REPARSE_POINT | (kind == ObjectKind::Folder ? FILE_FLAG_BACKUP_SEMANTICS : 0);
    UniqueFile object(::CreateFileA(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, flags, nullptr));
    if (object && !(IsPlainObject(object.get(), kind) && IsReachedAsNamed(object.get(), path))) object.reset();
    return object;
}

// An object of the grant: its handle, and its access list as it was read.
struct GrantedObject {
    explicit GrantedObject(HANDLE opened) : handle(opened) {}
    HANDLE handle;
    UniqueLocalMemory descriptor;  // owns the list
    PACL list = nullptr;
};

std::optional<uint16_t> ReadAccessList(GrantedObject& object) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (::GetSecurityInfo(object.handle, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &object.list,
                          nullptr, &descriptor) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    object.descriptor.reset(descriptor);
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    if (!::GetSecurityDescriptorControl(descriptor, &control, &revision)) return std::nullopt;
    return control;
}

// Sets the list on the object alone: SetKernelObjectSecurity, unlike SetSecurityInfo, passes nothing on to
// what a folder holds.
bool SetAccessList(const GrantedObject& object, PACL list, uint32_t information, uint16_t control) {
    SECURITY_DESCRIPTOR descriptor;
    return ::InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) &&
           ::SetSecurityDescriptorDacl(&descriptor, TRUE, list, FALSE) &&
           ::SetSecurityDescriptorControl(&descriptor, SE_DACL_AUTO_INHERITED | SE_DACL_PROTECTED, control) &&
           ::SetKernelObjectSecurity(object.handle, information, &descriptor);
}

}  // namespace

bool RequestDescriptorWriteGrant(const Text& descriptorPath, HWND owner) {
    Text arguments = WriteGrantArguments({CurrentUserSid(), FullPathName(descriptorPath)}, IsAnsiLeadByte);
    if (arguments.empty()) return false;
    return RunElevatedCopy(arguments, owner) == kGrantedExitCode;
}

GrantRun GrantRunOfThisProcess() { return ParseGrantRun(ProgramArguments(::GetCommandLineA()), IsAnsiLeadByte); }

uint32_t RunWriteGrant(const GrantRun& run) {
    // Rights go only to the user who asked for them: the process that started this run (run elevated, this
    // process may belong to another account, whose password was typed into the prompt).
    if (!run.request || run.request->userSid != ParentProcessUserSid()) return kGrantRequestRefusedExitCode;
    return GrantDescriptorWrite(*run.request) ? kGrantedExitCode : kGrantFailedExitCode;
}

bool GrantDescriptorWrite(const WriteGrantRequest& request) {
    if (!IsAccountSid(request.userSid) || !IsGrantableDescriptorPath(request.descriptorPath, IsAnsiLeadByte)) {
        return false;
    }
    PSID sid = nullptr;
    if (!::ConvertStringSidToSidA(request.userSid.c_str(), &sid)) return false;
    UniqueLocalMemory user(sid);

    // ...\<install>\META-INF\AIR\application.xml, with the client beside META-INF: the grant is for a client's
    // folder, not for any folder of that name.
    const Text folderPath = DirectoryOfPath(request.descriptorPath, IsAnsiLeadByte);
    const Text clientPath = PathBelow(DirectoryOfPath(DirectoryOfPath(folderPath, IsAnsiLeadByte), IsAnsiLeadByte),
                                      kClientExecutableName, IsAnsiLeadByte);
    const DWORD accessListRights = READ_CONTROL | WRITE_DAC;
    UniqueFile folder = OpenAsNamed(folderPath, accessListRights, ObjectKind::Folder);
    UniqueFile descriptor = OpenAsNamed(request.descriptorPath, accessListRights, ObjectKind::File);
    UniqueFile client = OpenAsNamed(clientPath, FILE_READ_ATTRIBUTES, ObjectKind::File);
    if (!folder || !descriptor || !client || !HasOneName(descriptor.get())) return false;
    GrantedObject folderObject{folder.get()}, descriptorObject{descriptor.get()};
    auto objectOf = [&](GrantObject which) -> GrantedObject& {
        return which == GrantObject::Folder ? folderObject : descriptorObject;
    };
    return SetGrantedAccessLists(GrantSecurityCalls{
        [&](GrantObject which) { return ReadAccessList(objectOf(which)); },
        [&](GrantObject which, AccessListToSet list, uint32_t information, uint16_t control) {
            GrantedObject& object = objectOf(which);
            if (list == AccessListToSet::AsRead) return SetAccessList(object, object.list, information, control);
            UniqueLocalMemory granted = AccessListWithGrant(object.list, sid, which);
            return granted && SetAccessList(object, static_cast<PACL>(granted.get()), information, control);
        },
    });
}

UniqueLocalMemory AccessListWithGrant(PACL current, PSID user, GrantObject object) {
    EXPLICIT_ACCESS_A entries[kDescriptorWriteGrant.size()] = {};
    ULONG count = 0;
    for (const GrantEntry& entry : kDescriptorWriteGrant) {
        if (entry.object != object) continue;
        EXPLICIT_ACCESS_A& added = entries[count++];
        added.grfAccessPermissions = entry.access;
        added.grfAccessMode = GRANT_ACCESS;
        added.grfInheritance = entry.inheritance;
        ::BuildTrusteeWithSidA(&added.Trustee, user);
    }
    PACL merged = nullptr;
    if (::SetEntriesInAclA(count, entries, current, &merged) != ERROR_SUCCESS) return UniqueLocalMemory();
    return UniqueLocalMemory(merged);
}
