#include "core/pure/descriptor.h"

#include <algorithm>

namespace {

constexpr std::string_view kQuotePlaceholder = "#\xD2\xFD\xBA\xC5";  // "#引号" in GBK
constexpr std::string_view kIdOpen = "<id>";
constexpr std::string_view kIdClose = "</id>";
constexpr std::string_view kResetElement = "<id>1</id>";
constexpr std::string_view kCommentOpen = "<!--";
constexpr std::string_view kCommentClose = "-->";
constexpr std::string_view kCdataOpen = "<![CDATA[";
constexpr std::string_view kCdataClose = "]]>";
constexpr std::size_t kOutside = std::string_view::npos;

Text ExpandQuotes(std::string_view marker) {
    return ReplaceText(marker, kQuotePlaceholder, "\"", std::nullopt, std::nullopt, LetterCase::Matters);
}

// Tells, for positions asked in increasing order, whether a byte lies in a comment or CDATA section. The
// sections are found as the questions move on, each opener searched once from where the last one ended,
// so a whole pass over the text costs one walk over it.
//
// A section always ends with '>' after an ASCII byte, so any double-byte walk that enters it takes that
// '>' as a character of its own: a walk resumed right after a section steps exactly as one that went
// through it.
class SectionScanner {
public:
    explicit SectionScanner(std::string_view text)
        : text_(text), nextComment_(text.find(kCommentOpen)), nextCdata_(text.find(kCdataOpen)) {
        TakeNextSection();
    }

    // The end of the section that holds the byte at `at` (the text's length for one left open), or
    // kOutside.
    std::size_t SectionEndAt(std::size_t at) {
        while (at >= end_) {
            // Openers inside the section just passed are its contents, not sections of their own.
            if (nextComment_ < end_) nextComment_ = text_.find(kCommentOpen, end_);
            if (nextCdata_ < end_) nextCdata_ = text_.find(kCdataOpen, end_);
            TakeNextSection();
        }
        return at >= start_ ? end_ : kOutside;
    }

private:
    void TakeNextSection() {
        start_ = std::min(nextComment_, nextCdata_);
        if (start_ == std::string_view::npos) {
            end_ = std::string_view::npos;
            return;
        }
        const bool comment = start_ == nextComment_;
        const std::string_view open = comment ? kCommentOpen : kCdataOpen;
        const std::string_view close = comment ? kCommentClose : kCdataClose;
        // The closer follows the whole opener: "<!-->" opens a comment and does not close it.
        const std::size_t closer = text_.find(close, start_ + open.size());
        end_ = closer == std::string_view::npos ? text_.size() : closer + close.size();
    }

    std::string_view text_;
    std::size_t nextComment_;
    std::size_t nextCdata_;
    std::size_t start_ = 0;
    std::size_t end_ = 0;
};

// FindText's 1-based start position for a 0-based index.
int32_t StartAt(std::size_t index) {
    return static_cast<int32_t>(std::min<std::size_t>(index, INT32_MAX - 1) + 1);
}

// Whether the id is one the launcher writes: a plain decimal number as NumberToText gives it.
bool IsLauncherWrittenId(std::string_view idValue) {
    const bool negative = idValue.starts_with('-');
    const std::string_view digits = idValue.substr(negative ? 1 : 0);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return false;
    // NumberToText writes no leading zero, and 0 without a sign.
    return digits == "0" ? !negative : digits.front() != '0';
}

}  // namespace

Text TextBetween(std::string_view text, std::string_view left, std::string_view right, int32_t start,
                 LetterCase letterCase) {
    Text leftMarker = ExpandQuotes(left);
    Text rightMarker = ExpandQuotes(right);
    int32_t p = FindText(text, leftMarker, start, letterCase);
    if (p == -1) return Text();
    p += TextLength(leftMarker);
    int32_t q = FindText(text, rightMarker, p, letterCase);
    if (q == -1) return Text();
    return MidText(text, p, q - p);
}

std::optional<Text> ExtractDescriptorId(std::string_view descriptor) {
    SectionScanner sections(descriptor);
    for (int32_t from = 1;;) {
        const int32_t p = FindText(descriptor, kIdOpen, from, LetterCase::Ignored);
        if (p == -1) return std::nullopt;
        const std::size_t sectionEnd = sections.SectionEndAt(static_cast<std::size_t>(p - 1));
        // From p on the walk finds this very marker again, then its "</id>".
        if (sectionEnd == kOutside) return TextBetween(descriptor, kIdOpen, kIdClose, p, LetterCase::Ignored);
        from = StartAt(sectionEnd);
    }
}

Text DescriptorElement(std::string_view idValue) { return JoinText(kIdOpen, idValue, kIdClose); }

Text NewDescriptorElement(std::string_view idValue, DescriptorRewrite rewrite) {
    if (rewrite == DescriptorRewrite::Reset) return Text(kResetElement);
    // The addition is done in double precision: 2147483647 becomes 2147483648 and nothing wraps.
    double next = static_cast<double>(TextToInteger(idValue)) + 1.0;
    return DescriptorElement(NumberToText(next));
}

Text ReplaceDescriptorElements(std::string_view descriptor, std::string_view element,
                               std::string_view replacement) {
    if (element.empty()) return Text(descriptor);
    SectionScanner sections(descriptor);
    Text result;
    std::size_t copied = 0;
    for (int32_t from = 1;;) {
        const int32_t p = FindText(descriptor, element, from, LetterCase::Matters);
        if (p == -1) break;
        const auto at = static_cast<std::size_t>(p - 1);
        const std::size_t sectionEnd = sections.SectionEndAt(at);
        if (sectionEnd != kOutside) {
            from = StartAt(sectionEnd);
            continue;
        }
        result.append(descriptor.substr(copied, at - copied)).append(replacement);
        copied = at + element.size();
        from = StartAt(copied);
    }
    result.append(descriptor.substr(copied));
    return result;
}

bool IsWritableDescriptor(std::string_view bytes) {
    return !bytes.empty() && bytes.size() <= kDescriptorSizeLimit && bytes.find('\0') == std::string_view::npos;
}

std::optional<RewrittenDescriptor> RewriteDescriptorText(std::string_view descriptor, DescriptorRewrite rewrite) {
    const std::optional<Text> id = ExtractDescriptorId(descriptor);
    if (!id) return std::nullopt;
    RewrittenDescriptor rewritten;
    rewritten.bytes =
        ReplaceDescriptorElements(descriptor, DescriptorElement(*id), NewDescriptorElement(*id, rewrite));
    rewritten.replacesClientsOwnId = rewritten.bytes != descriptor && !IsLauncherWrittenId(*id);
    rewritten.id = ExtractDescriptorId(rewritten.bytes).value_or(Text());
    return rewritten;
}

std::optional<RewrittenDescriptor> RewriteDescriptor(std::string_view current, DescriptorRewrite rewrite) {
    if (!IsWritableDescriptor(current)) return std::nullopt;
    return RewriteDescriptorText(current, rewrite);
}

std::optional<ByteString> DescriptorWithClientsOwnId(std::string_view current, std::string_view writtenId,
                                                     std::string_view keptOriginal) {
    if (!IsWritableDescriptor(current) || !IsLauncherWrittenId(writtenId)) return std::nullopt;
    if (ExtractDescriptorId(current) != writtenId) return std::nullopt;
    const std::optional<Text> ownId = ExtractDescriptorId(keptOriginal);
    if (!ownId || IsLauncherWrittenId(*ownId)) return std::nullopt;
    ByteString restored =
        ReplaceDescriptorElements(current, DescriptorElement(writtenId), DescriptorElement(*ownId));
    if (restored == current) return std::nullopt;
    return restored;
}
