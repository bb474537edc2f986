#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/board.h"
#include "engine/difficulty.h"
#include "engine/techniques.h"

namespace sorarito {

// What the rules have to tell the player, one type per message; the window
// words it.

// A message that tells nothing beyond its kind.
struct PlainMessage {
    friend bool operator==(const PlainMessage&, const PlainMessage&) = default;
};

struct AnswerWrong {
    int differingViews = 0;
    friend bool operator==(const AnswerWrong&, const AnswerWrong&) = default;
};
struct Solved {
    std::int16_t seconds = 0;  // those that may enter the ranking
    friend bool operator==(const Solved&, const Solved&) = default;
};
// How to compose, on entering create mode.
struct ComposeStart : PlainMessage {};
// The finish is refused: a person is not on the board.
struct ComposeMissingPerson : PlainMessage {};
// The composition is handed over to be solved.
struct ComposeHandOver : PlainMessage {};
// How many answers the puzzle has, fewer than the answer count's limit; with
// one answer, how much work its logic solve is.
struct AnswerCount {
    int answers = 0;
    std::optional<Difficulty> difficulty{};
    friend bool operator==(const AnswerCount&, const AnswerCount&) = default;
};
// The puzzle has at least `limit` answers, the answer count's limit.
struct ManyAnswers {
    int limit = 0;
    friend bool operator==(const ManyAnswers&, const ManyAnswers&) = default;
};
// A pasted text is no ID of a puzzle with an answer.
struct UnreadablePuzzle : PlainMessage {};
// After Solved: a hint was used, so the time enters no ranking.
struct NotRanked : PlainMessage {};

// A hint about `person`, naming the inner `cell` it frames.
struct PersonHint {
    CellCode person = kEmpty;
    Cell cell{};
    friend bool operator==(const PersonHint&, const PersonHint&) = default;
};
// The placed person stands where no answer puts it.
struct HintNotThere : PersonHint {};
// Each placed person agrees with an answer, but not all together: the person
// is the one placed last, unless those placed before it already agree with no
// answer.
struct HintIncompatible : PersonHint {};
// The placements agree with an answer but the player's "nobody here" marks
// with none: the marked `cell` holds `person` in an answer that keeps the
// placements.
struct HintWrongMark : PersonHint {};
// The hint ladder's first rung: the next deduction's technique and the
// viewing cells it reads; the person it is about, to name when it reads no
// view.
struct HintWhereToLook {
    Technique technique = Technique::kNobodySeen;
    std::vector<Cell> viewingCells{};
    CellCode person = kEmpty;
    friend bool operator==(const HintWhereToLook&, const HintWhereToLook&) = default;
};
// The second rung: what the deduction finds. `person` is the one it is
// about (for technique 1, nobody); `cells` are those it concludes hold
// nobody, or the one that holds the person, or those the person cannot
// stand in.
struct HintWhatFollows {
    Technique technique = Technique::kNobodySeen;
    std::vector<Cell> viewingCells{};
    CellCode person = kEmpty;
    std::vector<Cell> cells{};
    friend bool operator==(const HintWhatFollows&, const HintWhatFollows&) = default;
};
// The third rung of a deduction that places a person: where it stands, for
// the player to place.
struct HintPlacement : PersonHint {};
// The third rung of a deduction that finds cells holding nobody: whether to
// mark them, asked with OK and Cancel, Cancel the default.
struct HintMarkQuestion : PlainMessage {};
// No technique places anyone, the puzzle having several answers: the person
// in the cell gives one of those that keep the placed persons.
struct HintOneOfSeveralAnswers : PersonHint {};
// All five placed and every view agrees: check the answer.
struct HintAlreadySolved : PlainMessage {};

// Whether to show an answer and end the game: asked with OK and Cancel,
// Cancel the default.
struct ShowAnswerQuestion : PlainMessage {};
// Whether to stop composing and lose the composition: asked as the question
// above.
struct StopComposingQuestion : PlainMessage {};

using GameMessage =
    std::variant<AnswerWrong, Solved, ComposeStart, ComposeMissingPerson, ComposeHandOver,
                 AnswerCount, ManyAnswers, UnreadablePuzzle, NotRanked, HintNotThere,
                 HintIncompatible, HintWrongMark, HintWhereToLook, HintWhatFollows, HintPlacement,
                 HintMarkQuestion, HintOneOfSeveralAnswers, HintAlreadySolved, ShowAnswerQuestion,
                 StopComposingQuestion>;

// A puzzle solved: its level and the time that may enter the ranking.
struct Solve {
    int level = 0;
    std::int16_t seconds = 0;

    friend bool operator==(const Solve&, const Solve&) = default;
};

// What the window is asked to do once the command's messages are closed.
enum class Request {
    None,
    // After a solve that may enter the ranking: the results window, modal,
    // with the solve's time.
    ShowResults,
    // The composition's hand-over goes on with Game::handOverComposition(),
    // after the player has read that it is handed over.
    HandOverComposition,
    // The last message is a question with OK and Cancel: on OK the window
    // goes on with Game::showAnswer(), on Cancel with nothing.
    ShowAnswerOnOk,
    // As ShowAnswerOnOk, going on with Game::stopComposing().
    StopComposingOnOk,
    // As ShowAnswerOnOk, going on with Game::markHintCells().
    MarkHintCellsOnOk,
};

// What a command did beyond changing the game's state. The window shows the
// new state first, then presents the outcome in this order: the clipboard,
// each message as a modal box, the request. No command of the rules is
// running meanwhile.
struct Outcome {
    std::optional<std::string> clipboardText;  // UTF-8
    std::vector<GameMessage> messages;
    std::optional<Solve> solve;
    Request request = Request::None;
    // A new puzzle of the chosen level is on the board.
    bool puzzleStarted = false;

    friend bool operator==(const Outcome&, const Outcome&) = default;
};

// An outcome of one message and then `request`.
inline Outcome told(const GameMessage& message, Request request = Request::None) {
    Outcome outcome;
    outcome.messages.push_back(message);
    outcome.request = request;
    return outcome;
}

inline Outcome requested(Request request) {
    Outcome outcome;
    outcome.request = request;
    return outcome;
}

inline Outcome copied(std::string text) {
    Outcome outcome;
    outcome.clipboardText = std::move(text);
    return outcome;
}

}  // namespace sorarito
