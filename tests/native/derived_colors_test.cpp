#include "skin/pure/derived_colors.h"

#include <gtest/gtest.h>

#include "tests/support/skin_files.h"

namespace {

using skin::Rgb;

Rgb Hex(uint32_t rgb) {
    return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)};
}

// Halves round up, whichever way the mix goes; the ends are the colours themselves.
TEST(DerivedColorsTest, BlendRoundsHalvesUpInBothDirections) {
    struct Case {
        Rgb from, to;
        int percent;
        Rgb expected;
    };
    const Case cases[] = {
        {{0, 10, 255}, {10, 0, 0}, 45, {5, 6, 140}},  // 4.5 up, 5.5 up, 140.25 down
        {{0, 10, 255}, {10, 0, 0}, 0, {0, 10, 255}},         {{0, 10, 255}, {10, 0, 0}, 100, {10, 0, 0}},
        {{0, 255, 1}, {255, 0, 2}, 50, {128, 128, 2}},  // 127.5 up, 127.5 up, 1.5 up
        {{255, 0, 200}, {0, 255, 100}, 60, {102, 153, 140}},
    };
    for (const Case& c : cases) {
        const Rgb blended = skin::Blend(c.from, c.to, c.percent);
        EXPECT_EQ(blended, c.expected) << c.percent << "%: " << int{blended.r} << "," << int{blended.g} << ","
                                       << int{blended.b};
    }
}

// Every skin's derived colours, as both builds draw them. Where the 32-bit build used to compute them on the
// x87 with more precision than the 64-bit one, the disabled edit text of skins 11, 22 and 24 came out one
// step darker in one channel (139 instead of 140, for instance).
TEST(DerivedColorsTest, EverySkinsDerivedColoursAreThese) {
    struct Row {
        int skin;
        uint32_t activeGlyph, inactiveGlyph, editText;  // disabled caption glyphs, disabled edit text
    };
    const Row rows[] = {
        {1, 0x9AA4AF, 0x82878C, 0x8A8A8A},  {2, 0x7A8C9F, 0xA2AEBC, 0x838A93},  {3, 0x82A689, 0x708773, 0x838A84},
        {4, 0xD39176, 0xA27968, 0x8C8480},  {5, 0xA68CC6, 0x87759C, 0x8A8490},  {6, 0x78797A, 0x77787A, 0x8D8E91},
        {7, 0x6FB0B3, 0x638F90, 0x7E8D8D},  {8, 0xBAA283, 0x96856E, 0x938C84},  {9, 0xD0798C, 0xA16A76, 0x8F7F83},
        {10, 0x70747D, 0x6D717C, 0x868B95}, {11, 0x9FA77A, 0x848969, 0x8B8C80}, {12, 0x7B4627, 0xA98B79, 0x928981},
        {13, 0x89AFCA, 0x748CA0, 0x818A93}, {14, 0x79737A, 0x777079, 0x938895}, {15, 0x949DA4, 0x788087, 0x858A8E},
        {16, 0x976C12, 0xB29963, 0x8F8878}, {17, 0x737774, 0x717571, 0x878E88}, {18, 0x944130, 0xB18075, 0x93837F},
        {19, 0x898FCB, 0x7378A0, 0x828493}, {20, 0xA9A49E, 0x87837E, 0x8C8B89}, {21, 0x6E7879, 0x6B7677, 0x809191},
        {22, 0xB98289, 0x946F72, 0x8F8182}, {23, 0x91B57B, 0x78906A, 0x838B7F}, {24, 0x869BA9, 0x6F7D87, 0x83888C},
        {25, 0xA89ED4, 0x8881A7, 0x8A8796}, {26, 0xD19C86, 0xA37E6E, 0x938580}, {27, 0x78A9D4, 0x6E8CA9, 0x7F8A98},
        {28, 0x737373, 0x717171, 0x8E8E8E}, {29, 0x77B5A1, 0x669285, 0x7D8F8A}, {30, 0xBB82A6, 0x956E87, 0x8F808A},
        {31, 0xBBA687, 0x96866F, 0x938D85}, {32, 0x7995D0, 0x677CA6, 0x7B869A}, {33, 0x707479, 0x6C7177, 0x869091},
    };
    const std::vector<SkinFile> files = AllSkinFiles();
    ASSERT_EQ(files.size(), std::size(rows));
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "skin " << row.skin);
        const SkinFile& file = files[static_cast<size_t>(row.skin - 1)];
        ASSERT_EQ(file.number, row.skin);
        const skin::Skin look = *Parse(file.bytes).skin;
        EXPECT_EQ(skin::DisabledCaptionGlyph(look, true), Hex(row.activeGlyph));
        EXPECT_EQ(skin::DisabledCaptionGlyph(look, false), Hex(row.inactiveGlyph));
        EXPECT_EQ(skin::DisabledEditText(look), Hex(row.editText));
    }
}

}  // namespace
