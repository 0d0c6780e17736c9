/*
 * Tests the INI and registry helpers of settings.h. The IniTest cases check that the launcher's
 * file, section and key names match the ones spelled here, and that a fresh file is exactly one
 * section line and one key line. They also check that reading follows the profile rules on case,
 * leading control bytes, quotes and defaults, that long values come back cut, and that writing
 * leaves other sections alone. The registry test writes through WriteRegistryValue and reads the
 * raw bytes back with ReadRegistry, checking the type, the stored zero byte and the key each value
 * lands under.
 */
#include "core/win32/settings.h"

#include <windows.h>
#include <gtest/gtest.h>

#include "core/win32/files.h"
#include "core/win32/unique_handle.h"
#include "core/win32/wide_text.h"
#include "tests/support/temp_folder.h"

namespace {

// The launcher's names, spelled here to hold its own against (this file is compiled to GBK, as its texts are).
const std::string kFileName = "\\配置勿删.ini";
const std::string kSection = "编辑框内容";
const std::string kKey = "编辑框1";

// Each test gets its own temporary folder. The members are initialised in declaration order, so
// folder exists before file is built from it, and file before wideFile.
class IniTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::string file = folder.Path("settings.ini");
    std::wstring wideFile = WideFromAnsi(file);
};

TEST_F(IniTest, ANewFileHoldsExactlyTheSectionAndTheKey) {
    EXPECT_EQ(std::string(kSettingsFileName), kFileName);
    EXPECT_EQ(std::string(kSettingsSection), kSection);
    EXPECT_EQ(std::string(kSettingsKey), kKey);
    // The write must create the file and the section, since neither exists yet.
    ASSERT_TRUE(WriteIniValue(wideFile, kSection, kKey, "D:\\\xCD\xE6\\Tavrik\\"));  // "D:\玩\Tavrik\"
    // The whole file is compared byte for byte: CRLF line ends, no spaces around '=', and nothing
    // else written.
    EXPECT_EQ(ReadWholeFile(file), "[" + kSection + "]\r\n" + kKey + "=D:\\\xCD\xE6\\Tavrik\\\r\n");
    EXPECT_EQ(ReadIniValue(wideFile, kSection, kKey, ""), "D:\\\xCD\xE6\\Tavrik\\");
}

TEST_F(IniTest, ReadingFollowsTheProfileRules) {
    ASSERT_TRUE(
        WriteTestFile(file, {"; note\r\n[Other]\r\nk=other\r\n[Main]\r\nName = \"quoted\" \r\nEmpty=\r\n"}));
    EXPECT_EQ(ReadIniValue(wideFile, "main", "NAME", ""), "quoted");
    // Leading space, tab, 0x01 and 0x1F are all in the range 1 to 32, so these names still match
    // "Main" and "Name".
    EXPECT_EQ(ReadIniValue(wideFile, " \t\x01Main", "\x1FName", ""), "quoted");  // leading bytes 1 to 32 dropped
    // A key that is present with nothing after '=' is not missing, so the default is not used.
    EXPECT_EQ(ReadIniValue(wideFile, "Main", "Empty", "fallback"), "");
    EXPECT_EQ(ReadIniValue(wideFile, "Main", "Missing", "fallback"), "fallback");
    EXPECT_EQ(ReadIniValue(wideFile, "Main", "Missing", ""), "");
    // A file that does not exist is treated like a missing key.
    EXPECT_EQ(ReadIniValue(WideFromAnsi(folder.Path("none.ini")), "Main", "Name", "fallback"), "fallback");
    // An empty file, section or key gives the empty text, and the default is not used.
    EXPECT_EQ(ReadIniValue(wideFile, "   ", "Name", "fallback"), "");
    EXPECT_EQ(ReadIniValue(wideFile, "Main", "", "fallback"), "");
    EXPECT_EQ(ReadIniValue(L" ", "Main", "Name", "fallback"), "");
}

TEST_F(IniTest, LongValuesComeBackCutTo10239Bytes) {
    const std::string longValue(12000, 'x');
    ASSERT_TRUE(WriteIniValue(wideFile, "S", "K", longValue));
    // The write of all 12000 bytes succeeds; only the first 10239 come back on reading.
    EXPECT_EQ(ReadIniValue(wideFile, "S", "K", ""), longValue.substr(0, 10239));
}

TEST_F(IniTest, WritingKeepsOtherLinesAndEmptyValues) {
    ASSERT_TRUE(WriteTestFile(file, {"[Other]\r\nkeep=1\r\n"}));
    // An empty value is still written as a key, which the fallback check below relies on.
    ASSERT_TRUE(WriteIniValue(wideFile, kSection, kKey, ""));
    EXPECT_EQ(ReadIniValue(wideFile, "Other", "keep", ""), "1");
    EXPECT_EQ(ReadIniValue(wideFile, kSection, kKey, "fallback"), "");
}

// Returns the value's type and raw bytes, or type 0 with "<no key>" or "<no value>". The first
// query only sizes the buffer, and the second fills it.
std::pair<DWORD, std::string> ReadRegistry(HKEY root, const char* keyPath, const char* name) {
    HKEY opened = nullptr;
    if (::RegOpenKeyExA(root, keyPath, 0, KEY_READ, &opened) != ERROR_SUCCESS) return {0, "<no key>"};
    UniqueKey key(opened);
    DWORD type = 0, size = 0;
    if (::RegQueryValueExA(key.get(), name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
        return {0, "<no value>"};
    std::string data(size, '\0');
    ::RegQueryValueExA(key.get(), name, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size);
    // Trims to the size the second query reports.
    data.resize(size);
    return {type, data};
}

// The child key is deleted before its parent, since RegDeleteKeyA removes only keys without
// subkeys; this clears leftovers from an earlier run.
TEST(Registry, ValuesCarryTheirZeroByteAndLandUnderTheRightKey) {
    ::RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\VornexTest\\Demo");
    ::RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\VornexTest");
    // The last path component is the value name: key Demo, value Name. REG_SZ data counts its
    // terminating zero, so "x" is 2 bytes.
    EXPECT_TRUE(WriteRegistryValue(RegistryRoot::CurrentUser, "Software\\VornexTest\\Demo\\Name", "x"));
    EXPECT_EQ(ReadRegistry(HKEY_CURRENT_USER, "Software\\VornexTest\\Demo", "Name"),
              (std::pair<DWORD, std::string>{REG_SZ, std::string("x\0", 2)}));
    // A number outside the roots is HKEY_CURRENT_USER.
    EXPECT_TRUE(WriteRegistryValue(static_cast<RegistryRoot>(99), "Software\\VornexTest\\Demo\\", "default"));
    // A trailing backslash leaves an empty value name, so the write lands in the key's default
    // value, read here with a null name.
    EXPECT_EQ(ReadRegistry(HKEY_CURRENT_USER, "Software\\VornexTest\\Demo", nullptr).second,
              std::string("default\0", 8));
    // The trail byte 0x5C of a double-byte character (\xB1\x5C, 盶) does not split the path.
    EXPECT_TRUE(WriteRegistryValue(RegistryRoot::CurrentUser,
                                   "Software\\VornexTest\\\xB1\x5C"
                                   "x",
                                   "gbk"));
    // The whole two-byte character plus "x" is one value name under the test key, not a subkey.
    EXPECT_EQ(ReadRegistry(HKEY_CURRENT_USER, "Software\\VornexTest",
                           "\xB1\x5C"
                           "x")
                  .second,
              std::string("gbk\0", 4));

    // A path without a backslash names a value on the root itself, and an empty text is stored as
    // a single zero byte.
    EXPECT_TRUE(WriteRegistryValue(RegistryRoot::ClassesRoot, "Tavrik", ""));
    EXPECT_EQ(ReadRegistry(HKEY_CLASSES_ROOT, "", "Tavrik"),
              (std::pair<DWORD, std::string>{REG_SZ, std::string(1, '\0')}));
    ::RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\VornexTest\\Demo");
    ::RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\VornexTest");
}

}  // namespace
