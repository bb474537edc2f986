/*
 * Checks the reading of option text into key and value lines, the lookup and change of single
 * values, and the writing back. Values stay plain text throughout, and written text must read back
 * as the same lines.
 */
#include "files/options_text.h"

#include <gtest/gtest.h>

namespace sorarito {
namespace {

TEST(OptionsText, ReadsTheGeneralSectionsKeysAndValuesAsText) {
    // The binary case gives its length because a zero byte would end a plain C string. Its 8 bytes
    // include the literal's closing zero, and the unfinished "[" line adds nothing.
    const struct {
        const char* what;
        std::string text;
        OptionLines lines;
    } cases[] = {
        {"as QSettings writes it",
         "[General]\nonlyPuzzlesWithOneAnswer=true\n",
         {{"onlyPuzzlesWithOneAnswer", "true"}}},
        {"before any section, with CR LF and spaces",
         " a = 1 \r\n[General]\r\nb=2",
         {{"a", "1"}, {"b", "2"}}},
        {"other sections, comments and lines without \"=\" skipped",
         "[Other]\nx=1\n[General]\n; c=3\n# d=4\nnothing here\ne=\n[More]\ny=2\n",
         {{"e", ""}}},
        {"a serialised value is only text",
         "[General]\nonlyPuzzlesWithOneAnswer=@Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)\n",
         {{"onlyPuzzlesWithOneAnswer", "@Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)"}}},
        {"binary bytes",
         std::string("\0\xff=\x01\n[\xfe", 8),
         {{std::string("\0\xff", 2), "\x01"}}},
        {"empty", "", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readOptionsText(c.text), c.lines) << c.what;
    }
}

TEST(OptionsText, SetsAValueWhereItStandsAndKeepsTheOthers) {
    OptionLines lines = readOptionsText("[General]\nfuture=kept\nflag=false\nflag=true\n");
    EXPECT_EQ(optionValue(lines, "flag"), "true");  // the last one counts
    // The last "flag" has to change, as that is the one lookups use; changing the first would
    // leave "true" in force.
    setOption(lines, "flag", "false");
    // A key not yet there is added at the end.
    setOption(lines, "added", "true");
    EXPECT_EQ(optionsText(lines), "[General]\nfuture=kept\nflag=false\nflag=false\nadded=true\n");
    EXPECT_EQ(readOptionsText(optionsText(lines)), lines);
    // A missing key reads as empty text.
    EXPECT_EQ(optionValue(lines, "missing"), "");
}

}  // namespace
}  // namespace sorarito
