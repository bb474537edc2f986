/*
 * Checks what is known while a puzzle is being solved: the options left for a cell and the cells
 * left for a person. The knowledge starts from a board, its views and, if given, cells marked as
 * holding nobody; conclusions then take options away. The tests read the result back from the side
 * of the cell and of the person, and ask whether a conclusion would be news or has led to a
 * contradiction.
 */
#include "engine/knowledge.h"

#include <gtest/gtest.h>

#include "deduction_fixtures.h"

namespace sorarito {
namespace {

using test::cannotHold;
using test::holds;
using test::holdsNobody;
using test::knowledgeOf;

// Six bits, one for each option; the tests take a person out with `& ~optionOf(...)`.
constexpr Options kAnyone = 0x3f;  // nobody and the five persons

TEST(Knowledge, StartsFromTheMirrorsAndThePlacedPersons) {
    Board board;
    board.set({2, 2}, kSlashMirror);
    board.set({3, 3}, 8);             // a code of no symbol: an empty cell
    board.set({4, 4}, kPersonA + 2);  // "Ｃ" placed
    const Knowledge knowledge(board, Views{});

    // A mirror's cell counts as holding nobody, and a placed person is struck from the options of
    // the other cells.
    EXPECT_EQ(knowledge.options({2, 2}), optionOf(kEmpty));
    EXPECT_EQ(knowledge.options({3, 3}), kAnyone & ~optionOf(kPersonA + 2));
    EXPECT_EQ(knowledge.options({4, 4}), optionOf(kPersonA + 2));
    EXPECT_EQ(knowledge.options({5, 5}), kAnyone & ~optionOf(kPersonA + 2));
    EXPECT_EQ(knowledge.placeOf(kPersonA + 2), (Cell{4, 4}));
    EXPECT_EQ(knowledge.placeOf(kPersonA), std::nullopt);
    EXPECT_FALSE(knowledge.allPlaced());
    EXPECT_FALSE(knowledge.contradicted());
}

TEST(Knowledge, StartsFromCellsKnownToHoldNobody) {
    Board board;
    board.set({4, 4}, kPersonA + 2);  // "Ｃ" placed on a marked cell
    const CellSet marked = cellSetOf({1, 1}) | cellSetOf({4, 4});
    const Knowledge knowledge(board, Views{}, marked);

    EXPECT_EQ(knowledge.options({1, 1}), optionOf(kEmpty));
    // The placed person outweighs the mark, and the two together are no contradiction.
    EXPECT_EQ(knowledge.options({4, 4}), optionOf(kPersonA + 2));
    EXPECT_EQ(knowledge.options({2, 2}), kAnyone & ~optionOf(kPersonA + 2));
    EXPECT_FALSE(knowledge.isNews(holdsNobody(1, 1)));
    EXPECT_FALSE(knowledge.contradicted());
}

TEST(Knowledge, AppliesEachKindOfConclusion) {
    Knowledge knowledge = knowledgeOf(test::kDiagonal);
    knowledge.apply(holdsNobody(1, 1));
    EXPECT_EQ(knowledge.options({1, 1}), optionOf(kEmpty));

    knowledge.apply(cannotHold(2, 2, 'B'));
    // Only "Ｂ" is gone here because "Ａ" is not placed yet; once "Ａ" stands at (3, 3), it is ruled
    // out of this cell too.
    EXPECT_EQ(knowledge.options({2, 2}), kAnyone & ~optionOf(kPersonA + 1));

    knowledge.apply(holds(3, 3, 'A'));
    EXPECT_EQ(knowledge.options({3, 3}), optionOf(kPersonA));
    EXPECT_EQ(knowledge.cellsThatMayHold(kPersonA), cellSetOf({3, 3}));
    EXPECT_EQ(knowledge.placeOf(kPersonA), (Cell{3, 3}));
    EXPECT_FALSE(knowledge.contradicted());
}

TEST(Knowledge, TellsNewsFromWhatItKnows) {
    const Knowledge knowledge = knowledgeOf(test::kDiagonal, {{1, 1}});
    EXPECT_FALSE(knowledge.isNews(holds(1, 1, 'A')));
    EXPECT_FALSE(knowledge.isNews(cannotHold(2, 2, 'A')));
    EXPECT_TRUE(knowledge.isNews(cannotHold(2, 2, 'B')));
    EXPECT_TRUE(knowledge.isNews(holdsNobody(2, 2)));
    // News is what would change the knowledge, even where it conflicts with it: "Ａ" already stands
    // at (1, 1).
    EXPECT_TRUE(knowledge.isNews(holdsNobody(1, 1)));
}

// A contradiction: a cell left with nothing it may hold, or a person left
// with nowhere to stand.
TEST(Knowledge, IsContradictedWhenACellOrAPersonHasNoPossibilityLeft) {
    const struct {
        const char* name;
        std::vector<Conclusion> conclusions;
    } cases[] = {
        {"a placed person's cell holds nobody", {holdsNobody(1, 1)}},
        {"a placed person cannot be there", {cannotHold(1, 1, 'A')}},
        {"another person stands on a placed one", {holds(1, 1, 'B')}},
        {"a person stands in two cells", {holds(2, 2, 'A')}},
    };
    for (const auto& c : cases) {
        // A fresh start for each case, so that one contradiction cannot pass for the next.
        Knowledge knowledge = knowledgeOf(test::kDiagonal, {{1, 1}});
        test::applyAll(knowledge, c.conclusions);
        EXPECT_TRUE(knowledge.contradicted()) << c.name;
    }

    // A person ruled out of every cell, though every cell may hold someone.
    Knowledge knowledge = knowledgeOf(test::kDiagonal);
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            knowledge.apply(cannotHold(x, y, 'E'));
        }
    }
    // The cells keep their other options, so looking at the cells alone would miss this.
    EXPECT_TRUE(knowledge.contradicted());
}

}  // namespace
}  // namespace sorarito
