/*
 * Checks write-grant requests and applies the grant. WriteGrantArguments builds a command line
 * only from a request that both IsAccountSid and IsGrantableDescriptorPath accept, and
 * ParseGrantRun applies the same two checks to a run's arguments. SetGrantedAccessLists reads both
 * access lists, then sets the folder's and the descriptor's in that order, putting the folder's
 * back when the descriptor's cannot be set.
 */
#include "core/pure/write_grant.h"

#include "core/pure/path_steps.h"

namespace {

bool IsDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool EqualsIgnoringCase(std::string_view text, std::string_view lowerCase) {
    return CompareText(LowerText(text), lowerCase) == 0;
}

}  // namespace

bool IsAccountSid(std::string_view sid) {
    for (std::string_view authority : {std::string_view("S-1-5-21-"), std::string_view("S-1-12-1-")}) {
        if (sid.substr(0, authority.size()) != authority) continue;
        std::string_view rest = sid.substr(authority.size());
        for (;;) {
            std::size_t dash = rest.find('-');
            // Each dash-separated part after the prefix must be 1 to 10 digits: "S-1-5-21-1-2"
            // passes, while "S-1-5-21-" or "S-1-5-21-1-" ends in an empty part and fails.
            if (!IsDigits(rest.substr(0, dash)) || rest.substr(0, dash).size() > 10) return false;
            if (dash == std::string_view::npos) return true;
            rest.remove_prefix(dash + 1);
        }
    }
    return false;
}

bool IsGrantableDescriptorPath(std::string_view path, LeadBytePredicate isLeadByte) {
    if (path.find_first_of("\"*?<>|/") != std::string_view::npos) return false;
    // A drive's full path: D:\... A share's (\\server\share\...) is refused, as are the names that reach
    // devices or the object namespace (\\?\, \\.\).
    const std::vector<std::string_view> steps = PathSteps(path, isLeadByte);
    // PathSteps always returns a step, so steps[0] exists; a path that starts with a backslash has
    // an empty first step and is refused here, which refuses "\\server" and "\\?\".
    if (steps[0].size() != 2 || !IsAsciiLetter(steps[0][0]) || steps[0][1] != ':') return false;
    for (std::size_t i = 1; i < steps.size(); ++i) {
        // An empty step refuses doubled or trailing backslashes, and a colon after the drive step
        // would name a stream.
        if (steps[i].empty() || steps[i] == "." || steps[i] == ".." ||
            steps[i].find(':') != std::string_view::npos) {
            return false;
        }
    }
    const std::size_t n = steps.size();
    // n >= 4 takes the drive and the three fixed steps, so "D:\META-INF\AIR\application.xml" is
    // the shortest path accepted.
    return n >= 4 && EqualsIgnoringCase(steps[n - 3], "meta-inf") && EqualsIgnoringCase(steps[n - 2], "air") &&
           EqualsIgnoringCase(steps[n - 1], "application.xml");
}

Text WriteGrantArguments(const WriteGrantRequest& request, LeadBytePredicate isLeadByte) {
    if (!IsAccountSid(request.userSid) || !IsGrantableDescriptorPath(request.descriptorPath, isLeadByte)) {
        return Text();
    }
    // The path holds no double quote and ends in a name, not a backslash, so plain quotes suffice.
    return JoinText(kGrantRunMarker, " ", request.userSid, " \"", request.descriptorPath, "\"");
}

GrantRun ParseGrantRun(const std::vector<Text>& arguments, LeadBytePredicate isLeadByte) {
    GrantRun run;
    // marked depends on the first argument alone, so a marked run is told from an ordinary start
    // even when its request is refused.
    run.marked = !arguments.empty() && arguments[0] == kGrantRunMarker;
    if (run.marked && arguments.size() == 3 && IsAccountSid(arguments[1]) &&
        IsGrantableDescriptorPath(arguments[2], isLeadByte)) {
        run.request = WriteGrantRequest{arguments[1], arguments[2]};
    }
    return run;
}

bool SetGrantedAccessLists(const GrantSecurityCalls& calls) {
    using namespace security_bits;
    // Only the list's own marks are set again; the others say how the descriptor was stored when it was read.
    constexpr uint16_t kListMarks = kDaclAutoInherited | kDaclProtected;
    const std::optional<uint16_t> folder = calls.readList(GrantObject::Folder);
    // The descriptor's list is read only when the folder's was, and both are read before either is
    // set, so a failed read changes nothing.
    const std::optional<uint16_t> descriptor = folder ? calls.readList(GrantObject::Descriptor) : std::nullopt;
    if (!descriptor) return false;
    const uint16_t folderMarks = *folder & kListMarks, descriptorMarks = *descriptor & kListMarks;
    if (!calls.setList(GrantObject::Folder, AccessListToSet::Granted, kDaclInformation, folderMarks)) return false;
    if (calls.setList(GrantObject::Descriptor, AccessListToSet::Granted, kDaclInformation, descriptorMarks)) {
        return true;
    }
    // The folder's list is set back as it was read; false is returned whatever this call gives.
    calls.setList(GrantObject::Folder, AccessListToSet::AsRead, kDaclInformation, folderMarks);
    return false;
}
