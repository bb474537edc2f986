/*
 * Checks that a game turned into text by gameFileText comes back equal through readGameFileText,
 * and that damaged text is refused with a precise GameFileFault. The round-trip tests play through
 * the GameTest fixture, write the kept game, read it and hand it to a second PresentedGame with
 * its own clock and shell. The layout tests compare whole texts. The refusal tests start from a
 * good text, edit it as JSON and compare the reported kind, name, list and step with the expected
 * ones. The last tests cover the size limit and the seed files.
 */
#include "saved_games/game_file_text.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <span>

#include "engine/puzzle_id.h"
#include "sample_games.h"

namespace sorarito::testing {
namespace {

// Text that does not parse, or whose top level is no object, gives an empty object here without
// any failure, so the callers pass in text the writer has just made.
QJsonObject jsonOf(const std::string& text) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
}

// QJsonObject keeps its keys sorted, so an edited file comes out with its members in alphabetical
// order and not in the writer's order. The tests that go through here therefore also need a reader
// that takes members in any order.
std::string textOf(const QJsonObject& object) {
    return QJsonDocument(object).toJson().toStdString();
}

using Kind = GameFileFault::Kind;

// The list, step and JSON fields keep their defaults, which is what a fault outside the steps is
// compared with. A fault inside a step is built by wrapping the result in undoStep or redoStep.
GameFileFault fault(Kind kind, std::string name = {}) {
    return {.kind = kind, .name = std::move(name)};
}

GameFileFault malformed(std::string member) {
    return fault(Kind::Malformed, std::move(member));
}

// The inner fault is taken by value and only its place is filled in, so kind and name stay those
// of the same fault outside a step. Steps count from 1: the second entry of "undo" is step 2.
GameFileFault inStep(GameFileFault::StepList list, int step, GameFileFault inner) {
    inner.list = list;
    inner.step = step;
    return inner;
}

GameFileFault undoStep(int step, GameFileFault inner) {
    return inStep(GameFileFault::StepList::Undo, step, std::move(inner));
}

GameFileFault redoStep(int step, GameFileFault inner) {
    return inStep(GameFileFault::StepList::Redo, step, std::move(inner));
}

// Uses EXPECT and not ASSERT, because a gtest ASSERT returns without a value and so cannot stand
// in a function that returns one. The fault is handed back even when a game was read, and the
// caller's comparison still runs.
GameFileFault faultOf(const std::string& bytes) {
    const GameFileRead read = readGameFileText(bytes);
    EXPECT_FALSE(read.game.has_value());
    return read.fault;
}

// A game in the rules, kept, written, read and taken up again by a second
// game: the kept game and the parts of the model a file keeps come back.
class GameFileRoundTrip : public GameTest {
  public:
    // The ASSERTs here leave this helper but not the test that called it, so a test calling it
    // several times goes on to its next stage after a failure.
    void expectSameAfterFile() {
        const std::optional<SavedGame> kept = game.savedGame();
        ASSERT_TRUE(kept.has_value());
        const GameFileRead read = readGameFileText(gameFileText(*kept));
        ASSERT_TRUE(read.game.has_value()) << ::testing::PrintToString(read.fault);
        EXPECT_EQ(*read.game, *kept);

        ScriptedClock laterClock;
        // The second clock runs 1000 seconds ahead of the first. The seconds on the screen can
        // then agree only if the resumed game counts from the kept seconds, and not from a clock
        // reading taken over from the first game.
        laterClock.now = clock.now + 1000.0;
        FakeShell laterShell;
        PresentedGame later(random, laterClock, laterShell);
        later.resumeGame(*read.game);
        EXPECT_EQ(later.state().play, state().play);
        EXPECT_EQ(later.state().round.puzzle, state().round.puzzle);
        EXPECT_EQ(later.state().round.history, state().round.history);
        EXPECT_EQ(later.state().round.hintUsed, state().round.hintUsed);
        EXPECT_EQ(later.state().options.level, state().options.level);
        EXPECT_EQ(later.state().play.mirrorReadouts, state().play.mirrorReadouts);
        EXPECT_EQ(later.screen().clockSeconds, game.screen().clockSeconds);
    }
    void startOneAnswerPuzzle() { startPuzzle(kOneAnswerMirrors, kOneAnswerPersons); }
};

TEST_F(GameFileRoundTrip, AGameInPlayWithItsStepsMarksAndHint) {
    clock.now = 10.0;
    startOneAnswerPuzzle();
    place(kPersonA, 5, 4);
    markWithKey(2, 2);
    place(kPersonB, 1, 1);
    markWithKey(6, 1);
    place(kPersonB, 3, 7);
    // Takes back the latest placement, so that the file has both undo and redo steps to carry. The
    // hint comes after it and must leave the redo step standing, which the assertion below makes
    // sure of.
    game.undo();
    game.showHint();
    clock.now = 87.0;
    game.tick();
    // These two assertions guard the scene itself: without a used hint and a waiting redo step,
    // the round trip would pass without having tried either.
    ASSERT_TRUE(state().round.hintUsed);
    ASSERT_FALSE(state().round.history.redoable.empty());
    expectSameAfterFile();
}

TEST_F(GameFileRoundTrip, ASolvedGame) {
    startOneAnswerPuzzle();
    markWithKey(1, 1);
    placeAll(kOneAnswerPersons);
    game.checkAnswer();
    ASSERT_EQ(state().play.phase, Phase::Solved);
    expectSameAfterFile();
}

// A mirror taken away leaves its readout on its cell; an undone step waits
// to be redone.
TEST_F(GameFileRoundTrip, ACompositionAfterAPuzzle) {
    // Starting a puzzle first means the composition is kept along with a real puzzle in its round,
    // which has to survive the file too. The next test covers the case where there is none.
    startOneAnswerPuzzle();
    game.enterCreateMode();
    place(kSlashMirror, 2, 2);
    place(kBackslashMirror, 3, 5);
    place(kSlashMirror, 6, 6);
    press(2, 2, kRight);
    place(kPersonC, 4, 4);
    place(kPersonE, 8, 8);
    game.undo();
    expectSameAfterFile();
}

TEST_F(GameFileRoundTrip, ACompositionBeforeAnyPuzzle) {
    game.enterCreateMode();
    place(kBackslashMirror, 7, 1);
    place(kPersonA, 1, 8);
    // The round still holds the default puzzle. The writer leaves out the "puzzle" member for such
    // a game, as the composing text further down shows, and the reader must turn its absence back
    // into an equal default puzzle.
    ASSERT_EQ(state().round.puzzle, Puzzle{});
    expectSameAfterFile();
}

// A window left open overnight: the kept seconds are far beyond the
// ranking's 16 bits, and the game goes on from them, from a text that reads
// as itself again. A solve then still hands over the ranking's most.
TEST_F(GameFileRoundTrip, AGameOfManyHoursGoesOnFromItsSeconds) {
    clock.now = 10.0;
    startOneAnswerPuzzle();
    // Person C stays off the board so that the game is one placement short of solved. The resumed
    // game makes that placement further down.
    placeAllBut(kOneAnswerPersons, kPersonC);
    // The game began at 10, so the clock shows 40,010 - 10 = 40,000 seconds, which is above
    // 32,767, the largest signed 16-bit value.
    clock.now = 40'010.0;
    game.tick();
    ASSERT_EQ(game.screen().clockSeconds, 40'000);
    const std::string text = gameFileText(*game.savedGame());
    const GameFileRead read = readGameFileText(text);
    ASSERT_TRUE(read.game.has_value()) << ::testing::PrintToString(read.fault);
    EXPECT_EQ(read.game->seconds, 40'000);
    EXPECT_EQ(gameFileText(*read.game), text);

    ScriptedClock laterClock;
    // The second clock starts at 7, far below the first one's reading. Resuming must tie the kept
    // 40,000 seconds to the present reading, so that moving on to 12 adds 5 and gives 40,005.
    laterClock.now = 7.0;
    FakeShell laterShell;
    PresentedGame later(random, laterClock, laterShell);
    later.resumeGame(*read.game);
    EXPECT_EQ(later.screen().clockSeconds, 40'000);
    laterClock.now = 12.0;
    later.tick();
    EXPECT_EQ(later.screen().clockSeconds, 40'005);
    // The argument is the person's code less one, not the code itself. The press that follows puts
    // C on (3, 8) and completes the answer.
    later.selectSymbol(kPersonC - 1);
    later.pressCell({3, 8}, kLeft);
    later.checkAnswer();
    EXPECT_EQ(later.state().play.phase, Phase::Solved);
    // The solve happens at 40,005 seconds, but the shell is handed 32,767: the limit applies on
    // the way to the ranking, while the game's own seconds run on.
    EXPECT_EQ(laterShell.newTime(), 32767);
}

// A solve needs only the puzzle's views: a person no line of sight reaches
// ("Ｅ" inside the others) may be left off.
TEST_F(GameFileRoundTrip, ASolvedGameWithAnUnseenPersonLeftOff) {
    // The picture's top row is y = 8 and its left column x = 1. D stands in the fourth row from
    // the top, so its cell is (4, 5), and E in the row below is on (4, 4) with a neighbour on all
    // four sides.
    startPicture(R"(
........
........
........
...D....
..AEB...
...C....
........
........)");
    place(kPersonA, 3, 4);
    place(kPersonB, 5, 4);
    place(kPersonC, 4, 3);
    place(kPersonD, 4, 5);
    game.checkAnswer();
    ASSERT_EQ(state().play.phase, Phase::Solved);
    expectSameAfterFile();
}

// The readouts name where the last mirror of their kind was placed, also
// once a right press with the other kind or the finish button selected has
// taken that mirror away: its cell then holds nothing, the other
// mirror or a person.
TEST_F(GameFileRoundTrip, ACompositionWhoseReadoutsNameARemovedMirrorsCell) {
    game.enterCreateMode();
    place(kBackslashMirror, 3, 5);
    // With the other kind selected, the right press takes the mirror away without moving the
    // backslash readout, which goes on naming (3, 5) though that cell is now empty. The reader
    // therefore must not ask that a readout's cell hold a mirror of its kind.
    select(kSlashMirror);
    press(3, 5, kRight);
    ASSERT_EQ(onBoard(3, 5), kEmpty);
    ASSERT_EQ(readout(kBackslashMirror), (Cell{3, 5}));
    expectSameAfterFile();

    place(kSlashMirror, 3, 5);
    ASSERT_EQ(readout(kBackslashMirror), (Cell{3, 5}));
    expectSameAfterFile();

    place(kBackslashMirror, 7, 7);
    pressFinish();  // refused: nobody placed
    // The finish button is still selected from the refused press, so this right press is the
    // second way to remove a mirror while its readout stays. The person placed next then stands on
    // the very cell the readout names.
    press(7, 7, kRight);
    place(kPersonA, 7, 7);
    ASSERT_EQ(readout(kBackslashMirror), (Cell{7, 7}));
    expectSameAfterFile();
}

// The text as a person reads it, member by member in the order written.
TEST(GameFileText, IsOneMemberALineAndOneStepALine) {
    // Built by hand and not played, so that the expected text depends on the writer alone. The
    // puzzle stays at its default, which is why no "puzzle" line appears.
    SavedGame game;
    game.phase = Phase::Composing;
    game.seconds = 12;
    game.board.set({2, 2}, kSlashMirror);
    game.board.set({3, 5}, kBackslashMirror);
    game.board.set({4, 4}, kPersonC);
    game.mirrorReadouts = {Cell{2, 2}, Cell{3, 5}};
    // An empty snapshot shows that a composing step writes its three members even when they hold
    // nothing.
    game.history.undoable.push_back({});
    // The step as it was before the backslash mirror and the person were placed: it starts from
    // the final board, has those two cells cleared, and has no backslash readout yet. An unset
    // readout is left out of the object and not written as null.
    BoardSnapshot before = {game.board, {Cell{2, 2}, std::nullopt}};
    before.board.set({3, 5}, kEmpty);
    before.board.set({4, 4}, kEmpty);
    game.history.undoable.push_back(before);
    // The string is raw, so the two backslashes are both in the file, where they are JSON's escape
    // for one. The file's members stand in the writer's fixed order, while those inside a step are
    // sorted by name.
    EXPECT_EQ(gameFileText(game), R"({
    "format": "sorarito-game",
    "version": 1,
    "state": "composing",
    "level": 0,
    "seconds": 12,
    "hintUsed": false,
    "persons": {"C":[4,4]},
    "mirrors": [[2,2,"/"],[3,5,"\\"]],
    "mirrorReadouts": {"/":[2,2],"\\":[3,5]},
    "undo": [
        {"mirrorReadouts":{},"mirrors":[],"persons":{}},
        {"mirrorReadouts":{"/":[2,2]},"mirrors":[[2,2,"/"]],"persons":{}}
    ],
    "redo": []
}
)");
}

// The marks follow the persons, in the order of the cells' indexes, in the
// file and in the steps that have any.
TEST(GameFileText, ListsTheMarksAfterThePersons) {
    SavedGame game = gameInPlay(30);
    // Set in the opposite order to the expected output: (2, 2) must be written before (6, 1). The
    // order compares x before y, since comparing y first would put (6, 1) ahead.
    game.marks.set({6, 1}, true);
    game.marks.set({2, 2}, true);
    // One step without marks and one with a mark show that a step leaves the member out when it
    // has none. Neither step lists mirrors, because outside composing they come from the puzzle.
    const BoardSnapshot unmarked{withoutPersons(game.puzzle.board)};
    BoardSnapshot marked{game.board};
    marked.marks.set({2, 2}, true);
    game.history.undoable = {unmarked, marked};
    EXPECT_EQ(gameFileText(game), R"({
    "format": "sorarito-game",
    "version": 1,
    "state": "playing",
    "puzzle": ")" + puzzleId(game.puzzle) +
                                      R"(",
    "level": 1,
    "seconds": 30,
    "hintUsed": false,
    "persons": {"A":[5,4]},
    "marks": [[2,2],[6,1]],
    "undo": [
        {"persons":{}},
        {"marks":[[2,2]],"persons":{"A":[5,4]}}
    ],
    "redo": []
}
)");
}

TEST(GameFileText, ReadsAFileOfTheRequiredMembersOnly) {
    // Serves for its puzzle and ID only. It has level 1, 5 seconds and a placed person, while the
    // text has level 2, 0 seconds and no persons, so a value taken from anywhere but the text
    // would show.
    const SavedGame kept = gameInPlay(5);
    const std::string id = puzzleId(kept.puzzle);
    const GameFileRead read = readGameFileText(R"({"format": "sorarito-game", "version": 1.0,
        "state": "playing", "puzzle": ")" + id +
                                               R"(", "level": 2, "seconds": 0})");
    ASSERT_TRUE(read.game.has_value()) << ::testing::PrintToString(read.fault);
    EXPECT_EQ(read.game->phase, Phase::Playing);
    EXPECT_EQ(read.game->puzzle, kept.puzzle);
    EXPECT_EQ(read.game->board, withoutPersons(kept.puzzle.board));  // the puzzle's mirrors
    EXPECT_EQ(read.game->level, 2);
    EXPECT_FALSE(read.game->hintUsed);
    EXPECT_EQ(read.game->history, BoardHistory{});
}

TEST(GameFileText, IgnoresMembersItDoesNotKnow) {
    const SavedGame kept = gameInPlay(5, 2);
    QJsonObject file = jsonOf(gameFileText(kept));
    file["comment"] = "from a later version";
    file["clock"] = QJsonObject{{"running", true}};
    // Qt's JSON values come out as copies, so the changed step has to be put back into the array
    // and the array back into the file. Without both assignments the unknown member inside a step
    // would never reach the reader.
    QJsonArray undo = file["undo"].toArray();
    QJsonObject step = undo[0].toObject();
    step["note"] = 3;
    undo[0] = step;
    file["undo"] = undo;
    const GameFileRead read = readGameFileText(textOf(file));
    ASSERT_TRUE(read.game.has_value()) << ::testing::PrintToString(read.fault);
    EXPECT_EQ(*read.game, kept);
}

// One way to spoil a good file: `change` edits the parsed object in place, `what` names the case
// in a failure message, and `fault` is the full report expected, including the step where there is
// one.
struct BadFile {
    const char* what;
    std::function<void(QJsonObject&)> change;
    GameFileFault fault;
};

// Each of `cases` changes the good file `good` into a bad one.
void expectEachRefused(const std::string& good, std::span<const BadFile> cases) {
    // The unchanged text must be readable first. Otherwise a fault already in it could be what the
    // reader reports, and the cases would say nothing about their own change.
    ASSERT_TRUE(readGameFileText(good).game.has_value());
    for (const BadFile& bad : cases) {
        SCOPED_TRACE(bad.what);
        // Parsed anew for each case, so that one case's damage does not carry over into the next.
        QJsonObject file = jsonOf(good);
        bad.change(file);
        EXPECT_EQ(faultOf(textOf(file)), bad.fault);
    }
}

// Replaces the whole list, so the steps the good file had are gone and the step numbers in the
// expected faults count within `steps` alone.
void setUndo(QJsonObject& file, QJsonArray steps) {
    file["undo"] = steps;
}

// Each fault of a file in play, changed into a good one.
TEST(GameFileText, RefusesEachFaultOfAGameInPlayWithItsReason) {
    const BadFile cases[] = {
        {"another format", [](QJsonObject& f) { f["format"] = "sorarito-ranking"; },
         fault(Kind::NotGameFile)},
        {"no format", [](QJsonObject& f) { f.remove("format"); }, fault(Kind::NotGameFile)},
        {"a newer version", [](QJsonObject& f) { f["version"] = 2; }, fault(Kind::NewerVersion)},
        {"a version as text", [](QJsonObject& f) { f["version"] = "1"; },
         fault(Kind::UnknownVersion)},
        {"version 0", [](QJsonObject& f) { f["version"] = 0; }, fault(Kind::UnknownVersion)},
        {"another state", [](QJsonObject& f) { f["state"] = "paused"; }, fault(Kind::UnknownState)},
        {"no puzzle", [](QJsonObject& f) { f.remove("puzzle"); }, fault(Kind::NoPuzzleId)},
        {"a mistyped puzzle ID",
         [](QJsonObject& f) {
             QString id = f["puzzle"].toString();
             // Picks a letter that differs from the one already there, so the ID is changed
             // whatever the puzzle's ID happens to be. Writing a fixed letter could leave it as it
             // was.
             id[5] = id[5] == 'A' ? 'B' : 'A';
             f["puzzle"] = id;
         },
         fault(Kind::BrokenPuzzleId)},
        {"a puzzle ID as a number", [](QJsonObject& f) { f["puzzle"] = 42; },
         fault(Kind::BrokenPuzzleId)},
        {"level 3", [](QJsonObject& f) { f["level"] = 3; }, fault(Kind::UnknownLevel)},
        {"no level", [](QJsonObject& f) { f.remove("level"); }, fault(Kind::UnknownLevel)},
        {"a hint used as text", [](QJsonObject& f) { f["hintUsed"] = "yes"; },
         malformed("hintUsed")},
        {"persons as a list", [](QJsonObject& f) { f["persons"] = QJsonArray{}; },
         malformed("persons")},
        {"mirrors of its own",
         [](QJsonObject& f) {
             f["mirrors"] = QJsonArray{QJsonArray{2, 2, "/"}};
         },
         fault(Kind::MirrorsOutsideComposing)},
        {"mirror readouts", [](QJsonObject& f) { f["mirrorReadouts"] = QJsonObject{}; },
         fault(Kind::MirrorsOutsideComposing)},
        {"undo as an object", [](QJsonObject& f) { f["undo"] = QJsonObject{}; }, malformed("undo")},
        {"a step as a number",
         [](QJsonObject& f) {
             // The empty object is a good step in play, a board with nobody placed, so the reader
             // passes it and stops at the number. The fault names step 2, and the malformed member
             // is the list itself.
             setUndo(f, {QJsonObject{}, 5});
         },
         undoStep(2, malformed("undo"))},
        {"a step's person off the grid",
         [](QJsonObject& f) {
             // The cells a person may stand on run from 1 to 8 both ways, with a ring at 0 and 9
             // around them, so (9, 9) is a corner of the ring.
             setUndo(f, {QJsonObject{{"persons", QJsonObject{{"E", QJsonArray{9, 9}}}}}});
         },
         undoStep(1, fault(Kind::PersonOffGrid, "E"))},
        {"a step with mirrors",
         [](QJsonObject& f) {
             // The list is empty, yet the step is refused: outside composing, the presence of the
             // member is the fault and not what it holds.
             f["redo"] = QJsonArray{QJsonObject{{"mirrors", QJsonArray{}}}};
         },
         redoStep(1, fault(Kind::MirrorsOutsideComposing))},
    };
    const std::string good = gameFileText(gameInPlay(30, 3));
    expectEachRefused(good, cases);
}

// "seconds" holds whatever the clock's 32-bit reading holds, and the writer
// keeps a reading below 0 as 0.
TEST(GameFileText, ReadsTheSecondsOfA32BitClock) {
    // The values are doubles so that the table can hold what an int cannot: 2147483647 is the
    // largest 32-bit reading, the next whole number is one too many, and 1.5 is refused and not
    // rounded.
    const struct {
        double seconds;
        bool read;
    } cases[] = {{0, true},   {32768, true}, {2147483647.0, true}, {2147483648.0, false},
                 {-1, false}, {1.5, false}};
    const std::string good = gameFileText(gameInPlay(30));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        QJsonObject file = jsonOf(good);
        file["seconds"] = c.seconds;
        const GameFileRead read = readGameFileText(textOf(file));
        if (c.read) {
            ASSERT_TRUE(read.game.has_value()) << ::testing::PrintToString(read.fault);
            EXPECT_EQ(static_cast<double>(read.game->seconds), c.seconds);
        } else {
            EXPECT_EQ(read.fault, fault(Kind::SecondsOutOfRange));
        }
    }
    // The writer has to raise -5 to 0, because the reader refuses a negative number, as the -1
    // case above shows. Without that, such a game would be kept in a file that cannot be opened.
    const GameFileRead clamped = readGameFileText(gameFileText(gameInPlay(-5)));
    ASSERT_TRUE(clamped.game.has_value()) << ::testing::PrintToString(clamped.fault);
    EXPECT_EQ(clamped.game->seconds, 0);
}

// A solved board, and each of its steps, that does not show the puzzle's
// views, set into the one-answer puzzle solved.
TEST(GameFileText, RefusesASolvedBoardThatIsNoAnswerWithItsReason) {
    const auto setPersons = [](QJsonObject& object, QJsonObject persons) {
        object["persons"] = persons;
    };
    const QJsonObject answer = {{"A", QJsonArray{5, 4}},
                                {"B", QJsonArray{3, 7}},
                                {"C", QJsonArray{3, 8}},
                                {"D", QJsonArray{8, 7}},
                                {"E", QJsonArray{3, 5}}};
    // Works on a fresh copy of the answer each time, so each case differs from the solved board by
    // its own move alone.
    const auto moved = [answer](const char* name, QJsonArray place) {
        QJsonObject persons = answer;
        persons[name] = place;
        return persons;
    };
    const auto without = [answer](const char* name) {
        QJsonObject persons = answer;
        persons.remove(name);
        return persons;
    };
    // B goes onto C's cell (3, 8) and C then onto B's old cell (3, 7). Both assignments are
    // needed: after the first alone, two persons would share a cell, which is a different fault.
    QJsonObject swapped = moved("B", {3, 8});
    swapped["C"] = QJsonArray{3, 7};
    const GameFileFault noAnswer = fault(Kind::SolvedBoardNoAnswer);
    const BadFile cases[] = {
        {"no persons", [&](QJsonObject& f) { setPersons(f, {}); }, noAnswer},
        {"a person moved",
         [&](QJsonObject& f) {
             setPersons(f, moved("A", {5, 3}));
         },
         noAnswer},
        {"two persons swapped", [&](QJsonObject& f) { setPersons(f, swapped); }, noAnswer},
        {"four persons", [&](QJsonObject& f) { setPersons(f, without("E")); }, noAnswer},
        {"a step with no persons", [&](QJsonObject& f) { setUndo(f, {QJsonObject{}}); },
         undoStep(1, noAnswer)},
        {"a step with a person moved",
         [&](QJsonObject& f) {
             // The first redo step is the answer itself and passes, so the fault must name step 2.
             // A solved game's steps are held to the puzzle's views just as its board is, so even
             // the empty step that is good in play is refused above.
             f["redo"] = QJsonArray{QJsonObject{{"persons", answer}},
                                    QJsonObject{{"persons", moved("D", {8, 8})}}};
         },
         redoStep(2, noAnswer)},
    };
    SavedGame solved = gameInPlay(30);
    solved.phase = Phase::Solved;
    solved.board = oneAnswerLayout();
    expectEachRefused(gameFileText(solved), cases);
}

// Each fault of a placed person, set into a good file in play.
TEST(GameFileText, RefusesEachFaultOfAPersonWithItsReason) {
    // Each case adds one person to the good file, where A already stands on (5, 4) and the puzzle
    // has a mirror on (3, 6). Numbers that name no cell, such as 2.5, count as off the grid, while
    // a place of the wrong length counts as malformed.
    const struct {
        const char* what;
        const char* name;
        QJsonArray place;
        GameFileFault fault;
    } cases[] = {
        {"a person in the ring", "B", {0, 5}, fault(Kind::PersonOffGrid, "B")},
        {"a person beyond the board", "B", {4, 10}, fault(Kind::PersonOffGrid, "B")},
        {"a person between cells", "B", {2.5, 2}, fault(Kind::PersonOffGrid, "B")},
        {"a person on a mirror", "C", {3, 6}, fault(Kind::PersonOnMirror, "C")},
        {"two persons in one cell", "D", {5, 4}, fault(Kind::TwoPersonsInACell)},
        {"an unknown person", "F", {2, 2}, fault(Kind::UnknownPerson)},
        {"a lower-case person", "a", {2, 2}, fault(Kind::UnknownPerson)},
        {"a place of three numbers", "B", {2, 2, 2}, malformed("persons")},
    };
    const std::string good = gameFileText(gameInPlay(30));
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.what);
        QJsonObject file = jsonOf(good);
        // The persons already in the file are kept and one is added. The case of two persons in
        // one cell needs A to stay on (5, 4), where D is put too.
        QJsonObject persons = file["persons"].toObject();
        persons[bad.name] = bad.place;
        file["persons"] = persons;
        EXPECT_EQ(faultOf(textOf(file)), bad.fault);
    }
}

// Each fault of the marks of a file in play, whose person "Ａ" stands on
// (5, 4) and whose puzzle has a mirror on (3, 6).
TEST(GameFileText, RefusesEachFaultOfTheMarksWithItsReason) {
    const auto setMarks = [](QJsonObject& f, QJsonArray marks) { f["marks"] = marks; };
    const BadFile cases[] = {
        {"marks as an object", [](QJsonObject& f) { f["marks"] = QJsonObject{}; },
         malformed("marks")},
        {"a mark as text", [&](QJsonObject& f) { setMarks(f, {"2,2"}); }, malformed("marks")},
        {"a mark of three numbers",
         [&](QJsonObject& f) {
             setMarks(f, {QJsonArray{2, 2, 2}});
         },
         malformed("marks")},
        {"a mark in the ring",
         [&](QJsonObject& f) {
             setMarks(f, {QJsonArray{0, 3}});
         },
         fault(Kind::MarkOffGrid)},
        {"a mark between cells",
         [&](QJsonObject& f) {
             setMarks(f, {QJsonArray{2.5, 2}});
         },
         fault(Kind::MarkOffGrid)},
        {"a mark on a mirror",
         [&](QJsonObject& f) {
             setMarks(f, {QJsonArray{3, 6}});
         },
         fault(Kind::MarkOnMirror)},
        {"a mark on a person",
         [&](QJsonObject& f) {
             // The first mark is good, so the reader has to go on past it to find the one on A's
             // cell.
             setMarks(f, {QJsonArray{2, 2}, QJsonArray{5, 4}});
         },
         fault(Kind::MarkOnPerson)},
        {"a cell marked twice",
         [&](QJsonObject& f) {
             setMarks(f, {QJsonArray{2, 2}, QJsonArray{2, 2}});
         },
         fault(Kind::TwoMarksInACell)},
        {"a step's mark on its person",
         [](QJsonObject& f) {
             // B stands on (7, 7) in this step only, not on the file's own board. The fault
             // therefore shows that a step's marks are checked against the step's own persons.
             setUndo(f, {QJsonObject{{"persons", QJsonObject{{"B", QJsonArray{7, 7}}}},
                                     {"marks", QJsonArray{QJsonArray{7, 7}}}}});
         },
         undoStep(1, fault(Kind::MarkOnPerson))},
    };
    SavedGame marked = gameInPlay(30, 2);
    marked.marks.set({2, 2}, true);
    expectEachRefused(gameFileText(marked), cases);
}

// A composition's own mirrors and readouts, changed into a good one.
TEST(GameFileText, RefusesEachFaultOfACompositionsMirrorsWithItsReason) {
    const auto setMirrors = [](QJsonObject& f, QJsonArray mirrors) { f["mirrors"] = mirrors; };
    const BadFile cases[] = {
        {"two mirrors in one cell",
         [&](QJsonObject& f) {
             setMirrors(f, {QJsonArray{2, 2, "/"}, QJsonArray{2, 2, "\\"}});
         },
         fault(Kind::TwoMirrorsInACell)},
        {"a mirror in the ring",
         [&](QJsonObject& f) {
             setMirrors(f, {QJsonArray{0, 2, "/"}});
         },
         fault(Kind::MirrorOffGrid)},
        {"an unknown kind of mirror",
         [&](QJsonObject& f) {
             setMirrors(f, {QJsonArray{2, 2, "|"}});
         },
         malformed("mirrors")},
        {"the palette's finish button as a mirror",
         [&](QJsonObject& f) {
             setMirrors(f, {QJsonArray{2, 2, "終"}});
         },
         malformed("mirrors")},
        {"a mirror without its kind",
         [&](QJsonObject& f) {
             setMirrors(f, {QJsonArray{2, 2}});
         },
         malformed("mirrors")},
        {"a person on the composition's mirror",
         [&](QJsonObject& f) {
             // The mirror is put under C, who stands on (4, 4) in the good file. The fault is
             // charged to the person and carries its name.
             setMirrors(f, {QJsonArray{4, 4, "\\"}});
         },
         fault(Kind::PersonOnMirror, "C")},
        {"a readout off the grid",
         [](QJsonObject& f) {
             // A readout outside the grid has no fault kind of its own, unlike a person, mirror or
             // mark there, and is reported as a malformed member.
             f["mirrorReadouts"] = QJsonObject{{"/", QJsonArray{0, 0}}};
         },
         malformed("mirrorReadouts")},
        {"marks",
         [](QJsonObject& f) {
             f["marks"] = QJsonArray{QJsonArray{5, 5}};
         },
         fault(Kind::MarksWhileComposing)},
        {"a step's marks",
         [](QJsonObject& f) {
             // An empty list is already a fault, as with mirrors in play: while composing, a step
             // may not have the member at all.
             setUndo(f, {QJsonObject{{"marks", QJsonArray{}}}});
         },
         undoStep(1, fault(Kind::MarksWhileComposing))},
        {"a step's mirror in the ring",
         [](QJsonObject& f) {
             setUndo(f, {QJsonObject{{"mirrors", QJsonArray{QJsonArray{9, 1, "/"}}}}});
         },
         undoStep(1, fault(Kind::MirrorOffGrid))},
    };
    SavedGame composing;
    composing.phase = Phase::Composing;
    composing.board.set({2, 2}, kSlashMirror);
    composing.board.set({4, 4}, kPersonC);
    const std::string good = gameFileText(composing);
    expectEachRefused(good, cases);
}

TEST(GameFileText, RefusesWhatIsNoJsonObject) {
    // The byte is an offset from 0. The unfinished object is 27 bytes long, so its fault lies at
    // the end of the text, and in the last case 12 bytes come before the one that is not UTF-8.
    const struct {
        const char* bytes;
        QJsonParseError::ParseError error;
        int byte;
    } cases[] = {
        {"", QJsonParseError::IllegalValue, 0},
        {R"({"format": "sorarito-game",)", QJsonParseError::UnterminatedObject, 27},
        {"{\"format\": \"\xff\"}", QJsonParseError::IllegalUTF8String, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(faultOf(c.bytes),
                  (GameFileFault{.kind = Kind::NotJson, .jsonError = c.error, .byte = c.byte}));
    }
    // This is valid JSON with an array at the top, so it gets a fault of its own and no parse
    // error.
    EXPECT_EQ(faultOf(R"(["sorarito-game", 1])"), fault(Kind::NotObject));
}

// A game of more steps than a file holds keeps the latest: the oldest undo
// steps go first, then the redo steps farthest from the board.
TEST(GameFileText, KeepsTheLatestStepsThatFit) {
    const struct {
        const char* what;
        int undoCount;
        int redoCount;
    } cases[] = {{"many undo steps", 3000, 3}, {"many redo steps", 3, 3000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SavedGame game = gameInPlay(30, c.undoCount);
        // Borrows the undo steps of a second sample game, since the sample only fills that list.
        // Both lists then hold steps of the same make and length.
        game.history.redoable = gameInPlay(30, c.redoCount).history.undoable;
        const std::string text = gameFileText(game);
        EXPECT_LE(text.size(), kGameFileBytes);
        // A step such as {"persons":{"A":[5,4]}} takes 23 characters, or 33 with its indent, comma
        // and line break. Fewer than 100 bytes to spare thus means that at most three more steps
        // could have fitted.
        EXPECT_GT(text.size(), kGameFileBytes - 100) << "more steps left out than needed";
        const GameFileRead read = readGameFileText(text);
        ASSERT_TRUE(read.game.has_value()) << ::testing::PrintToString(read.fault);
        const BoardHistory& kept = read.game->history;
        const BoardHistory& all = game.history;
        // Checked before the comparisons below, which step back from the end by the kept count and
        // would run past the beginning if more steps came back than went in.
        ASSERT_LE(kept.undoable.size(), all.undoable.size());
        ASSERT_LE(kept.redoable.size(), all.redoable.size());
        // Both lists have the step nearest the board at the back, so what is kept must equal the
        // tail of the full list and what is dropped comes off the front.
        EXPECT_TRUE(std::equal(kept.undoable.begin(), kept.undoable.end(),
                               all.undoable.end() - std::ssize(kept.undoable)));
        EXPECT_TRUE(std::equal(kept.redoable.begin(), kept.redoable.end(),
                               all.redoable.end() - std::ssize(kept.redoable)));
        // The undo list is used up before any redo step goes. With 3000 redo steps the three undo
        // steps are all dropped, while with 3000 undo steps the three redo steps all stay.
        if (c.undoCount < c.redoCount) {
            EXPECT_TRUE(kept.undoable.empty());
        } else {
            EXPECT_EQ(kept.redoable, all.redoable);
        }
    }
}

// The fuzzer starts from these.
TEST(GameFileText, TheSeedsAreGoodFiles) {
    // An empty folder would let the loop pass without reading anything, so the files are counted
    // and at least one is required.
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SORARITO_GAME_FILE_SEEDS)) {
        SCOPED_TRACE(entry.path().string());
        // Binary mode keeps line endings as they are on disk, which the exact comparison below
        // depends on.
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        const GameFileRead read = readGameFileText(bytes);
        ASSERT_TRUE(read.game.has_value()) << ::testing::PrintToString(read.fault);
        // Being readable is not enough: a seed must be byte for byte what the writer makes of its
        // game. A change to the written layout therefore means writing the seeds anew.
        EXPECT_EQ(gameFileText(*read.game), bytes);
        ++count;
    }
    EXPECT_GT(count, 0) << "no seeds found";
}

}  // namespace
}  // namespace sorarito::testing
