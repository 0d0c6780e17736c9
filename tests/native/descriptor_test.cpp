#include "core/pure/descriptor.h"

#include <gtest/gtest.h>

namespace {

const std::string kHead = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<application>\r\n  ";
const std::string kTail = "\r\n  <filename>Tavrik</filename>\r\n</application>\r\n";

std::string Descriptor(const std::string& idElement) { return kHead + idElement + kTail; }

TEST(DescriptorId, IncrementFromOldValueToNew) {
    const std::pair<std::string, std::string> cases[] = {
        {"1", "2"},           {"41", "42"},
        {"", "1"},            {"com.example.chat", "1"},
        {"12abc", "13"},      {" 7", "8"},
        {"-3", "-2"},         {"3.9", "4"},
        {"2147483647", "2147483648"},  {"2147483648", "-2147483647"},
        {" 5 ", "6"},
    };
    for (const auto& [oldValue, newValue] : cases) {
        EXPECT_EQ(IncrementDescriptorId(Descriptor("<id>" + oldValue + "</id>")),
                  Descriptor("<id>" + newValue + "</id>"))
            << oldValue;
    }
}

TEST(DescriptorId, ResetAnyValueToOne) {
    for (const char* value : {"com.example.chat", "7", "", "1"}) {
        EXPECT_EQ(ResetDescriptorId(Descriptor(std::string("<id>") + value + "</id>")), Descriptor("<id>1</id>"));
    }
}

TEST(DescriptorId, TextsLeftUnchanged) {
    const std::string unchanged[] = {
        Descriptor("<ID>5</ID>"),                // value found, but the small-letter element does not occur
        Descriptor("<name>x</name>"),            // no id element
        "",
        "\xB0<id>4</id>",                        // the marker hides behind a lead byte
        "\xB0\xB0\xB0<id>4</id>",
    };
    for (const auto& text : unchanged) {
        EXPECT_EQ(IncrementDescriptorId(text), text);
        EXPECT_EQ(ResetDescriptorId(text), text);
    }
    EXPECT_EQ(ExtractDescriptorId(Descriptor("<ID>5</ID>")), "5");
}

TEST(DescriptorId, SeveralElementsAndMissingClose) {
    EXPECT_EQ(IncrementDescriptorId("<id>3</id><id>3</id>"), "<id>4</id><id>4</id>");
    EXPECT_EQ(IncrementDescriptorId("<id>3</id><id>9</id>"), "<id>4</id><id>9</id>");
    // "<id>" with no "</id>" after it gives the empty value; "<id></id>" cannot occur, so nothing changes.
    EXPECT_EQ(IncrementDescriptorId("a</id>b<id>7"), "a</id>b<id>7");
    EXPECT_EQ(IncrementDescriptorId("<id>7 and <id></id>"), "<id>8</id>");
    // A hidden first marker lets a later element be found instead.
    EXPECT_EQ(IncrementDescriptorId("\xB0<id>4</id><id>8</id>"), "\xB0<id>4</id><id>9</id>");
}

TEST(TextBetween, QuotePlaceholderAndStart) {
    const std::string quote = "#\xD2\xFD\xBA\xC5";  // "#引号"
    EXPECT_EQ(TextBetween("<a name=\"value\" x=\"y\">", "name=" + quote, quote, 0, false), "value");
    EXPECT_EQ(TextBetween("<id>1</id>", "<id>", "</id>", 1, true), "1");
    EXPECT_EQ(TextBetween("<id>1</id>", "<ID>", "</ID>", 1, true), "");
    EXPECT_EQ(TextBetween("<id>1</id>", "<ID>", "</ID>", 1, false), "1");
    EXPECT_EQ(TextBetween("<id>1</id><id>2</id>", "<id>", "</id>", 2, true), "2");
    EXPECT_EQ(TextBetween("</id><id>", "<id>", "</id>", 0, true), "");
    EXPECT_EQ(TextBetween("<id></id>", "<id>", "</id>", 0, true), "");
}

}  // namespace
