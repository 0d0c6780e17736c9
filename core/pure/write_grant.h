// Write access to a client descriptor in a folder that only administrators may change (an install below
// Program Files): what a copy of the launcher started with administrator rights grants, to whom, and the
// arguments that carry the request to that copy. The launcher has no options of its own; a run whose first
// argument is the marker below only grants, and nothing else.
#pragma once

#include <array>
#include <cstdint>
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
// let the user create files and delete (replace) them; the files in it, the descriptor and the temporary file
// included, must let the user read, write and delete them. Nothing reaches beyond META-INF\AIR: the entry for
// the files reaches only the folder's own files, never those in a folder below it (an entry inherited by
// files alone would still pass on through subfolders without the no-propagate flag), and no entry lets the
// user change rights or owners or run anything.
constexpr std::array<GrantEntry, 3> kDescriptorWriteGrant{{
    {GrantObject::Folder, file_rights::kAddFile | file_rights::kDeleteChild, 0},
    {GrantObject::Folder, file_rights::kGenericRead | file_rights::kGenericWrite | file_rights::kDelete,
     file_rights::kObjectInherit | file_rights::kNoPropagateInherit | file_rights::kInheritOnly},
    {GrantObject::Descriptor, file_rights::kGenericRead | file_rights::kGenericWrite | file_rights::kDelete, 0},
}};
