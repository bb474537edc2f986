// Reading a game file: every member checked, and the first fault found is
// the reason the file holds no game.
#include <QCoreApplication>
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

QString malformed(const char* member) {
    return QCoreApplication::translate("GameFile", "The member \"%1\" is malformed")
        .arg(QLatin1String(member));
}

// A whole number from `lowest` to `highest`.
std::optional<int> wholeNumber(const QJsonValue& value, int lowest, int highest) {
    if (!value.isDouble()) {
        return std::nullopt;
    }
    const double number = value.toDouble();
    if (!(number >= lowest && number <= highest) || number != std::floor(number)) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

// What a cell's place [x, y] in a file says: a cell of the grid, a place off
// the grid, or something else than two numbers.
enum class Place { InGrid, OffGrid, Malformed };

Place placeOf(const QJsonValue& value, Cell& cell) {
    const QJsonArray array = value.toArray();
    if (!value.isArray() || array.size() != 2 || !array[0].isDouble() || !array[1].isDouble()) {
        return Place::Malformed;
    }
    const std::optional<int> x = wholeNumber(array[0], 1, 8);
    const std::optional<int> y = wholeNumber(array[1], 1, 8);
    if (!x || !y) {
        return Place::OffGrid;
    }
    cell = {*x, *y};
    return Place::InGrid;
}

// Reads one part of a board into `step`; false with `reason` set when the
// part is faulty.
bool readMirrors(const QJsonValue& value, BoardSnapshot& step, QString& reason) {
    if (value.isUndefined()) {
        return true;
    }
    if (!value.isArray()) {
        reason = malformed(kMirrors);
        return false;
    }
    for (const QJsonValue& mirror : value.toArray()) {
        // [x, y, "/"]: the place, then the kind.
        QJsonArray parts = mirror.toArray();
        const QString kind = parts.size() == 3 ? parts.takeAt(2).toString() : QString();
        const auto symbol = std::find(kMirrorSymbols.begin(), kMirrorSymbols.end(), kind);
        Cell cell;
        const Place place = placeOf(parts, cell);
        if (place == Place::Malformed || symbol == kMirrorSymbols.end()) {
            reason = malformed(kMirrors);
            return false;
        }
        if (place == Place::OffGrid) {
            reason = QCoreApplication::translate("GameFile", "A mirror stands outside the grid");
            return false;
        }
        if (step.board.at(cell) != kEmpty) {
            reason = QCoreApplication::translate("GameFile", "Two mirrors stand in one cell");
            return false;
        }
        step.board.set(cell,
                       kMirrorCodes[static_cast<std::size_t>(symbol - kMirrorSymbols.begin())]);
    }
    return true;
}

bool readReadouts(const QJsonValue& value, BoardSnapshot& step, QString& reason) {
    if (value.isUndefined()) {
        return true;
    }
    if (!value.isObject()) {
        reason = malformed(kMirrorReadouts);
        return false;
    }
    const QJsonObject readouts = value.toObject();
    for (std::size_t i = 0; i < kMirrorSymbols.size(); ++i) {
        const QJsonValue readout = readouts.value(QLatin1String(kMirrorSymbols[i]));
        Cell cell;
        if (readout.isUndefined()) {
            continue;
        }
        if (placeOf(readout, cell) != Place::InGrid) {
            reason = malformed(kMirrorReadouts);
            return false;
        }
        step.mirrorReadouts[i] = cell;
    }
    return true;
}

bool readPersons(const QJsonValue& value, BoardSnapshot& step, QString& reason) {
    if (value.isUndefined()) {
        return true;
    }
    if (!value.isObject()) {
        reason = malformed(kPersons);
        return false;
    }
    const QJsonObject persons = value.toObject();
    for (auto person = persons.begin(); person != persons.end(); ++person) {
        const auto name = std::find(kPersonNames.begin(), kPersonNames.end(), person.key());
        if (name == kPersonNames.end()) {
            reason = QCoreApplication::translate("GameFile", "A person other than A to E");
            return false;
        }
        const QString shownName = QLatin1String(*name);
        Cell cell;
        switch (placeOf(person.value(), cell)) {
            case Place::Malformed:
                reason = malformed(kPersons);
                return false;
            case Place::OffGrid:
                reason = QCoreApplication::translate("GameFile", "%1 stands outside the grid")
                             .arg(shownName);
                return false;
            case Place::InGrid:
                break;
        }
        const CellCode there = step.board.at(cell);
        if (isMirror(there)) {
            reason =
                QCoreApplication::translate("GameFile", "%1 stands on a mirror").arg(shownName);
            return false;
        }
        if (isPerson(there)) {
            reason = QCoreApplication::translate("GameFile", "Two persons stand in one cell");
            return false;
        }
        step.board.set(cell, personAt(static_cast<std::size_t>(name - kPersonNames.begin())));
    }
    return true;
}

// The cells marked as holding nobody, none of them holding anything on
// `step`'s board.
bool readMarks(const QJsonValue& value, BoardSnapshot& step, QString& reason) {
    if (value.isUndefined()) {
        return true;
    }
    if (!value.isArray()) {
        reason = malformed(kMarks);
        return false;
    }
    for (const QJsonValue& mark : value.toArray()) {
        Cell cell;
        switch (placeOf(mark, cell)) {
            case Place::Malformed:
                reason = malformed(kMarks);
                return false;
            case Place::OffGrid:
                reason = QCoreApplication::translate("GameFile", "A mark stands outside the grid");
                return false;
            case Place::InGrid:
                break;
        }
        const CellCode there = step.board.at(cell);
        if (isMirror(there)) {
            reason = QCoreApplication::translate("GameFile", "A mark stands on a mirror");
            return false;
        }
        if (isPerson(there)) {
            reason = QCoreApplication::translate("GameFile", "A mark stands on a person");
            return false;
        }
        if (step.marks.at(cell)) {
            reason = QCoreApplication::translate("GameFile", "Two marks stand in one cell");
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
                                       const Board& puzzleMirrors, QString& reason) {
    const bool composing = game.phase == Phase::Composing;
    BoardSnapshot step;
    if (composing) {
        if (object.contains(kMarks)) {
            reason = QCoreApplication::translate("GameFile", "A composition holds no marks");
            return std::nullopt;
        }
        if (!readMirrors(object.value(kMirrors), step, reason) ||
            !readReadouts(object.value(kMirrorReadouts), step, reason)) {
            return std::nullopt;
        }
    } else if (object.contains(kMirrors) || object.contains(kMirrorReadouts)) {
        reason =
            QCoreApplication::translate("GameFile", "Only a composition lists mirrors of its own");
        return std::nullopt;
    } else {
        step.board = puzzleMirrors;
    }
    if (!readPersons(object.value(kPersons), step, reason) ||
        !readMarks(object.value(kMarks), step, reason)) {
        return std::nullopt;
    }
    if (game.phase == Phase::Solved && differingViews(step.board, game.puzzle.views) != 0) {
        reason = QCoreApplication::translate("GameFile", "解かれた盤が問題の見え方と合いません");
        return std::nullopt;
    }
    return step;
}

// The steps of the undo or the redo list `member`; `stepReason` words the
// fault of one, "%1" its number from 1 and "%2" the fault.
std::optional<std::vector<BoardSnapshot>> readSteps(const QJsonObject& file, const char* member,
                                                    const QString& stepReason,
                                                    const SavedGame& game,
                                                    const Board& puzzleMirrors, QString& reason) {
    const QJsonValue list = file.value(member);
    if (list.isUndefined()) {
        return std::vector<BoardSnapshot>{};
    }
    if (!list.isArray()) {
        reason = malformed(member);
        return std::nullopt;
    }
    std::vector<BoardSnapshot> steps;
    for (const QJsonValue& value : list.toArray()) {
        QString fault = malformed(member);
        std::optional<BoardSnapshot> step;
        if (value.isObject()) {
            step = readBoard(value.toObject(), game, puzzleMirrors, fault);
        }
        if (!step) {
            reason = stepReason.arg(steps.size() + 1).arg(fault);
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

// The game `file` holds, or none with `reason` set.
std::optional<SavedGame> readGame(const QJsonObject& file, QString& reason) {
    if (file.value(kFormat).toString() != QLatin1String(kFormatName)) {
        reason = QCoreApplication::translate("GameFile", "Not a Sorarito game file");
        return std::nullopt;
    }
    const QJsonValue version = file.value(kVersionMember);
    if (version.isDouble() && version.toDouble() > kVersion) {
        reason = QCoreApplication::translate("GameFile", "Written by a newer version of the game");
        return std::nullopt;
    }
    if (wholeNumber(version, kVersion, kVersion) != kVersion) {
        reason =
            QCoreApplication::translate("GameFile", "No version of the game file this game knows");
        return std::nullopt;
    }
    SavedGame game;
    if (const std::optional<Phase> phase = phaseNamed(file.value(kState))) {
        game.phase = *phase;
    } else {
        reason = QCoreApplication::translate("GameFile",
                                             "The state is not playing, solved or composing");
        return std::nullopt;
    }
    const bool composing = game.phase == Phase::Composing;
    const QJsonValue id = file.value(kPuzzle);
    if (id.isUndefined() && !composing) {
        reason = QCoreApplication::translate("GameFile", "No puzzle ID");
        return std::nullopt;
    }
    if (!id.isUndefined()) {
        const std::optional<Puzzle> puzzle = puzzleFromId(id.toString().toStdString());
        if (!id.isString() || !puzzle) {
            reason = QCoreApplication::translate("GameFile", "A broken puzzle ID");
            return std::nullopt;
        }
        game.puzzle = *puzzle;
    }
    const std::optional<int> level = wholeNumber(file.value(kLevel), 0, kLevelCount - 1);
    if (!level) {
        reason = QCoreApplication::translate("GameFile", "The level is not 0, 1 or 2");
        return std::nullopt;
    }
    game.level = *level;
    const std::optional<int> seconds = wholeNumber(file.value(kSeconds), 0, kMostSeconds);
    if (!seconds) {
        reason = QCoreApplication::translate(
            "GameFile", "秒数が 0 から 2,147,483,647 までの整数ではありません");
        return std::nullopt;
    }
    game.seconds = *seconds;
    const QJsonValue hintUsed = file.value(kHintUsed);
    if (!hintUsed.isUndefined() && !hintUsed.isBool()) {
        reason = malformed(kHintUsed);
        return std::nullopt;
    }
    game.hintUsed = hintUsed.toBool();

    const Board puzzleMirrors = withoutPersons(game.puzzle.board);
    const std::optional<BoardSnapshot> board = readBoard(file, game, puzzleMirrors, reason);
    if (!board) {
        return std::nullopt;
    }
    game.board = board->board;
    game.marks = board->marks;
    game.mirrorReadouts = board->mirrorReadouts;
    auto undo = readSteps(file, kUndo, QCoreApplication::translate("GameFile", "Undo step %1: %2"),
                          game, puzzleMirrors, reason);
    if (!undo) {
        return std::nullopt;
    }
    auto redo = readSteps(file, kRedo, QCoreApplication::translate("GameFile", "Redo step %1: %2"),
                          game, puzzleMirrors, reason);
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
    if (error.error != QJsonParseError::NoError) {
        return {std::nullopt, QCoreApplication::translate("GameFile", "Not JSON: %1 at byte %2")
                                  .arg(error.errorString())
                                  .arg(error.offset)};
    }
    if (!document.isObject()) {
        return {std::nullopt, QCoreApplication::translate("GameFile", "Not a JSON object")};
    }
    GameFileRead read;
    read.game = readGame(document.object(), read.reason);
    return read;
}

}  // namespace sorarito
