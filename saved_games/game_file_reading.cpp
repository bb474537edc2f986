// Reading a game file: every member checked, and the first fault found is
// the reason the file holds no game.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>

#include "engine/generation.h"
#include "engine/puzzle.h"
#include "engine/puzzle_id.h"
#include "saved_games/game_file_text.h"
#include "saved_games/game_file_words.h"

namespace sorarito {
namespace {

using namespace game_file;

using Kind = GameFileFault::Kind;

GameFileFault malformed(const char* member) {
    return {.kind = Kind::Malformed, .name = member};
}

// A whole number from `lowest` to `highest`.
std::optional<int> wholeNumber(const QJsonValue& value, int lowest, int highest) {
    if (!value.isDouble()) {
        return std::nullopt;
    }
    const double number = value.toDouble();
    // The range is checked before the cast, as casting a double that int cannot hold is undefined.
    // 1e10 stops at the range, 2.5 at the floor, which is 2.
    if (!(number >= lowest && number <= highest) || number != std::floor(number)) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

// What a cell's place [x, y] in a file says: a cell of the grid, a place off
// the grid, or something else than two numbers.
enum class Place { InGrid, OffGrid, Malformed };

// Sets `cell` only for InGrid. A value that is no array reads as an empty one and is Malformed,
// and the size is tested before the elements are looked at.
Place placeOf(const QJsonValue& value, Cell& cell) {
    const QJsonArray array = value.toArray();
    if (!value.isArray() || array.size() != 2 || !array[0].isDouble() || !array[1].isDouble()) {
        return Place::Malformed;
    }
    // Places count from 1, and a number that is not whole is treated as off the grid: [0, 3] and
    // [2.5, 3] are both OffGrid, while ["2", 3] is Malformed.
    const std::optional<int> x = wholeNumber(array[0], 1, 8);
    const std::optional<int> y = wholeNumber(array[1], 1, 8);
    if (!x || !y) {
        return Place::OffGrid;
    }
    cell = {*x, *y};
    return Place::InGrid;
}

// Reads one part of a board into `step`; false with `fault` set when the
// part is faulty.
bool readMirrors(const QJsonValue& value, BoardSnapshot& step, GameFileFault& fault) {
    // An absent member means no mirrors. A null one is present and no array, so it is refused
    // below.
    if (value.isUndefined()) {
        return true;
    }
    if (!value.isArray()) {
        fault = malformed(kMirrors);
        return false;
    }
    for (const QJsonValue& mirror : value.toArray()) {
        // [x, y, "/"]: the place, then the kind.
        QJsonArray parts = mirror.toArray();
        // Taking the kind out leaves the pair that placeOf() expects: [3, 5, "/"] gives the kind
        // "/" and the place [3, 5].
        const QString kind = parts.size() == 3 ? parts.takeAt(2).toString() : QString();
        const auto symbol = std::find(kMirrorSymbols.begin(), kMirrorSymbols.end(), kind);
        Cell cell;
        const Place place = placeOf(parts, cell);
        // The shape is judged before the place, so an unknown kind at [9, 1] is told as malformed,
        // not as off the grid.
        if (place == Place::Malformed || symbol == kMirrorSymbols.end()) {
            fault = malformed(kMirrors);
            return false;
        }
        if (place == Place::OffGrid) {
            fault = {.kind = Kind::MirrorOffGrid};
            return false;
        }
        // Mirrors are the first things put on the step's board, so a filled cell holds a mirror
        // from earlier in this array.
        if (step.board.at(cell) != kEmpty) {
            fault = {.kind = Kind::TwoMirrorsInACell};
            return false;
        }
        // The index found among the symbols picks the code, so kMirrorSymbols and kMirrorCodes
        // must keep the same order.
        step.board.set(cell,
                       kMirrorCodes[static_cast<std::size_t>(symbol - kMirrorSymbols.begin())]);
    }
    return true;
}

bool readReadouts(const QJsonValue& value, BoardSnapshot& step, GameFileFault& fault) {
    if (value.isUndefined()) {
        return true;
    }
    if (!value.isObject()) {
        fault = malformed(kMirrorReadouts);
        return false;
    }
    const QJsonObject readouts = value.toObject();
    // The readouts are kept by the index of their mirror's symbol. Keys other than the symbols are
    // passed over, and a readout need not lie on a mirror of the board.
    for (std::size_t i = 0; i < kMirrorSymbols.size(); ++i) {
        const QJsonValue readout = readouts.value(QLatin1String(kMirrorSymbols[i]));
        Cell cell;
        if (readout.isUndefined()) {
            continue;
        }
        // A readout has no fault of its own for a place off the grid; it counts as malformed like
        // the rest.
        if (placeOf(readout, cell) != Place::InGrid) {
            fault = malformed(kMirrorReadouts);
            return false;
        }
        step.mirrorReadouts[i] = cell;
    }
    return true;
}

bool readPersons(const QJsonValue& value, BoardSnapshot& step, GameFileFault& fault) {
    if (value.isUndefined()) {
        return true;
    }
    if (!value.isObject()) {
        fault = malformed(kPersons);
        return false;
    }
    // An object holds each key once, so no person can be placed twice. Fewer than five persons are
    // accepted, as a game in progress may have some still to place.
    const QJsonObject persons = value.toObject();
    for (auto person = persons.begin(); person != persons.end(); ++person) {
        const auto name = std::find(kPersonNames.begin(), kPersonNames.end(), person.key());
        if (name == kPersonNames.end()) {
            fault = {.kind = Kind::UnknownPerson};
            return false;
        }
        Cell cell;
        switch (placeOf(person.value(), cell)) {
            case Place::Malformed:
                fault = malformed(kPersons);
                return false;
            case Place::OffGrid:
                fault = {.kind = Kind::PersonOffGrid, .name = *name};
                return false;
            case Place::InGrid:
                break;
        }
        // This finds a mirror only if the mirrors are already on the board, so they must be set
        // before the persons are read.
        const CellCode there = step.board.at(cell);
        if (isMirror(there)) {
            fault = {.kind = Kind::PersonOnMirror, .name = *name};
            return false;
        }
        if (isPerson(there)) {
            fault = {.kind = Kind::TwoPersonsInACell};
            return false;
        }
        // The name's index is the person's index for personAt(), so the order of kPersonNames
        // decides who is placed.
        step.board.set(cell, personAt(static_cast<std::size_t>(name - kPersonNames.begin())));
    }
    return true;
}

// The cells marked as holding nobody, none of them holding anything on
// `step`'s board.
bool readMarks(const QJsonValue& value, BoardSnapshot& step, GameFileFault& fault) {
    if (value.isUndefined()) {
        return true;
    }
    if (!value.isArray()) {
        fault = malformed(kMarks);
        return false;
    }
    for (const QJsonValue& mark : value.toArray()) {
        Cell cell;
        switch (placeOf(mark, cell)) {
            case Place::Malformed:
                fault = malformed(kMarks);
                return false;
            case Place::OffGrid:
                fault = {.kind = Kind::MarkOffGrid};
                return false;
            case Place::InGrid:
                break;
        }
        // The mirrors and the persons must both be on the board by now, or a mark on one of them
        // would pass.
        const CellCode there = step.board.at(cell);
        if (isMirror(there)) {
            fault = {.kind = Kind::MarkOnMirror};
            return false;
        }
        if (isPerson(there)) {
            fault = {.kind = Kind::MarkOnPerson};
            return false;
        }
        // The marks are kept as a flag per cell, where a repeated one would vanish unseen; it is
        // refused instead.
        if (step.marks.at(cell)) {
            fault = {.kind = Kind::TwoMarksInACell};
            return false;
        }
        step.marks.set(cell, true);
    }
    return true;
}

// The board, the readouts and the marks that `object` holds (the file
// itself or a step) of `game`, whose state and puzzle are read: in play the
// persons on `puzzleMirrors` and the marks, while composing the
// composition's own mirrors and readouts instead of marks. A solved board
// shows the puzzle's views.
std::optional<BoardSnapshot> readBoard(const QJsonObject& object, const SavedGame& game,
                                       const Board& puzzleMirrors, GameFileFault& fault) {
    const bool composing = game.phase == Phase::Composing;
    BoardSnapshot step;
    if (composing) {
        // The member's presence alone is the fault: even an empty list of marks is refused while
        // composing. The mirrors and readouts are treated the same way outside composing.
        if (object.contains(kMarks)) {
            fault = {.kind = Kind::MarksWhileComposing};
            return std::nullopt;
        }
        if (!readMirrors(object.value(kMirrors), step, fault) ||
            !readReadouts(object.value(kMirrorReadouts), step, fault)) {
            return std::nullopt;
        }
    } else if (object.contains(kMirrors) || object.contains(kMirrorReadouts)) {
        fault = {.kind = Kind::MirrorsOutsideComposing};
        return std::nullopt;
    } else {
        // Outside composing the mirrors come from the puzzle's ID alone, so no board or step can
        // disagree with the puzzle about them.
        step.board = puzzleMirrors;
    }
    // The order matters: persons are checked against the mirrors, then marks against both. While
    // composing, the marks are known to be absent here and readMarks() leaves the step as it is.
    if (!readPersons(object.value(kPersons), step, fault) ||
        !readMarks(object.value(kMarks), step, fault)) {
        return std::nullopt;
    }
    // This holds for every board read here, so the steps of a solved game must show the puzzle's
    // views as well.
    if (game.phase == Phase::Solved && differingViews(step.board, game.puzzle.views) != 0) {
        fault = {.kind = Kind::SolvedBoardNoAnswer};
        return std::nullopt;
    }
    return step;
}

// The steps of the undo or the redo list `member`, which `list` names in a
// fault of one.
std::optional<std::vector<BoardSnapshot>> readSteps(const QJsonObject& file, const char* member,
                                                    GameFileFault::StepList list,
                                                    const SavedGame& game,
                                                    const Board& puzzleMirrors,
                                                    GameFileFault& fault) {
    const QJsonValue value = file.value(member);
    // A file without the list has no steps to undo or redo, which is no fault.
    if (value.isUndefined()) {
        return std::vector<BoardSnapshot>{};
    }
    if (!value.isArray()) {
        fault = malformed(member);
        return std::nullopt;
    }
    std::vector<BoardSnapshot> steps;
    for (const QJsonValue& stepValue : value.toArray()) {
        // This fault stands for a step that is no object; for an object, readBoard() replaces it
        // with the exact one.
        GameFileFault stepFault = malformed(member);
        std::optional<BoardSnapshot> step;
        if (stepValue.isObject()) {
            step = readBoard(stepValue.toObject(), game, puzzleMirrors, stepFault);
        }
        if (!step) {
            fault = stepFault;
            fault.list = list;
            // Steps are numbered from 1 for the fault: with two steps already read, the faulty one
            // is step 3.
            fault.step = static_cast<int>(steps.size()) + 1;
            return std::nullopt;
        }
        steps.push_back(*step);
    }
    return steps;
}

std::optional<Phase> phaseNamed(const QJsonValue& value) {
    for (const StateName& state : kStateNames) {
        if (value.toString() == QLatin1String(state.name)) {
            return state.phase;
        }
    }
    return std::nullopt;
}

// The game `file` holds, or none with `fault` set.
std::optional<SavedGame> readGame(const QJsonObject& file, GameFileFault& fault) {
    // The checks run from the general to the particular, and the first to fail is the fault told.
    // The format comes first, so that JSON of another kind is called no game file instead of being
    // faulted for some member.
    if (file.value(kFormat).toString() != QLatin1String(kFormatName)) {
        fault = {.kind = Kind::NotGameFile};
        return std::nullopt;
    }
    const QJsonValue version = file.value(kVersionMember);
    // A higher number is told apart as a newer version, so this test must come before the next
    // one, which refuses whatever is not exactly kVersion: a lower number, a text or no version at
    // all.
    if (version.isDouble() && version.toDouble() > kVersion) {
        fault = {.kind = Kind::NewerVersion};
        return std::nullopt;
    }
    if (wholeNumber(version, kVersion, kVersion) != kVersion) {
        fault = {.kind = Kind::UnknownVersion};
        return std::nullopt;
    }
    SavedGame game;
    if (const std::optional<Phase> phase = phaseNamed(file.value(kState))) {
        game.phase = *phase;
    } else {
        fault = {.kind = Kind::UnknownState};
        return std::nullopt;
    }
    const bool composing = game.phase == Phase::Composing;
    const QJsonValue id = file.value(kPuzzle);
    // Only a composition may lack an ID; its game.puzzle then stays as SavedGame makes it. An ID
    // that is given must be readable in every state.
    if (id.isUndefined() && !composing) {
        fault = {.kind = Kind::NoPuzzleId};
        return std::nullopt;
    }
    if (!id.isUndefined()) {
        const std::optional<Puzzle> puzzle = puzzleFromId(id.toString().toStdString());
        if (!id.isString() || !puzzle) {
            fault = {.kind = Kind::BrokenPuzzleId};
            return std::nullopt;
        }
        game.puzzle = *puzzle;
    }
    const std::optional<int> level = wholeNumber(file.value(kLevel), 0, kLevelCount - 1);
    if (!level) {
        fault = {.kind = Kind::UnknownLevel};
        return std::nullopt;
    }
    game.level = *level;
    const std::optional<int> seconds = wholeNumber(file.value(kSeconds), 0, kMostSeconds);
    if (!seconds) {
        fault = {.kind = Kind::SecondsOutOfRange};
        return std::nullopt;
    }
    game.seconds = *seconds;
    const QJsonValue hintUsed = file.value(kHintUsed);
    // An absent member counts as no hint used, since toBool() gives false for it. It would do so
    // for a text too, so other types are refused first.
    if (!hintUsed.isUndefined() && !hintUsed.isBool()) {
        fault = malformed(kHintUsed);
        return std::nullopt;
    }
    game.hintUsed = hintUsed.toBool();

    // Persons on the puzzle's board are taken off, leaving the mirrors on which the player's own
    // persons are put.
    const Board puzzleMirrors = withoutPersons(game.puzzle.board);
    // readBoard() looks at the state and the puzzle's views in `game`, so both must be set before
    // this call and those for the steps.
    const std::optional<BoardSnapshot> board = readBoard(file, game, puzzleMirrors, fault);
    if (!board) {
        return std::nullopt;
    }
    game.board = board->board;
    game.marks = board->marks;
    game.mirrorReadouts = board->mirrorReadouts;
    // The steps are read by the same rules as the board. A fault in the undo list hides one in the
    // redo list, which is then not read.
    auto undo = readSteps(file, kUndo, GameFileFault::StepList::Undo, game, puzzleMirrors, fault);
    if (!undo) {
        return std::nullopt;
    }
    auto redo = readSteps(file, kRedo, GameFileFault::StepList::Redo, game, puzzleMirrors, fault);
    if (!redo) {
        return std::nullopt;
    }
    game.history = {std::move(*undo), std::move(*redo)};
    return game;
}

}  // namespace

GameFileRead readGameFileText(std::string_view bytes) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), &error);
    // The parser's error and its byte offset go into the fault, to tell where the text breaks off
    // being JSON.
    if (error.error != QJsonParseError::NoError) {
        return {std::nullopt,
                {.kind = Kind::NotJson, .jsonError = error.error, .byte = error.offset}};
    }
    // Valid JSON may also be an array at the top, which has no members to read.
    if (!document.isObject()) {
        return {std::nullopt, {.kind = Kind::NotObject}};
    }
    GameFileRead read;
    // On failure the game is empty and the fault set; on success the fault keeps its default.
    read.game = readGame(document.object(), read.fault);
    return read;
}

}  // namespace sorarito
