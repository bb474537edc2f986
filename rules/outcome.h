#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/board.h"

namespace sorarito {

// What the rules have to tell the player; the window words it.
enum class MessageKind {
    AnswerWrong,           // `number`: how many views differ
    Solved,                // `number`: the seconds that may enter the ranking
    ComposeStart,          // how to compose, on entering create mode
    ComposeMissingPerson,  // the finish is refused: a person is not on the board
    ComposeHandOver,       // the composition is handed over to be solved
    AnswerCount,           // `number`: how many answers the puzzle has, fewer than the limit
    ManyAnswers,           // `number`: the answer count's limit, which the puzzle reaches
    KeyList,               // what the keys do
    UnreadablePuzzle,      // a pasted text is no ID of a puzzle with an answer
    NotRanked,             // after Solved: a hint was used, so the time enters no ranking
    // The hints. Each names a `person` and the inner `cell` it frames, but
    // for HintAlreadySolved.
    HintNotThere,  // the placed `person` stands where no answer puts it
    // Each placed person agrees with an answer, but not all together:
    // `person` is the one placed last, unless those placed before it already
    // agree with no answer.
    HintIncompatible,
    // `person` stands in `cell` by `technique`, for what `viewingCells` show:
    // the first two the deduction read, none when it read no view.
    HintDeduction,
    // No technique places anyone, the puzzle having several answers: `person`
    // in `cell` gives one of those that keep the placed persons.
    HintOneOfSeveralAnswers,
    HintAlreadySolved,  // all five placed and every view agrees: check the answer
    // Whether to show an answer and end the game: asked with OK and Cancel,
    // Cancel the default.
    ShowAnswerQuestion,
    // Whether to stop composing and lose the composition: asked as the
    // question above.
    StopComposingQuestion,
};

struct GameMessage {
    MessageKind kind = MessageKind::AnswerWrong;
    int number = 0;
    // A technique's number (engine/techniques.h): a HintDeduction's, or with
    // an AnswerCount of one answer, the puzzle's rating (engine/difficulty.h);
    // 0 for none.
    int technique = 0;
    CellCode person = kEmpty;
    std::optional<Cell> cell{};
    std::vector<Cell> viewingCells{};

    friend bool operator==(const GameMessage&, const GameMessage&) = default;
};

// A puzzle solved: its level and the time that may enter the ranking.
struct Solve {
    int level = 0;
    std::int16_t seconds = 0;

    friend bool operator==(const Solve&, const Solve&) = default;
};

// What the window is asked to do once the command's messages are closed.
enum class Request {
    None,
    ShowResults,  // the results window, modal: with the solve's time if there is one
    ShowHelp,     // the help window, modeless
    Quit,         // ends the program
    // The composition's hand-over goes on with Game::handOverComposition(),
    // after the player has read that it is handed over.
    HandOverComposition,
    // The last message is a question with OK and Cancel: on OK the window
    // goes on with Game::showAnswer(), on Cancel with nothing.
    ShowAnswerOnOk,
    // As ShowAnswerOnOk, going on with Game::stopComposing().
    StopComposingOnOk,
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
