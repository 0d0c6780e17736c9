#include "core/pure/descriptor.h"

namespace {

constexpr std::string_view kQuotePlaceholder = "#\xD2\xFD\xBA\xC5";  // "#引号" in GBK
constexpr std::string_view kIdOpen = "<id>";
constexpr std::string_view kIdClose = "</id>";
constexpr std::string_view kResetElement = "<id>1</id>";

Text ExpandQuotes(std::string_view marker) {
    return ReplaceText(marker, kQuotePlaceholder, "\"", std::nullopt, std::nullopt, true);
}

}  // namespace

Text TextBetween(std::string_view text, std::string_view left, std::string_view right, int32_t start,
                 bool caseSensitive) {
    Text leftMarker = ExpandQuotes(left);
    Text rightMarker = ExpandQuotes(right);
    int32_t p = FindText(text, leftMarker, start, !caseSensitive);
    if (p == -1) return Text();
    p += TextLength(leftMarker);
    int32_t q = FindText(text, rightMarker, p, !caseSensitive);
    if (q == -1) return Text();
    return MidText(text, p, q - p);
}

Text ExtractDescriptorId(std::string_view descriptor) {
    return TextBetween(descriptor, kIdOpen, kIdClose, 0, false);
}

Text DescriptorElement(std::string_view idValue) { return JoinText(kIdOpen, idValue, kIdClose); }

Text NewDescriptorElement(std::string_view idValue, DescriptorRewrite rewrite) {
    if (rewrite == DescriptorRewrite::Reset) return Text(kResetElement);
    // The addition is done in double precision: 2147483647 becomes 2147483648 and nothing wraps.
    double next = static_cast<double>(TextToInteger(idValue)) + 1.0;
    return DescriptorElement(NumberToText(next));
}

Text RewriteDescriptorText(std::string_view descriptor, DescriptorRewrite rewrite) {
    Text id = ExtractDescriptorId(descriptor);
    return ReplaceText(descriptor, DescriptorElement(id), NewDescriptorElement(id, rewrite), std::nullopt, std::nullopt, true);
}

Text ResetDescriptorId(std::string_view descriptor) {
    return RewriteDescriptorText(descriptor, DescriptorRewrite::Reset);
}

Text IncrementDescriptorId(std::string_view descriptor) {
    return RewriteDescriptorText(descriptor, DescriptorRewrite::Increment);
}
