#include "core/win32/write_grant.h"

#include <aclapi.h>
#include <sddl.h>

#include <vector>

#include "core/pure/command_line.h"
#include "core/win32/elevation.h"
#include "core/win32/environment.h"
#include "core/win32/files.h"

static_assert(file_rights::kAddFile == FILE_ADD_FILE && file_rights::kAddSubdirectory == FILE_ADD_SUBDIRECTORY &&
              file_rights::kExecute == FILE_EXECUTE && file_rights::kDeleteChild == FILE_DELETE_CHILD &&
              file_rights::kDelete == DELETE && file_rights::kWriteDac == WRITE_DAC &&
              file_rights::kWriteOwner == WRITE_OWNER && file_rights::kGenericRead == FILE_GENERIC_READ &&
              file_rights::kGenericWrite == FILE_GENERIC_WRITE);
static_assert(file_rights::kObjectInherit == OBJECT_INHERIT_ACE &&
              file_rights::kContainerInherit == CONTAINER_INHERIT_ACE &&
              file_rights::kInheritOnly == INHERIT_ONLY_ACE);

namespace {

// A folder or file itself, not a link to somewhere else; a file with no other name (hard link) either.
bool IsPlainObject(HANDLE object, bool folder) {
    BY_HANDLE_FILE_INFORMATION information{};
    if (!::GetFileInformationByHandle(object, &information)) return false;
    if ((information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return false;
    bool isFolder = (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    return folder ? isFolder : !isFolder && information.nNumberOfLinks == 1;
}

// Opened for changing its access list, without following a link.
UniqueFile OpenForAccessList(const Text& path, bool folder) {
    DWORD flags = FILE_FLAG_OPEN_REPARSE_POINT | (folder ? FILE_FLAG_BACKUP_SEMANTICS : 0);
    UniqueFile object(::CreateFileA(path.c_str(), READ_CONTROL | WRITE_DAC,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    flags, nullptr));
    if (object && !IsPlainObject(object.get(), folder)) object.reset();
    return object;
}

// An object's access list as it was, to be put back when the rest of the grant fails.
struct AccessList {
    UniqueLocalMemory descriptor;  // owns the list
    PACL list = nullptr;
    DWORD protection = 0;  // whether the list takes entries from the folder above
};

bool ReadAccessList(HANDLE object, AccessList& read) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (::GetSecurityInfo(object, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &read.list, nullptr,
                          &descriptor) != ERROR_SUCCESS) {
        return false;
    }
    read.descriptor.reset(descriptor);
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    if (!::GetSecurityDescriptorControl(descriptor, &control, &revision)) return false;
    read.protection = (control & SE_DACL_PROTECTED) != 0 ? PROTECTED_DACL_SECURITY_INFORMATION
                                                         : UNPROTECTED_DACL_SECURITY_INFORMATION;
    return true;
}

bool WriteAccessList(HANDLE object, PACL list, DWORD protection) {
    return ::SetSecurityInfo(object, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION | protection, nullptr, nullptr,
                             list, nullptr) == ERROR_SUCCESS;
}

bool Grant(HANDLE object, const AccessList& current, PSID user, GrantObject which) {
    UniqueLocalMemory granted = AccessListWithGrant(current.list, user, which);
    return granted && WriteAccessList(object, static_cast<PACL>(granted.get()), current.protection);
}

}  // namespace

Text CurrentUserSid() {
    HANDLE token = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) return Text();
    UniqueHandle ownedToken(token);
    DWORD size = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<BYTE> user(size);
    if (size == 0 || !::GetTokenInformation(token, TokenUser, user.data(), size, &size)) return Text();
    char* text = nullptr;
    if (!::ConvertSidToStringSidA(reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid, &text)) return Text();
    UniqueLocalMemory ownedText(text);
    return Text(text);
}

bool RequestDescriptorWriteGrant(const Text& descriptorPath, HWND owner) {
    Text arguments = WriteGrantArguments({CurrentUserSid(), FullPathName(descriptorPath)});
    if (arguments.empty()) return false;
    return RunElevatedCopy(arguments, owner) == kGrantedExitCode;
}

GrantRun GrantRunOfThisProcess() { return ParseGrantRun(ProgramArguments(::GetCommandLineA())); }

uint32_t RunWriteGrant(const GrantRun& run) {
    if (!run.request) return kGrantRequestRefusedExitCode;
    return GrantDescriptorWrite(*run.request) ? kGrantedExitCode : kGrantFailedExitCode;
}

bool GrantDescriptorWrite(const WriteGrantRequest& request) {
    if (!IsAccountSid(request.userSid) || !IsGrantableDescriptorPath(request.descriptorPath)) return false;
    PSID sid = nullptr;
    if (!::ConvertStringSidToSidA(request.userSid.c_str(), &sid)) return false;
    UniqueLocalMemory user(sid);

    UniqueFile folder = OpenForAccessList(DirectoryOfPath(request.descriptorPath), true);
    UniqueFile descriptor = OpenForAccessList(request.descriptorPath, false);
    AccessList folderBefore, descriptorBefore;
    if (!folder || !descriptor || !ReadAccessList(folder.get(), folderBefore) ||
        !ReadAccessList(descriptor.get(), descriptorBefore)) {
        return false;
    }
    if (!Grant(folder.get(), folderBefore, sid, GrantObject::Folder)) return false;
    if (Grant(descriptor.get(), descriptorBefore, sid, GrantObject::Descriptor)) return true;
    WriteAccessList(folder.get(), folderBefore.list, folderBefore.protection);
    return false;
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
