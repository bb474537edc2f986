#include <gtest/gtest.h>

#include <QString>
#include <cctype>
#include <string>

#include "local_paths/local_path.h"

namespace sorarito {
namespace {

struct PathBytes {
    const char* what;
    std::string bytes;
    // The QString they decode to, in UTF-16 code units.
    std::u16string decoded;
};

class LocalPath : public testing::TestWithParam<PathBytes> {};

TEST_P(LocalPath, DecodesAndComesBackToTheSameBytes) {
    const QString path = pathFromLocal(GetParam().bytes);
    EXPECT_EQ(path.toStdU16String(), GetParam().decoded);
    EXPECT_EQ(localPath(path), GetParam().bytes);
}

// Bytes of no UTF-8 sequence stand as U+DC00 + byte, each on its own, and
// the valid text around them decodes as usual.
INSTANTIATE_TEST_SUITE_P(
    Paths, LocalPath,
    testing::Values(
        PathBytes{"ASCII", "/home/a/.local/share/x y", u"/home/a/.local/share/x y"},
        PathBytes{"Japanese", "/tmp/\xE3\x82\xBD\xE3\x83\xA9.sorarito", u"/tmp/ソラ.sorarito"},
        PathBytes{"outside the BMP", "/\xF0\x9F\x98\x80", u"/\U0001F600"},
        PathBytes{"Latin-1 e acute", "caf\xE9/x", u"caf\xDCE9/x"},
        PathBytes{"a lone 0xFF", "\xFF", u"\xDCFF"},
        PathBytes{"a cut sequence", "a\xE3\x82", u"a\xDCE3\xDC82"},
        PathBytes{"a cut sequence before text", "\xE3\x82z", u"\xDCE3\xDC82z"},
        PathBytes{"an over-long slash", "\xC0\xAF", u"\xDCC0\xDCAF"},
        PathBytes{"an over-long three-byte form", "\xE0\x80\xAF", u"\xDCE0\xDC80\xDCAF"},
        PathBytes{"an encoded surrogate", "\xED\xB3\xBF", u"\xDCED\xDCB3\xDCBF"},
        PathBytes{"past U+10FFFF", "\xF4\x90\x80\x80", u"\xDCF4\xDC90\xDC80\xDC80"},
        PathBytes{"a stray continuation byte", "\x80\xE3\x82\xBD", u"\xDC80ソ"},
        PathBytes{"empty", "", u""}),
    [](const testing::TestParamInfo<PathBytes>& row) {
        std::string name;
        for (const char c : std::string(row.param.what)) {
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

// An escaped byte after a character outside the BMP is still a byte of its own.
TEST(LocalPath, TellsAnEscapedByteFromTheLowHalfOfAPair) {
    const std::string bytes = "\xF0\x9F\x98\x80\xB0";
    EXPECT_EQ(localPath(pathFromLocal(bytes)), bytes);
}

// A text the system never gave, with a lone surrogate that stands for no byte,
// still becomes some bytes, and shows without failing.
TEST(LocalPath, TakesAnyTextWithoutFailing) {
    const QString text = QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b") + QChar(0xDC10);
    const std::string bytes = localPath(text);
    EXPECT_EQ(bytes.front(), 'a');
    EXPECT_NE(bytes.find('b'), std::string::npos);
    EXPECT_FALSE(QByteArray(qUtf8Printable(pathFromLocal("\xFF/x"))).isEmpty());
}

}  // namespace
}  // namespace sorarito
