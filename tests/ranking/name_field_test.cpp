#include "ranking/name_field.h"

#include <gtest/gtest.h>

#include <string>

namespace sorarito {
namespace {

struct EncodingCase {
    const char* name;   // UTF-8
    std::string field;  // the 10 bytes stored
};

class NameFieldEncoding : public testing::TestWithParam<EncodingCase> {};

TEST_P(NameFieldEncoding, EncodesTheNameAsWindows31J) {
    EXPECT_EQ(encodeNameField(GetParam().name), GetParam().field);
}

// Every name here fits its 10 bytes, so it reads back as itself filled with
// spaces to 10 characters.
TEST_P(NameFieldEncoding, ReadsBackAsTheNameFilledWithSpaces) {
    const std::string name = GetParam().name;
    const std::string decoded = decodeNameField(GetParam().field);
    ASSERT_EQ(decoded.substr(0, name.size()), name);
    EXPECT_EQ(decoded.find_first_not_of(' ', name.size()), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Vectors, NameFieldEncoding,
    testing::Values(EncodingCase{"ABC", "ABC       "}, EncodingCase{"", "          "},
                    EncodingCase{"ＡＢ", "\x82\x60\x82\x61      "},
                    EncodingCase{"～", "\x81\x60        "},  // U+FF5E
                    EncodingCase{"－", "\x81\x7C        "},  // U+FF0D
                    EncodingCase{"①", "\x87\x40        "}, EncodingCase{"ⅰ", "\xFA\x40        "},
                    EncodingCase{"ｱ", "\xB1         "}, EncodingCase{"\\~", "\\~        "},
                    EncodingCase{"ABCDEFGHIJ", "ABCDEFGHIJ"},
                    EncodingCase{"ｱｲｳｴｵｶｷｸｹｺ", "\xB1\xB2\xB3\xB4\xB5\xB6\xB7\xB8\xB9\xBA"},
                    EncodingCase{"山田 太郎", "\x8E\x52\x93\x63 \x91\xBE\x98\x59 "}));

TEST(NameFieldEncoding, KeepsOnlyWholeCharactersThatFitTheField) {
    const struct {
        const char* name;
        std::string field;
    } cases[] = {
        {"ABCDEFGHIJKL", "ABCDEFGHIJ"},                                // 12 characters
        {"ＡＢＣＤＥＦ", "\x82\x60\x82\x61\x82\x62\x82\x63\x82\x64"},  // 12 bytes
        {"ABCDEFGHIＪ", "ABCDEFGHI "},  // the double-byte character would straddle the end
        {"ABCDEFGHIJｱ", "ABCDEFGHIJ"},  // the eleventh character goes even if it would fit
        {"ＡＢＣＤ      ", "\x82\x60\x82\x61\x82\x62\x82\x63  "},  // fill spaces go first
    };
    for (const auto& c : cases) {
        EXPECT_EQ(encodeNameField(c.name), c.field) << c.name;
    }
}

TEST(NameFieldEncoding, StoresCharactersTheCodePageLacksAsQuestionMarks) {
    EXPECT_EQ(encodeNameField("😀A"), "?A        ");
    EXPECT_EQ(encodeNameField("A\xEF\xBF\xBD"), "A?        ");  // U+FFFD
    EXPECT_EQ(encodeNameField("\xFF\xFEZ"), "??Z       ");      // not UTF-8 at all
}

TEST(NameFieldDecoding, ShowsUndecodableBytesAsReplacementCharacters) {
    const std::string replacement = "\xEF\xBF\xBD";
    const struct {
        std::string field;
        std::string name;
    } cases[] = {
        {"\x82\xFF"
         "ABCDEFGH",
         replacement + replacement + "ABCDEFGH"},
        {"ABCDEFGHI\x82", "ABCDEFGHI" + replacement},  // a lead byte without its trail
        {"\x80\xA0\xFD"
         "ABCDEFG",
         replacement + replacement + replacement + "ABCDEFG"},
        {"\x82\x60\xFF      \x82", "Ａ" + replacement + "      " + replacement + " "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decodeNameField(c.field), c.name);
    }
}

}  // namespace
}  // namespace sorarito
