// Write access to a client descriptor in a folder that only administrators may change (an install below
// Program Files): what a copy of the launcher started with administrator rights grants, to whom, and the
// arguments that carry the request to that copy. The launcher has no options of its own; a run whose first
// argument is the marker below only grants, and nothing else.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/pure/text.h"

constexpr std::string_view kGrantRunMarker = "/grant-descriptor-write";

// Exit codes of a granting run.
constexpr uint32_t kGrantedExitCode = 0;
constexpr uint32_t kGrantRequestRefusedExitCode = 1;  // the arguments are no request this launcher makes
constexpr uint32_t kGrantFailedExitCode = 2;

struct WriteGrantRequest {
    Text userSid;         // "S-1-5-21-..." of the user who runs the launcher
    Text descriptorPath;  // full path of a META-INF\AIR\application.xml
};

// The marker, the SID and the quoted descriptor path; empty when the request is not one a granting run
// accepts. Paths are walked by the code page's lead bytes (isLeadByte).
Text WriteGrantArguments(const WriteGrantRequest& request, LeadBytePredicate isLeadByte);

// What a run's arguments ask for: an ordinary start (not marked), or a grant. A marked run with anything
// but a request that may be granted carries no request: it grants nothing and ends.
struct GrantRun {
    bool marked = false;
    std::optional<WriteGrantRequest> request;
};
GrantRun ParseGrantRun(const std::vector<Text>& arguments, LeadBytePredicate isLeadByte);

// The SID of a user account, local or of a domain ("S-1-5-21-...") or of a cloud directory
// ("S-1-12-1-..."): never a group such as Everyone or Users.
bool IsAccountSid(std::string_view sid);

// A drive's full path (never a share's: network paths are refused) that ends in META-INF\AIR\application.xml,
// letter case ignored, with no "." or ".." step, no empty step, no wildcard or stream name.
bool IsGrantableDescriptorPath(std::string_view path, LeadBytePredicate isLeadByte);

// Access rights and inheritance flags, as Windows numbers them.
namespace file_rights {
constexpr uint32_t kAddFile = 0x0002;          // a folder: create files in it
constexpr uint32_t kAddSubdirectory = 0x0004;  // a folder: create folders in it
constexpr uint32_t kExecute = 0x0020;
constexpr uint32_t kDeleteChild = 0x0040;  // a folder: delete (and so replace) what it holds
constexpr uint32_t kDelete = 0x00010000;
constexpr uint32_t kWriteDac = 0x00040000;
constexpr uint32_t kWriteOwner = 0x00080000;
constexpr uint32_t kGenericRead = 0x00120089;   // read data, attributes, extended attributes, security
constexpr uint32_t kGenericWrite = 0x00120116;  // write and append data, attributes, extended attributes
constexpr uint32_t kObjectInherit = 0x1;        // files created in the folder get the entry
constexpr uint32_t kContainerInherit = 0x2;     // folders created in the folder get the entry
constexpr uint32_t kNoPropagateInherit = 0x4;   // what gets the entry passes it on to nothing below it
constexpr uint32_t kInheritOnly = 0x8;          // the entry is for what the folder holds, not for it
}  // namespace file_rights

// One allowing entry for the user on the descriptor's folder or on the descriptor itself.
enum class GrantObject { Folder, Descriptor };
struct GrantEntry {
    GrantObject object;
    uint32_t access;
    uint32_t inheritance;
};

// The rewrite goes through a temporary file beside the descriptor that then replaces it, so the folder must
// let the user create files and delete (replace) them; the descriptor, and the files created in the folder from
// then on (the temporary file, which becomes the descriptor), must let the user read, write and delete them.
// The descriptor gets its entry of its own: the folder's entry for files is inherited by files created later,
// never by those already there (SetGrantedAccessLists). Nothing reaches beyond META-INF\AIR: the entry for
// the files reaches only the folder's own files, never those in a folder below it (an entry inherited by
// files alone would still pass on through subfolders without the no-propagate flag), and no entry lets the
// user change rights or owners or run anything.
constexpr std::array<GrantEntry, 3> kDescriptorWriteGrant{{
    {GrantObject::Folder, file_rights::kAddFile | file_rights::kDeleteChild, 0},
    {GrantObject::Folder, file_rights::kGenericRead | file_rights::kGenericWrite | file_rights::kDelete,
     file_rights::kObjectInherit | file_rights::kNoPropagateInherit | file_rights::kInheritOnly},
    {GrantObject::Descriptor, file_rights::kGenericRead | file_rights::kGenericWrite | file_rights::kDelete, 0},
}};

// What a security descriptor's parts are called and marked, as Windows numbers them.
namespace security_bits {
constexpr uint32_t kDaclInformation = 0x4;       // DACL_SECURITY_INFORMATION: the access list, nothing else
constexpr uint16_t kDaclAutoInherited = 0x0400;  // SE_DACL_AUTO_INHERITED: inherited entries are marked so
constexpr uint16_t kDaclProtected = 0x1000;      // SE_DACL_PROTECTED: the list takes nothing from above
}  // namespace security_bits

// Which access list an object of the grant gets: the one it had, read before the grant, with the grant's
// entries for it merged in, or the one it had, put back.
enum class AccessListToSet { Granted, AsRead };

// The security calls of a grant on the two objects it has opened, the descriptor's folder and the descriptor
// (the calls hold their handles). Windows' SetSecurityInfo and SetNamedSecurityInfo, set on a folder, pass
// its inheritable entries on to every object already below it; an access list set on a handle with
// SetKernelObjectSecurity changes that object alone, and the grant sets lists no other way.
struct GrantSecurityCalls {
    // Reads the object's access list (GetSecurityInfo on its handle) and keeps it; the control bits of its
    // security descriptor, none when it cannot be read.
    std::function<std::optional<uint16_t>(GrantObject object)> readList;
    // Sets the object's access list on its handle (SetKernelObjectSecurity) with these parts of a security
    // descriptor (security_bits) that holds that list and these control bits; true when it was set.
    std::function<bool(GrantObject object, AccessListToSet list, uint32_t information, uint16_t control)> setList;
};

// Gives the folder and the descriptor their granted lists, and nothing else anything: reads both lists first,
// then sets the folder's, then the descriptor's, each on its own object, with the list's marks (protected,
// entries inherited) as they were read. When the descriptor's cannot be set, the folder gets back the list it
// had. True when both were granted.
bool SetGrantedAccessLists(const GrantSecurityCalls& calls);
