/*
 * Checks the text form of a puzzle: 36 characters, made of the mark "S", 31 base-64 digits for the
 * mirrors and views, and 4 digits of check. Generated and composed boards are written, read back
 * and written again, which must keep the mirrors, the views and the text. Helpers build checks and
 * payloads out of range apart from the codec, so that a text can be wrong in one chosen way. The
 * other tests are about rejection, of malformed texts and of IDs with one character changed or two
 * neighbours swapped.
 */
#include "engine/puzzle_id.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "board_fixtures.h"
#include "engine/generation.h"
#include "engine/puzzle.h"
#include "engine/sight.h"

namespace sorarito {
namespace {

using test::boardFromPicture;

// A character's place is its digit value, from "A" = 0 to "_" = 63; the helpers below index into
// it, so the order matters as much as the set.
constexpr std::string_view kIdCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Checks everything an ID promises about `laidOut`, whose persons give its views.
void expectRoundTrip(const Board& laidOut) {
    const Puzzle original = publish(laidOut);
    const std::string id = puzzleId(original);
    // A failed ASSERT leaves only this function, so the callers that loop wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop there.
    ASSERT_EQ(id.size(), kPuzzleIdLength);
    ASSERT_EQ(id.find_first_not_of(kIdCharacters), std::string::npos) << id;

    const std::optional<Puzzle> decoded = puzzleFromId(id);
    ASSERT_TRUE(decoded) << id;
    // The persons are left out because the ID does not say where they stood; the decoded board may
    // hold another answer with the same views.
    EXPECT_EQ(withoutPersons(decoded->board), withoutPersons(laidOut)) << id;
    EXPECT_EQ(decoded->views, original.views) << id;
    // The board holds one of the answers, which the player's check accepts.
    EXPECT_EQ(publish(decoded->board), *decoded) << id;
    EXPECT_EQ(puzzleId(*decoded), id);
}

TEST(PuzzleId, TenThousandGeneratedPuzzlesOfEachLevelComeBack) {
    for (int level = 0; level < kLevelCount; ++level) {
        SCOPED_TRACE(level);
        StandardRandom random(static_cast<std::uint64_t>(level) + 2024);
        for (int round = 0; round < 10000; ++round) {
            ASSERT_NO_FATAL_FAILURE(expectRoundTrip(generatePuzzle(random, level)))
                << "round " << round;
        }
    }
}

// Compositions are not bound to the levels' numbers of mirrors: from none to
// every cell the five persons leave.
TEST(PuzzleId, ComposedPuzzlesWithAnyNumberOfMirrorsComeBack) {
    std::mt19937 random(1111);
    auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    for (int round = 0; round < 2000; ++round) {
        Board board;
        // From 0 to 59: with the five persons, 59 mirrors fill all 64 cells.
        const int mirrors = round % 60;
        auto emptyCell = [&] {
            // Ends because a cell is still free at every call: the last person of the fullest
            // board finds 63 taken.
            for (;;) {
                const Cell cell{below(8) + 1, below(8) + 1};
                if (board.at(cell) == kEmpty) {
                    return cell;
                }
            }
        };
        for (int m = 0; m < mirrors; ++m) {
            board.set(emptyCell(), below(2) == 0 ? kSlashMirror : kBackslashMirror);
        }
        for (CellCode person = kPersonA; person <= kPersonE; ++person) {
            board.set(emptyCell(), person);
        }
        ASSERT_NO_FATAL_FAILURE(expectRoundTrip(board)) << "round " << round;
    }
}

TEST(PuzzleId, APuzzleThatShowsNobodyComesBack) {
    // Five of the box's eight hidden cells, seen from nowhere.
    const Board board = boardFromPicture(R"(
........
..\/\/..
../..\..
..\AB/..
../CD\..
..\E./..
../\/\..
........)");
    ASSERT_EQ(views(board), Views{});
    expectRoundTrip(board);
}

TEST(PuzzleId, CarriesTheMirrorsAndTheViewsAlone) {
    Board laidOut = boardFromPicture(R"(
A.......
.B......
..C.....
...D....
....E...
.....\..
........
/.......)");
    laidOut.set({7, 2}, 8);  // a code of no symbol
    const Board mirrors = boardFromPicture(R"(
........
........
........
........
........
.....\..
........
/.......)");
    const Views seen = views(laidOut);
    // Both take the views of the board with persons, since the mirrors alone would show nobody;
    // the boards differ by the persons and the stray code.
    EXPECT_EQ(puzzleId({laidOut, seen}), puzzleId({mirrors, seen}));
}

// `checked` with its check: the CRC-24 of RFC 4880 (OpenPGP), written out
// apart from the codec's to give a made-up payload a valid check.
std::string withCheck(std::string_view checked) {
    std::uint32_t crc = 0xB704CE;
    for (const char c : checked) {
        // The byte goes to the top 8 of the 24 bits; through unsigned char, a byte above 127 does
        // not spread its sign.
        crc ^= std::uint32_t{static_cast<unsigned char>(c)} << 16;
        for (int bit = 0; bit < 8; ++bit) {
            crc <<= 1;
            // Bit 24 is the one just shifted out. The polynomial has that bit too, so the XOR
            // clears it and the value stays within 24 bits.
            if ((crc & 0x1000000) != 0) {
                crc ^= 0x1864CFB;
            }
        }
    }
    std::string id(checked);
    // Four digits of 6 bits, highest first: 0x21CF02 splits into 8, 28, 60 and 2, which is "Ic8C".
    for (int shift = 18; shift >= 0; shift -= 6) {
        id += kIdCharacters[crc >> shift & 63];
    }
    return id;
}

// A payload of 31 digits plus 3^64 * 6^32, the number of puzzles an ID can
// write: the sum is the same puzzle once more, beyond the highest payload.
std::string beyondTheHighestPayload(std::string_view payload) {
    constexpr std::string_view kPuzzles = "R1QC_r0CsUESYF5jbX7OfLBe4EAAAAA";
    std::string sum(payload);
    std::size_t carry = 0;
    // Column addition from the last digit, the lowest: 40 + 30 = 70 writes 6 and carries 1.
    // Nothing is carried out of the first digit, as twice the number of puzzles is about 2^185.2
    // and 31 digits hold 2^186.
    for (std::size_t i = sum.size(); i-- > 0;) {
        carry += kIdCharacters.find(payload[i]) + kIdCharacters.find(kPuzzles[i]);
        sum[i] = kIdCharacters[carry % 64];
        carry /= 64;
    }
    return sum;
}

const std::string& someId() {
    static const std::string id = [] {
        StandardRandom random(5);
        return puzzleId(publish(generatePuzzle(random, 1)));
    }();
    return id;
}

// The helper is first held to the standard's value, then the codec to the helper.
TEST(PuzzleId, TheCheckIsTheOpenPgpCrc24OfTheFirst32Characters) {
    // The standard's check value: CRC-24 "123456789" = 0x21CF02.
    ASSERT_EQ(withCheck("123456789"), "123456789Ic8C");
    EXPECT_EQ(withCheck(someId().substr(0, 32)), someId());
}

struct MalformedId {
    const char* name;
    // A std::string because a text may hold a NUL byte, which would cut a C string short.
    std::string text;

    // GoogleTest prints a parameter through this; the name stands in for a text that may be a
    // megabyte long.
    friend void PrintTo(const MalformedId& id, std::ostream* os) { *os << id.name; }
};

std::string withCharacter(std::string id, std::size_t at, char c) {
    id[at] = c;
    return id;
}

class MalformedIdTest : public testing::TestWithParam<MalformedId> {};

TEST_P(MalformedIdTest, IsRejected) {
    EXPECT_EQ(puzzleFromId(GetParam().text), std::nullopt);
}

// A changed character breaks the check as well, so it takes the cases with a recomputed check to
// show that the mark and the payload's range are tested for themselves. CheckBroken picks "B" when
// the last character is "A", so that the text really changes.
INSTANTIATE_TEST_SUITE_P(
    Texts, MalformedIdTest,
    testing::Values(MalformedId{"Empty", ""}, MalformedId{"VersionMarkAlone", "S"},
                    MalformedId{"OneCharacterShort", someId().substr(0, kPuzzleIdLength - 1)},
                    MalformedId{"OneCharacterMore", someId() + "A"},
                    MalformedId{"FortyCharacters", someId() + "AAAA"},
                    MalformedId{"AMegabyte", std::string(1 << 20, 'A')},
                    MalformedId{"WhiteSpaceAround", " " + someId()},
                    MalformedId{"APlus", withCharacter(someId(), 10, '+')},
                    MalformedId{"ASlash", withCharacter(someId(), 10, '/')},
                    MalformedId{"BASE64Padding", withCharacter(someId(), 35, '=')},
                    MalformedId{"ANulByte", withCharacter(someId(), 20, '\0')},
                    MalformedId{"AByteAbove127", withCharacter(someId(), 20, '\xE3')},
                    MalformedId{"LowerCaseVersionMark", withCharacter(someId(), 0, 's')},
                    MalformedId{"CheckBroken",
                                withCharacter(someId(), 35, someId()[35] == 'A' ? 'B' : 'A')},
                    // The texts below carry a valid check.
                    MalformedId{"AnotherVersionMark", withCheck("T" + someId().substr(1, 31))},
                    MalformedId{"PayloadBeyondTheHighest",
                                withCheck("S" + beyondTheHighestPayload(someId().substr(1, 31)))},
                    // With no mirrors every inner cell lies on some line of sight.
                    MalformedId{"NobodySeenWithoutMirrors", puzzleId(Puzzle{})}),
    [](const testing::TestParamInfo<MalformedId>& param) { return param.param.name; });

TEST(PuzzleId, AnyOneChangedCharacterOrSwapOfNeighboursIsRejected) {
    std::vector<std::string> ids;
    for (int level = 0; level < kLevelCount; ++level) {
        StandardRandom random(static_cast<std::uint64_t>(level) + 31);
        ids.push_back(puzzleId(publish(generatePuzzle(random, level))));
    }
    for (const std::string& id : ids) {
        // The rejections below mean something only if the ID itself is accepted.
        ASSERT_TRUE(puzzleFromId(id)) << id;
        for (std::size_t at = 0; at < id.size(); ++at) {
            for (const char c : kIdCharacters) {
                if (c != id[at]) {
                    EXPECT_EQ(puzzleFromId(withCharacter(id, at, c)), std::nullopt)
                        << id << " with " << c << " at " << at;
                }
            }
            // Swapping equal neighbours would give the same, valid ID back.
            if (at + 1 < id.size() && id[at] != id[at + 1]) {
                std::string swapped = id;
                std::swap(swapped[at], swapped[at + 1]);
                EXPECT_EQ(puzzleFromId(swapped), std::nullopt) << id << " swapped at " << at;
            }
        }
    }
}

}  // namespace
}  // namespace sorarito
