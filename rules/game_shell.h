#pragma once

#include <string>

namespace sorarito {

// What the rules have to tell the player; the window words it.
enum class MessageKind {
    AnswerWrong,           // `number`: how many views differ
    Solved,                // `number`: the seconds handed to the results window
    ComposeStart,          // how to compose, on entering create mode
    ComposeMissingPerson,  // the finish is refused: a person is not on the board
    ComposeHandOver,       // the composition is handed over to be solved
    AnswerCount,           // `number`: how many answers the puzzle has, fewer than the limit
    ManyAnswers,           // `number`: the answer count's limit, which the puzzle reaches
    KeyList,               // what the keys do
    UnreadablePuzzle,      // a pasted text is no ID of a puzzle with an answer
};

struct GameMessage {
    MessageKind kind = MessageKind::AnswerWrong;
    int number = 0;

    friend bool operator==(const GameMessage&, const GameMessage&) = default;
};

// What the rules ask of the game window beyond showing its screen. Every call
// returns once the player has dealt with it.
class GameShell {
  public:
    virtual void tell(const GameMessage& message) = 0;   // a modal message box
    virtual void showResults() = 0;                      // the results window, modal
    virtual void showHelp() = 0;                         // the help window, modeless
    virtual void quit() = 0;                             // ends the program at once
    virtual void copyText(const std::string& text) = 0;  // onto the system clipboard

  protected:
    ~GameShell() = default;
};

}  // namespace sorarito
