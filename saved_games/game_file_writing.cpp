// The text of a game file: one member a line, one step a line.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <span>
#include <vector>

#include "engine/puzzle_id.h"
#include "saved_games/game_file_text.h"
#include "saved_games/game_file_words.h"

namespace sorarito {
namespace {

using namespace game_file;

const std::string kMemberIndent(4, ' ');
const std::string kStepIndent(8, ' ');

QJsonArray cellArray(Cell cell) {
    return {cell.x, cell.y};
}

QJsonObject personsOf(const Board& board) {
    QJsonObject persons;
    const auto places = personPlaces(board);
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (places[i]) {
            persons[kPersonNames[i]] = cellArray(*places[i]);
        }
    }
    return persons;
}

QJsonArray marksOf(const CellMarks& marks) {
    QJsonArray marked;
    for (int index = 0; index < kCellCount; ++index) {
        if (marks.at(cellAt(index))) {
            marked.append(cellArray(cellAt(index)));
        }
    }
    return marked;
}

QJsonArray mirrorsOf(const Board& board) {
    QJsonArray mirrors;
    for (int index = 0; index < kCellCount; ++index) {
        const Cell cell = cellAt(index);
        const CellCode code = board.at(cell);
        if (isMirror(code)) {
            mirrors.append(
                QJsonArray{cell.x, cell.y, kMirrorSymbols[code == kSlashMirror ? 0 : 1]});
        }
    }
    return mirrors;
}

QJsonObject readoutsOf(const std::array<std::optional<Cell>, 2>& readouts) {
    QJsonObject object;
    for (std::size_t i = 0; i < readouts.size(); ++i) {
        if (readouts[i]) {
            object[kMirrorSymbols[i]] = cellArray(*readouts[i]);
        }
    }
    return object;
}

template <typename Json>
std::string compact(const Json& value) {
    return QJsonDocument(value).toJson(QJsonDocument::Compact).toStdString();
}

std::string quoted(const std::string& text) {
    return '"' + text + '"';  // only the file's own words and a puzzle ID, nothing to escape
}

// A step of the undo or redo list: in play the persons and any marks, while
// composing the mirrors and the readouts too.
std::string stepText(const BoardSnapshot& step, bool composing) {
    QJsonObject object{{kPersons, personsOf(step.board)}};
    if (const QJsonArray marks = marksOf(step.marks); !marks.isEmpty()) {
        object[kMarks] = marks;
    }
    if (composing) {
        object[kMirrors] = mirrorsOf(step.board);
        object[kMirrorReadouts] = readoutsOf(step.mirrorReadouts);
    }
    return compact(object);
}

std::vector<std::string> stepTexts(const std::vector<BoardSnapshot>& steps, bool composing) {
    std::vector<std::string> texts;
    texts.reserve(steps.size());
    for (const BoardSnapshot& step : steps) {
        texts.push_back(stepText(step, composing));
    }
    return texts;
}

std::string listText(std::span<const std::string> steps) {
    if (steps.empty()) {
        return "[]";
    }
    std::string text = "[";
    for (const std::string& step : steps) {
        text += (&step == steps.data() ? "\n" : ",\n") + kStepIndent + step;
    }
    return text + '\n' + kMemberIndent + ']';
}

// Leaves out the first steps of `steps` until `excess` bytes are gone or no
// step is left. A step left out takes its line with it: its indent, a comma
// and a line break besides its own text (and the list's last one the line
// break before "]" too).
void leaveOutFirstSteps(std::span<const std::string>& steps, std::int64_t& excess) {
    while (excess > 0 && !steps.empty()) {
        excess -= static_cast<std::int64_t>(kStepIndent.size() + 2 + steps.front().size());
        steps = steps.subspan(1);
    }
}

std::string stateName(Phase phase) {
    for (const StateName& state : kStateNames) {
        if (state.phase == phase) {
            return state.name;
        }
    }
    return kStateNames[0].name;  // Idle is never kept
}

}  // namespace

std::string gameFileText(const SavedGame& game) {
    const bool composing = game.phase == Phase::Composing;
    std::vector<std::pair<const char*, std::string>> members = {
        {kFormat, quoted(kFormatName)},
        {kVersionMember, std::to_string(kVersion)},
        {kState, quoted(stateName(game.phase))},
    };
    // A composition made before any puzzle has none to name.
    if (!composing || game.puzzle != Puzzle{}) {
        members.emplace_back(kPuzzle, quoted(puzzleId(game.puzzle)));
    }
    members.emplace_back(kLevel, std::to_string(game.level));
    members.emplace_back(kSeconds,
                         std::to_string(std::clamp<std::int32_t>(game.seconds, 0, kMostSeconds)));
    members.emplace_back(kHintUsed, game.hintUsed ? "true" : "false");
    members.emplace_back(kPersons, compact(personsOf(game.board)));
    if (const QJsonArray marks = marksOf(game.marks); !marks.isEmpty()) {
        members.emplace_back(kMarks, compact(marks));
    }
    if (composing) {
        members.emplace_back(kMirrors, compact(mirrorsOf(game.board)));
        members.emplace_back(kMirrorReadouts, compact(readoutsOf(game.mirrorReadouts)));
    }
    const std::vector<std::string> undo = stepTexts(game.history.undoable, composing);
    const std::vector<std::string> redo = stepTexts(game.history.redoable, composing);

    const auto text = [&members](std::span<const std::string> undoSteps,
                                 std::span<const std::string> redoSteps) {
        std::string file = "{\n";
        for (const auto& [name, value] : members) {
            file += kMemberIndent + quoted(name) + ": " + value + ",\n";
        }
        file += kMemberIndent + quoted(kUndo) + ": " + listText(undoSteps) + ",\n";
        file += kMemberIndent + quoted(kRedo) + ": " + listText(redoSteps) + "\n}\n";
        return file;
    };
    std::span<const std::string> undoKept = undo;
    std::span<const std::string> redoKept = redo;
    const std::string whole = text(undoKept, redoKept);
    std::int64_t excess =
        static_cast<std::int64_t>(whole.size()) - static_cast<std::int64_t>(kGameFileBytes);
    if (excess <= 0) {
        return whole;
    }
    // The oldest undo steps go first, then the redo steps farthest from the board.
    leaveOutFirstSteps(undoKept, excess);
    leaveOutFirstSteps(redoKept, excess);
    return text(undoKept, redoKept);
}

}  // namespace sorarito
