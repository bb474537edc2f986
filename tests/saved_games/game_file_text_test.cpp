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

QJsonObject jsonOf(const std::string& text) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
}

std::string textOf(const QJsonObject& object) {
    return QJsonDocument(object).toJson().toStdString();
}

QString reasonFor(const std::string& bytes) {
    const GameFileRead read = readGameFileText(bytes);
    EXPECT_FALSE(read.game.has_value());
    return read.reason;
}

// A game in the rules, kept, written, read and taken up again by a second
// game: the kept game and the parts of the model a file keeps come back.
class GameFileRoundTrip : public GameTest {
  public:
    void expectSameAfterFile() {
        const std::optional<SavedGame> kept = game.savedGame();
        ASSERT_TRUE(kept.has_value());
        const GameFileRead read = readGameFileText(gameFileText(*kept));
        ASSERT_TRUE(read.game.has_value()) << read.reason.toStdString();
        EXPECT_EQ(*read.game, *kept);

        ScriptedClock laterClock;
        laterClock.now = clock.now + 1000.0;
        FakeShell laterShell;
        PresentedGame later(random, laterClock, laterShell);
        later.resumeGame(*read.game);
        EXPECT_EQ(later.model().play, model().play);
        EXPECT_EQ(later.model().round.puzzle, model().round.puzzle);
        EXPECT_EQ(later.model().round.history, model().round.history);
        EXPECT_EQ(later.model().round.hintUsed, model().round.hintUsed);
        EXPECT_EQ(later.model().ui.level, model().ui.level);
        EXPECT_EQ(later.model().ui.mirrorReadouts, model().ui.mirrorReadouts);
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
    game.undo();
    game.showHint();
    clock.now = 87.0;
    game.tick();
    ASSERT_TRUE(model().round.hintUsed);
    ASSERT_FALSE(model().round.history.redoable.empty());
    expectSameAfterFile();
}

TEST_F(GameFileRoundTrip, ASolvedGame) {
    startOneAnswerPuzzle();
    markWithKey(1, 1);
    placeAll(kOneAnswerPersons);
    game.checkAnswer();
    ASSERT_EQ(model().play.phase, Phase::Solved);
    expectSameAfterFile();
}

// A mirror taken away leaves its readout on its cell; an undone step waits
// to be redone.
TEST_F(GameFileRoundTrip, ACompositionAfterAPuzzle) {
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
    ASSERT_EQ(model().round.puzzle, Puzzle{});
    expectSameAfterFile();
}

// A window left open overnight: the kept seconds are far beyond the
// ranking's 16 bits, and the game goes on from them, from a text that reads
// as itself again. A solve then still hands over the ranking's most.
TEST_F(GameFileRoundTrip, AGameOfManyHoursGoesOnFromItsSeconds) {
    clock.now = 10.0;
    startOneAnswerPuzzle();
    placeAllBut(kOneAnswerPersons, kPersonC);
    clock.now = 40'010.0;
    game.tick();
    ASSERT_EQ(game.screen().clockSeconds, 40'000);
    const std::string text = gameFileText(*game.savedGame());
    const GameFileRead read = readGameFileText(text);
    ASSERT_TRUE(read.game.has_value()) << read.reason.toStdString();
    EXPECT_EQ(read.game->seconds, 40'000);
    EXPECT_EQ(gameFileText(*read.game), text);

    ScriptedClock laterClock;
    laterClock.now = 7.0;
    FakeShell laterShell;
    PresentedGame later(random, laterClock, laterShell);
    later.resumeGame(*read.game);
    EXPECT_EQ(later.screen().clockSeconds, 40'000);
    laterClock.now = 12.0;
    later.tick();
    EXPECT_EQ(later.screen().clockSeconds, 40'005);
    later.selectSymbol(kPersonC - 1);
    later.pressCell({3, 8}, kLeft);
    later.checkAnswer();
    EXPECT_EQ(later.model().play.phase, Phase::Solved);
    EXPECT_EQ(laterShell.newTime(), 32767);
}

// A solve needs only the puzzle's views: a person no line of sight reaches
// ("Ｅ" inside the others) may be left off.
TEST_F(GameFileRoundTrip, ASolvedGameWithAnUnseenPersonLeftOff) {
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
    ASSERT_EQ(model().play.phase, Phase::Solved);
    expectSameAfterFile();
}

// The readouts name where the last mirror of their kind was placed, also
// once a right press with the other kind selected, or with the finishing
// mark, has taken that mirror away: its cell then holds nothing, the other
// mirror or a person.
TEST_F(GameFileRoundTrip, ACompositionWhoseReadoutsNameARemovedMirrorsCell) {
    game.enterCreateMode();
    place(kBackslashMirror, 3, 5);
    select(kSlashMirror);
    press(3, 5, kRight);
    ASSERT_EQ(onBoard(3, 5), kEmpty);
    ASSERT_EQ(readout(kBackslashMirror), (Cell{3, 5}));
    expectSameAfterFile();

    place(kSlashMirror, 3, 5);
    ASSERT_EQ(readout(kBackslashMirror), (Cell{3, 5}));
    expectSameAfterFile();

    place(kBackslashMirror, 7, 7);
    select(kFinishMark);  // refused: nobody placed
    press(7, 7, kRight);
    place(kPersonA, 7, 7);
    ASSERT_EQ(readout(kBackslashMirror), (Cell{7, 7}));
    expectSameAfterFile();
}

// The text as a person reads it, member by member in the order written.
TEST(GameFileText, IsOneMemberALineAndOneStepALine) {
    SavedGame game;
    game.phase = Phase::Composing;
    game.seconds = 12;
    game.board.set({2, 2}, kSlashMirror);
    game.board.set({3, 5}, kBackslashMirror);
    game.board.set({4, 4}, kPersonC);
    game.mirrorReadouts = {Cell{2, 2}, Cell{3, 5}};
    game.history.undoable.push_back({});
    BoardSnapshot before = {game.board, {Cell{2, 2}, std::nullopt}};
    before.board.set({3, 5}, kEmpty);
    before.board.set({4, 4}, kEmpty);
    game.history.undoable.push_back(before);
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
    game.marks.set({6, 1}, true);
    game.marks.set({2, 2}, true);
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
    const SavedGame kept = gameInPlay(5);
    const std::string id = puzzleId(kept.puzzle);
    const GameFileRead read = readGameFileText(R"({"format": "sorarito-game", "version": 1.0,
        "state": "playing", "puzzle": ")" + id +
                                               R"(", "level": 2, "seconds": 0})");
    ASSERT_TRUE(read.game.has_value()) << read.reason.toStdString();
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
    QJsonArray undo = file["undo"].toArray();
    QJsonObject step = undo[0].toObject();
    step["note"] = 3;
    undo[0] = step;
    file["undo"] = undo;
    const GameFileRead read = readGameFileText(textOf(file));
    ASSERT_TRUE(read.game.has_value()) << read.reason.toStdString();
    EXPECT_EQ(*read.game, kept);
}

struct BadFile {
    const char* what;
    std::function<void(QJsonObject&)> change;
    const char* reason;
};

// Each of `cases` changes the good file `good` into a bad one.
void expectEachRefused(const std::string& good, std::span<const BadFile> cases) {
    ASSERT_TRUE(readGameFileText(good).game.has_value());
    for (const BadFile& bad : cases) {
        SCOPED_TRACE(bad.what);
        QJsonObject file = jsonOf(good);
        bad.change(file);
        EXPECT_EQ(reasonFor(textOf(file)), QString::fromUtf8(bad.reason));
    }
}

void setUndo(QJsonObject& file, QJsonArray steps) {
    file["undo"] = steps;
}

// Each fault of a file in play, changed into a good one.
TEST(GameFileText, RefusesEachFaultOfAGameInPlayWithItsReason) {
    const BadFile cases[] = {
        {"another format", [](QJsonObject& f) { f["format"] = "sorarito-ranking"; },
         "Not a Sorarito game file"},
        {"no format", [](QJsonObject& f) { f.remove("format"); }, "Not a Sorarito game file"},
        {"a newer version", [](QJsonObject& f) { f["version"] = 2; },
         "Written by a newer version of the game"},
        {"a version as text", [](QJsonObject& f) { f["version"] = "1"; },
         "No version of the game file this game knows"},
        {"version 0", [](QJsonObject& f) { f["version"] = 0; },
         "No version of the game file this game knows"},
        {"another state", [](QJsonObject& f) { f["state"] = "paused"; },
         "The state is not playing, solved or composing"},
        {"no puzzle", [](QJsonObject& f) { f.remove("puzzle"); }, "No puzzle ID"},
        {"a mistyped puzzle ID",
         [](QJsonObject& f) {
             QString id = f["puzzle"].toString();
             id[5] = id[5] == 'A' ? 'B' : 'A';
             f["puzzle"] = id;
         },
         "A broken puzzle ID"},
        {"a puzzle ID as a number", [](QJsonObject& f) { f["puzzle"] = 42; }, "A broken puzzle ID"},
        {"level 3", [](QJsonObject& f) { f["level"] = 3; }, "The level is not 0, 1 or 2"},
        {"no level", [](QJsonObject& f) { f.remove("level"); }, "The level is not 0, 1 or 2"},
        {"a hint used as text", [](QJsonObject& f) { f["hintUsed"] = "yes"; },
         "The member \"hintUsed\" is malformed"},
        {"persons as a list", [](QJsonObject& f) { f["persons"] = QJsonArray{}; },
         "The member \"persons\" is malformed"},
        {"mirrors of its own",
         [](QJsonObject& f) {
             f["mirrors"] = QJsonArray{QJsonArray{2, 2, "/"}};
         },
         "Only a composition lists mirrors of its own"},
        {"mirror readouts", [](QJsonObject& f) { f["mirrorReadouts"] = QJsonObject{}; },
         "Only a composition lists mirrors of its own"},
        {"undo as an object", [](QJsonObject& f) { f["undo"] = QJsonObject{}; },
         "The member \"undo\" is malformed"},
        {"a step as a number",
         [](QJsonObject& f) {
             setUndo(f, {QJsonObject{}, 5});
         },
         "Undo step 2: The member \"undo\" is malformed"},
        {"a step's person off the grid",
         [](QJsonObject& f) {
             setUndo(f, {QJsonObject{{"persons", QJsonObject{{"E", QJsonArray{9, 9}}}}}});
         },
         "Undo step 1: E stands outside the grid"},
        {"a step with mirrors",
         [](QJsonObject& f) {
             f["redo"] = QJsonArray{QJsonObject{{"mirrors", QJsonArray{}}}};
         },
         "Redo step 1: Only a composition lists mirrors of its own"},
    };
    const std::string good = gameFileText(gameInPlay(30, 3));
    expectEachRefused(good, cases);
}

// "seconds" holds whatever the clock's 32-bit reading holds, and the writer
// keeps a reading below 0 as 0.
TEST(GameFileText, ReadsTheSecondsOfA32BitClock) {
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
            ASSERT_TRUE(read.game.has_value()) << read.reason.toStdString();
            EXPECT_EQ(static_cast<double>(read.game->seconds), c.seconds);
        } else {
            EXPECT_EQ(read.reason,
                      QString::fromUtf8("秒数が 0 から 2,147,483,647 までの整数ではありません"));
        }
    }
    const GameFileRead clamped = readGameFileText(gameFileText(gameInPlay(-5)));
    ASSERT_TRUE(clamped.game.has_value()) << clamped.reason.toStdString();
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
    QJsonObject swapped = moved("B", {3, 8});
    swapped["C"] = QJsonArray{3, 7};
    const char* const noAnswer = "解かれた盤が問題の見え方と合いません";
    const std::string undoNoAnswer = std::string("Undo step 1: ") + noAnswer;
    const std::string redoNoAnswer = std::string("Redo step 2: ") + noAnswer;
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
         undoNoAnswer.c_str()},
        {"a step with a person moved",
         [&](QJsonObject& f) {
             f["redo"] = QJsonArray{QJsonObject{{"persons", answer}},
                                    QJsonObject{{"persons", moved("D", {8, 8})}}};
         },
         redoNoAnswer.c_str()},
    };
    SavedGame solved = gameInPlay(30);
    solved.phase = Phase::Solved;
    solved.board = oneAnswerLayout();
    expectEachRefused(gameFileText(solved), cases);
}

// Each fault of a placed person, set into a good file in play.
TEST(GameFileText, RefusesEachFaultOfAPersonWithItsReason) {
    const struct {
        const char* what;
        const char* name;
        QJsonArray place;
        const char* reason;
    } cases[] = {
        {"a person in the ring", "B", {0, 5}, "B stands outside the grid"},
        {"a person beyond the board", "B", {4, 10}, "B stands outside the grid"},
        {"a person between cells", "B", {2.5, 2}, "B stands outside the grid"},
        {"a person on a mirror", "C", {3, 6}, "C stands on a mirror"},
        {"two persons in one cell", "D", {5, 4}, "Two persons stand in one cell"},
        {"an unknown person", "F", {2, 2}, "A person other than A to E"},
        {"a lower-case person", "a", {2, 2}, "A person other than A to E"},
        {"a place of three numbers", "B", {2, 2, 2}, "The member \"persons\" is malformed"},
    };
    const std::string good = gameFileText(gameInPlay(30));
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.what);
        QJsonObject file = jsonOf(good);
        QJsonObject persons = file["persons"].toObject();
        persons[bad.name] = bad.place;
        file["persons"] = persons;
        EXPECT_EQ(reasonFor(textOf(file)), QString::fromUtf8(bad.reason));
    }
}

// Each fault of the marks of a file in play, whose person "Ａ" stands on
// (5, 4) and whose puzzle has a mirror on (3, 6).
TEST(GameFileText, RefusesEachFaultOfTheMarksWithItsReason) {
    const auto setMarks = [](QJsonObject& f, QJsonArray marks) { f["marks"] = marks; };
    const BadFile cases[] = {
        {"marks as an object", [](QJsonObject& f) { f["marks"] = QJsonObject{}; },
         "The member \"marks\" is malformed"},
        {"a mark as text", [&](QJsonObject& f) { setMarks(f, {"2,2"}); },
         "The member \"marks\" is malformed"},
        {"a mark of three numbers",
         [&](QJsonObject& f) {
             setMarks(f, {QJsonArray{2, 2, 2}});
         },
         "The member \"marks\" is malformed"},
        {"a mark in the ring",
         [&](QJsonObject& f) {
             setMarks(f, {QJsonArray{0, 3}});
         },
         "A mark stands outside the grid"},
        {"a mark between cells",
         [&](QJsonObject& f) {
             setMarks(f, {QJsonArray{2.5, 2}});
         },
         "A mark stands outside the grid"},
        {"a mark on a mirror",
         [&](QJsonObject& f) {
             setMarks(f, {QJsonArray{3, 6}});
         },
         "A mark stands on a mirror"},
        {"a mark on a person",
         [&](QJsonObject& f) {
             setMarks(f, {QJsonArray{2, 2}, QJsonArray{5, 4}});
         },
         "A mark stands on a person"},
        {"a cell marked twice",
         [&](QJsonObject& f) {
             setMarks(f, {QJsonArray{2, 2}, QJsonArray{2, 2}});
         },
         "Two marks stand in one cell"},
        {"a step's mark on its person",
         [](QJsonObject& f) {
             setUndo(f, {QJsonObject{{"persons", QJsonObject{{"B", QJsonArray{7, 7}}}},
                                     {"marks", QJsonArray{QJsonArray{7, 7}}}}});
         },
         "Undo step 1: A mark stands on a person"},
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
         "Two mirrors stand in one cell"},
        {"a mirror in the ring",
         [&](QJsonObject& f) {
             setMirrors(f, {QJsonArray{0, 2, "/"}});
         },
         "A mirror stands outside the grid"},
        {"an unknown kind of mirror",
         [&](QJsonObject& f) {
             setMirrors(f, {QJsonArray{2, 2, "|"}});
         },
         "The member \"mirrors\" is malformed"},
        {"a mirror without its kind",
         [&](QJsonObject& f) {
             setMirrors(f, {QJsonArray{2, 2}});
         },
         "The member \"mirrors\" is malformed"},
        {"a person on the composition's mirror",
         [&](QJsonObject& f) {
             setMirrors(f, {QJsonArray{4, 4, "\\"}});
         },
         "C stands on a mirror"},
        {"a readout off the grid",
         [](QJsonObject& f) {
             f["mirrorReadouts"] = QJsonObject{{"/", QJsonArray{0, 0}}};
         },
         "The member \"mirrorReadouts\" is malformed"},
        {"marks",
         [](QJsonObject& f) {
             f["marks"] = QJsonArray{QJsonArray{5, 5}};
         },
         "A composition holds no marks"},
        {"a step's marks",
         [](QJsonObject& f) {
             setUndo(f, {QJsonObject{{"marks", QJsonArray{}}}});
         },
         "Undo step 1: A composition holds no marks"},
        {"a step's mirror in the ring",
         [](QJsonObject& f) {
             setUndo(f, {QJsonObject{{"mirrors", QJsonArray{QJsonArray{9, 1, "/"}}}}});
         },
         "Undo step 1: A mirror stands outside the grid"},
    };
    SavedGame composing;
    composing.phase = Phase::Composing;
    composing.board.set({2, 2}, kSlashMirror);
    composing.board.set({4, 4}, kPersonC);
    const std::string good = gameFileText(composing);
    expectEachRefused(good, cases);
}

TEST(GameFileText, RefusesWhatIsNoJsonObject) {
    EXPECT_TRUE(reasonFor("").startsWith("Not JSON: "));
    EXPECT_TRUE(reasonFor(R"({"format": "sorarito-game",)").startsWith("Not JSON: "));
    EXPECT_TRUE(reasonFor("{\"format\": \"\xff\"}").startsWith("Not JSON: "));
    EXPECT_EQ(reasonFor(R"(["sorarito-game", 1])"), "Not a JSON object");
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
        game.history.redoable = gameInPlay(30, c.redoCount).history.undoable;
        const std::string text = gameFileText(game);
        EXPECT_LE(text.size(), kGameFileBytes);
        EXPECT_GT(text.size(), kGameFileBytes - 100) << "more steps left out than needed";
        const GameFileRead read = readGameFileText(text);
        ASSERT_TRUE(read.game.has_value()) << read.reason.toStdString();
        const BoardHistory& kept = read.game->history;
        const BoardHistory& all = game.history;
        ASSERT_LE(kept.undoable.size(), all.undoable.size());
        ASSERT_LE(kept.redoable.size(), all.redoable.size());
        EXPECT_TRUE(std::equal(kept.undoable.begin(), kept.undoable.end(),
                               all.undoable.end() - std::ssize(kept.undoable)));
        EXPECT_TRUE(std::equal(kept.redoable.begin(), kept.redoable.end(),
                               all.redoable.end() - std::ssize(kept.redoable)));
        if (c.undoCount < c.redoCount) {
            EXPECT_TRUE(kept.undoable.empty());
        } else {
            EXPECT_EQ(kept.redoable, all.redoable);
        }
    }
}

// The fuzzer starts from these.
TEST(GameFileText, TheSeedsAreGoodFiles) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SORARITO_GAME_FILE_SEEDS)) {
        SCOPED_TRACE(entry.path().string());
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        const GameFileRead read = readGameFileText(bytes);
        ASSERT_TRUE(read.game.has_value()) << read.reason.toStdString();
        EXPECT_EQ(gameFileText(*read.game), bytes);
        ++count;
    }
    EXPECT_GT(count, 0) << "no seeds found";
}

}  // namespace
}  // namespace sorarito::testing
