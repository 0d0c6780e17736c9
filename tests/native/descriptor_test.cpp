#include "core/pure/descriptor.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

const std::string kHead = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<application>\r\n  ";
const std::string kTail = "\r\n  <filename>Tavrik</filename>\r\n</application>\r\n";

std::string Descriptor(const std::string& idElement) { return kHead + idElement + kTail; }

// What the launcher writes over the descriptor; the descriptor itself when it leaves the file untouched.
std::string Written(const std::string& descriptor, DescriptorRewrite rewrite) {
    const std::optional<RewrittenDescriptor> rewritten = RewriteDescriptor(descriptor, rewrite);
    return rewritten ? rewritten->bytes : descriptor;
}
std::string IncrementDescriptorId(const std::string& descriptor) {
    return Written(descriptor, DescriptorRewrite::Increment);
}
std::string ResetDescriptorId(const std::string& descriptor) {
    return Written(descriptor, DescriptorRewrite::Reset);
}

TEST(DescriptorId, IncrementFromOldValueToNew) {
    const std::pair<std::string, std::string> cases[] = {
        {"1", "2"},   {"41", "42"}, {"", "1"},    {"com.example.chat", "1"},    {"12abc", "13"},
        {" 7", "8"},  {"-3", "-2"}, {"3.9", "4"}, {"2147483647", "2147483648"}, {"2147483648", "-2147483647"},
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
        Descriptor("<ID>5</ID>"),      // value found, but the small-letter element does not occur
        Descriptor("<name>x</name>"),  // no id element
        "",
        "\xB0<id>4</id>",  // the marker hides behind a lead byte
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

// A GBK character before the element, at every offset of two eight-byte blocks, is stepped over whole: the
// element after it is raised, and a marker whose "<" is a character's second byte is no marker.
TEST(DescriptorId, DoubleByteCharacterAtEveryOffsetBeforeTheElement) {
    for (std::size_t offset = 0; offset < 16; ++offset) {
        const std::string before(offset, ' ');
        EXPECT_EQ(IncrementDescriptorId(before + "\xD6\xD0<id>3</id>"), before + "\xD6\xD0<id>4</id>") << offset;
        EXPECT_EQ(IncrementDescriptorId(before + "\xB0<id>3</id>"), before + "\xB0<id>3</id>") << offset;
    }
}

// Comments and CDATA sections are never rewritten: the id element is the first "<id>" outside them, and only
// its copies outside them are replaced. Without an "<id>" outside them nothing changes.
TEST(DescriptorId, CommentsAndCdataSections) {
    struct Case {
        const char* what;
        std::string descriptor;
        std::optional<std::string> id;
        std::string incremented;
        std::string reset;
    };
    const std::string bom = "\xEF\xBB\xBF";
    const std::string utf8Zhong = "\xE4\xB8\xAD";  // three bytes: the walk pairs the last one with the next byte
    const Case cases[] = {
        {"an old id kept in a comment before the real one",
         Descriptor("<!-- <id>com.example.Old</id> -->\r\n  <id>com.example.Old.Test</id>"),
         "com.example.Old.Test", Descriptor("<!-- <id>com.example.Old</id> -->\r\n  <id>1</id>"),
         Descriptor("<!-- <id>com.example.Old</id> -->\r\n  <id>1</id>")},
        {"a comment holding the very element", "<!-- <id>3</id> --><id>3</id>", "3",
         "<!-- <id>3</id> --><id>4</id>", "<!-- <id>3</id> --><id>1</id>"},
        {"copies outside are replaced, the one in between in a comment is not",
         "<id>3</id><!-- <id>3</id> --><id>3</id>", "3", "<id>4</id><!-- <id>3</id> --><id>4</id>",
         "<id>1</id><!-- <id>3</id> --><id>1</id>"},
        {"comments before, around and after the element", "<!-- a --><id>5</id><!-- <id>5</id> -->", "5",
         "<!-- a --><id>6</id><!-- <id>5</id> -->", "<!-- a --><id>1</id><!-- <id>5</id> -->"},
        {"a comment inside the element goes with its value", "<id>5<!-- note --></id>", "5<!-- note -->",
         "<id>6</id>", "<id>1</id>"},
        {"a comment holding </id> only, before the element", "<!-- </id> --><id>5</id>", "5",
         "<!-- </id> --><id>6</id>", "<!-- </id> --><id>1</id>"},
        {"the value runs to the next </id>, also one in a comment", "<id>5<!-- </id> --></id>", "5<!-- ",
         "<id>6</id> --></id>", "<id>1</id> --></id>"},
        {"only a comment holds <id>", "<!-- <id>5</id> -->", std::nullopt, "<!-- <id>5</id> -->",
         "<!-- <id>5</id> -->"},
        {"an unclosed comment runs to the end", "<!-- <id>5</id> <id>6</id>", std::nullopt,
         "<!-- <id>5</id> <id>6</id>", "<!-- <id>5</id> <id>6</id>"},
        {"an unclosed comment after the element", "<id>1</id><!-- <id>1</id>", "1", "<id>2</id><!-- <id>1</id>",
         "<id>1</id><!-- <id>1</id>"},
        {"\"<!-->\" opens a comment and does not close it", "<!--> <id>5</id> --><id>7</id>", "7",
         "<!--> <id>5</id> --><id>8</id>", "<!--> <id>5</id> --><id>1</id>"},
        {"\"--\" inside a comment does not end it", "<!-- a -- <id>x</id> -- b ---><id>4</id>", "4",
         "<!-- a -- <id>x</id> -- b ---><id>5</id>", "<!-- a -- <id>x</id> -- b ---><id>1</id>"},
        {"CDATA holding <id>", "<d><![CDATA[<id>9</id>]]></d><id>9</id>", "9",
         "<d><![CDATA[<id>9</id>]]></d><id>10</id>", "<d><![CDATA[<id>9</id>]]></d><id>1</id>"},
        {"an unclosed CDATA section runs to the end", "<![CDATA[ <id>9</id>", std::nullopt, "<![CDATA[ <id>9</id>",
         "<![CDATA[ <id>9</id>"},
        {"a comment opener inside CDATA is text", "<![CDATA[<!--]]><id>2</id>-->", "2",
         "<![CDATA[<!--]]><id>3</id>-->", "<![CDATA[<!--]]><id>1</id>-->"},
        {"a CDATA opener inside a comment is text", "<!--<![CDATA[--><id>2</id>]]>", "2",
         "<!--<![CDATA[--><id>3</id>]]>", "<!--<![CDATA[--><id>1</id>]]>"},
        {"capital markers outside, the small-letter element only in a comment", "<!-- <id>5</id> --><ID>5</ID>",
         "5", "<!-- <id>5</id> --><ID>5</ID>", "<!-- <id>5</id> --><ID>5</ID>"},
        {"no </id> after the element: an empty copy in a comment stays", "<!-- <id></id> --><id>7", "",
         "<!-- <id></id> --><id>7", "<!-- <id></id> --><id>7"},
        {"a byte order mark, then a comment", bom + "<!-- <id>1</id> --><id>1</id>", "1",
         bom + "<!-- <id>1</id> --><id>2</id>", bom + "<!-- <id>1</id> --><id>1</id>"},
        {"a byte order mark right before <id> hides it", bom + "<id>1</id>", std::nullopt, bom + "<id>1</id>",
         bom + "<id>1</id>"},
        {"an odd run of high bytes right before the comment's end", "<!--" + utf8Zhong + "--><id>1</id>", "1",
         "<!--" + utf8Zhong + "--><id>2</id>", "<!--" + utf8Zhong + "--><id>1</id>"},
        {"line ends of CR alone", "<application>\r<!-- <id>old</id> -->\r<id>3</id>\r</application>\r", "3",
         "<application>\r<!-- <id>old</id> -->\r<id>4</id>\r</application>\r",
         "<application>\r<!-- <id>old</id> -->\r<id>1</id>\r</application>\r"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExtractDescriptorId(c.descriptor), c.id) << c.what;
        EXPECT_EQ(IncrementDescriptorId(c.descriptor), c.incremented) << c.what;
        EXPECT_EQ(ResetDescriptorId(c.descriptor), c.reset) << c.what;
        // Without an id element outside them the file is not even written back.
        EXPECT_EQ(RewriteDescriptor(c.descriptor, DescriptorRewrite::Increment).has_value(), c.id.has_value())
            << c.what;
    }
}

// What is never written at all: the file is left untouched, not written back.
TEST(RewriteDescriptor, LeavesUntouchedWhatItMayNotWrite) {
    const std::string withId = Descriptor("<id>7</id>");
    std::string atLimit = withId;
    atLimit.resize(kDescriptorSizeLimit, ' ');
    const struct {
        const char* what;
        std::string bytes;
    } untouched[] = {
        {"empty", ""},
        {"a zero byte after the element: written back it would be cut there", withId + std::string("\0tail", 5)},
        {"a zero byte before the element", std::string("\0", 1) + withId},
        {"one byte over the size limit", atLimit + " "},
        {"no id element", Descriptor("<name>x</name>")},
        {"the id element only in a comment", "<!-- <id>7</id> -->"},
    };
    for (const auto& c : untouched) {
        for (DescriptorRewrite rewrite : {DescriptorRewrite::Reset, DescriptorRewrite::Increment}) {
            EXPECT_FALSE(RewriteDescriptor(c.bytes, rewrite).has_value()) << c.what;
        }
    }
    // At the limit it is still a descriptor; an id that the rewrite finds but cannot replace (capital markers)
    // is written back as it was.
    ASSERT_TRUE(RewriteDescriptor(atLimit, DescriptorRewrite::Increment).has_value());
    EXPECT_EQ(RewriteDescriptor(atLimit, DescriptorRewrite::Increment)->bytes.substr(0, withId.size()),
              Descriptor("<id>8</id>"));
    const std::string capitals = Descriptor("<ID>5</ID>");
    EXPECT_EQ(RewriteDescriptor(capitals, DescriptorRewrite::Reset)->bytes, capitals);
}

// The client's own id (what it was installed with) is kept before the first rewrite replaces it; an id the
// launcher wrote, a plain number, is not, and neither is a rewrite that changes nothing.
TEST(RewriteDescriptor, TellsWhenItReplacesTheClientsOwnId) {
    const struct {
        const char* id;
        DescriptorRewrite rewrite;
        bool clientsOwn;
    } cases[] = {
        {"com.example.chat", DescriptorRewrite::Reset, true},
        {"com.example.chat", DescriptorRewrite::Increment, true},
        {"", DescriptorRewrite::Reset, true},
        {"12abc", DescriptorRewrite::Increment, true},
        {" 5", DescriptorRewrite::Increment, true},
        {"007", DescriptorRewrite::Reset, true},
        {"+3", DescriptorRewrite::Reset, true},
        {"-0", DescriptorRewrite::Reset, true},
        {"\xA3\xB1", DescriptorRewrite::Reset, true},  // a full-width 1
        {"7", DescriptorRewrite::Reset, false},
        {"1", DescriptorRewrite::Increment, false},
        {"0", DescriptorRewrite::Increment, false},
        {"-2147483647", DescriptorRewrite::Increment, false},
        {"2147483648", DescriptorRewrite::Reset, false},
        {"1", DescriptorRewrite::Reset, false},  // nothing changes
    };
    for (const auto& c : cases) {
        const std::optional<RewrittenDescriptor> rewritten =
            RewriteDescriptor(Descriptor(std::string("<id>") + c.id + "</id>"), c.rewrite);
        ASSERT_TRUE(rewritten.has_value()) << c.id;
        EXPECT_EQ(rewritten->replacesClientsOwnId, c.clientsOwn) << c.id;
    }
    // Nothing to keep when the bytes stay as they are, whatever the id: capital markers are found but not
    // replaced.
    const std::optional<RewrittenDescriptor> capitals =
        RewriteDescriptor(Descriptor("<ID>com.example.chat</ID>"), DescriptorRewrite::Reset);
    ASSERT_TRUE(capitals.has_value());
    EXPECT_EQ(capitals->bytes, Descriptor("<ID>com.example.chat</ID>"));
    EXPECT_FALSE(capitals->replacesClientsOwnId);
    // The id outside comments decides, not one in a comment before it.
    EXPECT_FALSE(RewriteDescriptor("<!-- <id>com.example.Old</id> --><id>4</id>", DescriptorRewrite::Reset)
                     ->replacesClientsOwnId);
}

// The id a rewrite leaves in the bytes: the one the launcher wrote, or the one that stayed.
TEST(RewriteDescriptor, TellsTheIdItLeaves) {
    const struct {
        std::string descriptor;
        DescriptorRewrite rewrite;
        std::string id;
    } cases[] = {
        {Descriptor("<id>com.example.chat</id>"), DescriptorRewrite::Reset, "1"},
        {Descriptor("<id>41</id>"), DescriptorRewrite::Increment, "42"},
        {Descriptor("<id>1</id>"), DescriptorRewrite::Reset, "1"},
        {Descriptor("<ID>5</ID>"), DescriptorRewrite::Reset, "5"},  // not replaced
        {"<!-- <id>9</id> --><id>2</id>", DescriptorRewrite::Increment, "3"},
    };
    for (const auto& c : cases) EXPECT_EQ(RewriteDescriptor(c.descriptor, c.rewrite)->id, c.id) << c.descriptor;
}

// When the launcher ends, the id it wrote goes back to the client's own, taken from the kept original; every
// other byte stays as it is now, and a descriptor that someone changed since is left alone.
TEST(DescriptorWithClientsOwnId, GivesBackOnlyTheIdTheLauncherWrote) {
    const std::string kept = Descriptor("<id>com.example.chat</id>");
    const std::string updated = "<application>\r\n  <version>2</version>\r\n  <id>3</id>\r\n</application>\r\n";
    const struct {
        const char* what;
        std::string current, writtenId, kept;
        std::optional<std::string> restored;
    } cases[] = {
        {"the id written last goes back", Descriptor("<id>3</id>"), "3", kept, kept},
        {"only the id changes: what changed elsewhere stays", updated, "3", kept,
         "<application>\r\n  <version>2</version>\r\n  <id>com.example.chat</id>\r\n</application>\r\n"},
        {"every copy outside comments, none inside", "<!-- <id>3</id> --><id>3</id><id>3</id>", "3", kept,
         "<!-- <id>3</id> --><id>com.example.chat</id><id>com.example.chat</id>"},
        {"the own id as it stood, blanks and all", Descriptor("<id>1</id>"), "1",
         Descriptor("<id> com.example.chat </id>"), Descriptor("<id> com.example.chat </id>")},
        {"the own id kept last decides, whatever else the kept file holds", Descriptor("<id>2</id>"), "2",
         "<!-- <id>com.example.old</id> --><id>com.example.new</id>", Descriptor("<id>com.example.new</id>")},
        {"someone wrote another number since", Descriptor("<id>7</id>"), "3", kept, std::nullopt},
        {"someone put another id first: a later copy of the launcher's stays too", "<id>7</id><id>3</id>", "3",
         kept, std::nullopt},
        {"an id the launcher never writes", Descriptor("<id>com.example.chat</id>"), "com.example.chat",
         Descriptor("<id>com.example.other</id>"), std::nullopt},
        {"someone gave it its own id back", kept, "3", kept, std::nullopt},
        {"someone wrote capital markers", Descriptor("<ID>3</ID>"), "3", kept, std::nullopt},
        {"the id is gone", Descriptor("<name>x</name>"), "3", kept, std::nullopt},
        {"nothing kept", Descriptor("<id>3</id>"), "3", "", std::nullopt},
        {"the kept file holds no id", Descriptor("<id>3</id>"), "3", "<application/>", std::nullopt},
        {"the kept file holds a number: nothing of the client's own to give back", Descriptor("<id>3</id>"), "3",
         Descriptor("<id>8</id>"), std::nullopt},
        {"a descriptor that may not be written back", Descriptor("<id>3</id>") + std::string("\0", 1), "3", kept,
         std::nullopt},
        {"nothing read", "", "3", kept, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DescriptorWithClientsOwnId(c.current, c.writtenId, c.kept), c.restored) << c.what;
    }
}

TEST(TextBetween, QuotePlaceholderAndStart) {
    const std::string quote = "#\xD2\xFD\xBA\xC5";  // "#引号"
    EXPECT_EQ(TextBetween("<a name=\"value\" x=\"y\">", "name=" + quote, quote, 0, LetterCase::Ignored), "value");
    EXPECT_EQ(TextBetween("<id>1</id>", "<id>", "</id>", 1, LetterCase::Matters), "1");
    EXPECT_EQ(TextBetween("<id>1</id>", "<ID>", "</ID>", 1, LetterCase::Matters), "");
    EXPECT_EQ(TextBetween("<id>1</id>", "<ID>", "</ID>", 1, LetterCase::Ignored), "1");
    EXPECT_EQ(TextBetween("<id>1</id><id>2</id>", "<id>", "</id>", 2, LetterCase::Matters), "2");
    EXPECT_EQ(TextBetween("</id><id>", "<id>", "</id>", 0, LetterCase::Matters), "");
    EXPECT_EQ(TextBetween("<id></id>", "<id>", "</id>", 0, LetterCase::Matters), "");
}

}  // namespace
