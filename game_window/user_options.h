#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "files/options_text.h"

namespace sorarito {

// The game's options in the settings file sorarito.conf of the user's
// configuration directory, an INI file as QSettings writes it. It is read and
// written here, not through QSettings: only a regular file is opened, so a
// FIFO or a link in its place neither hangs the start nor leads the writes
// elsewhere, and a value is only ever compared as text, so a damaged or
// hostile file cannot make a serialised value be decoded. A file that cannot
// be used leaves every option at its default.
class UserOptions {
  public:
    // Reads the options of the standard settings file.
    UserOptions();
    // Reads the options of the file at `path`. An empty path, as when there
    // is no configuration directory, leaves every option at its default and
    // is never written.
    explicit UserOptions(const QString& path);

    // "true" or "false" in the file; anything else reads as `defaultValue`.
    bool flag(std::string_view key, bool defaultValue) const;
    // Sets the option and writes the file at once; a failure is logged.
    void setFlag(std::string_view key, bool on);
    // The option's text as the file holds it, empty when it is missing: the
    // caller accepts only the texts it knows.
    std::string text(std::string_view key) const;
    // Sets the option to `text` and writes the file at once, as setFlag does.
    void setText(std::string_view key, std::string_view text);

  private:
    QString path_;
    OptionLines lines_;
    // Off when something other than a regular file stands at the path.
    bool writable_ = true;
};

}  // namespace sorarito
