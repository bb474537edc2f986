#pragma once

#include <QString>
#include <optional>

#include "window_common/message_box.h"

class QWidget;

namespace sorarito {

// The dialogs that choose a game file to open and a name to save a game
// under, in the parent's font. They start in the folder of the last file
// chosen in this run.
//
// Qt's file dialog would remember its folders in a settings file of its own
// (QtProject.conf), which it opens without checking what stands there and
// whose values it decodes as serialised data: while a dialog is open, Qt's
// settings are pointed at a place where no file can stand, so that the dialog
// reads and writes none.
class GameFileDialogs {
  public:
    GameFileDialogs(QWidget& parent, MessageBoxes& boxes);

    // The file to open, or none when the player cancels.
    std::optional<QString> chooseFileToOpen();
    // The file to save to, ".sorarito" added when the name lacks it. An
    // existing file is only given after the player agreed to replace it; a
    // refusal brings the dialog back.
    std::optional<QString> chooseFileToSave();

  private:
    std::optional<QString> choose(bool saving, const QString& proposed);

    QWidget& parent_;
    MessageBoxes& boxes_;
    QString folder_;
};

// The path of a file the dialog chose, as the file system spells it. Qt reads
// a file name whose bytes are not UTF-8 with replacement characters; each
// part of `chosen` that names nothing as it stands is looked up among its
// folder's entries, and the one entry that reads the same takes its place.
QString pathAsOnDisk(const QString& chosen);

}  // namespace sorarito
