#pragma once

#include <string>

namespace sorarito {

enum class MessageIcon { Exclamation, Question };
enum class MessageButtons { Ok, OkCancelDefaultCancel };
enum class MessageAnswer { Ok, Cancel };

struct MessageBoxRequest {
    MessageIcon icon = MessageIcon::Exclamation;
    MessageButtons buttons = MessageButtons::Ok;
    std::string title;  // UTF-8
    std::string text;   // UTF-8; lines joined by "\r\n"

    friend bool operator==(const MessageBoxRequest&, const MessageBoxRequest&) = default;
};

// Shows a modal message box and returns once the player has closed it.
class MessageBoxes {
  public:
    virtual MessageAnswer show(const MessageBoxRequest& request) = 0;

  protected:
    ~MessageBoxes() = default;
};

}  // namespace sorarito
