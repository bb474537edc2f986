#include "game_window/game_file_dialogs.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <string>
#include <vector>

#include "files/regular_file.h"
#include "game_window/game_texts.h"
#include "local_paths/local_path.h"
#include "saved_games/game_file_suffix.h"

namespace sorarito {
namespace {

// While it lives, the user's settings files of Qt's own format are looked
// for under a device, which is no folder: nothing can be read from it or made
// in it, and opening it never waits.
class QtUserSettingsNowhere {
  public:
    QtUserSettingsNowhere() { setPath(QStringLiteral("/dev/null/no-settings")); }
    ~QtUserSettingsNowhere() {
        setPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    QtUserSettingsNowhere(const QtUserSettingsNowhere&) = delete;
    QtUserSettingsNowhere& operator=(const QtUserSettingsNowhere&) = delete;

  private:
    static void setPath(const QString& path) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path);
    }
};

bool exists(const std::string& path) {
    return standingAt(path) != PathStanding::Missing;
}

// The entry of `folder` that Qt reads as `name`, when exactly one does.
std::optional<std::string> entryReadAs(const std::string& folder, const QString& name) {
    DIR* listing = ::opendir(folder.empty() ? "." : folder.c_str());
    if (listing == nullptr) {
        return std::nullopt;
    }
    std::vector<std::string> matches;
    while (const dirent* entry = ::readdir(listing)) {
        if (QString::fromUtf8(entry->d_name) == name) {
            matches.emplace_back(entry->d_name);
        }
    }
    ::closedir(listing);
    if (matches.size() != 1) {
        return std::nullopt;
    }
    return matches.front();
}

}  // namespace

QString pathAsOnDisk(const QString& chosen) {
    if (exists(localPath(chosen)) || !chosen.contains(QChar::ReplacementCharacter)) {
        return chosen;
    }
    std::string path;
    const QStringList parts = chosen.split(QLatin1Char('/'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        std::string next = path + localPath(part);
        if (!exists(next) && part.contains(QChar::ReplacementCharacter)) {
            if (const std::optional<std::string> entry = entryReadAs(path, part)) {
                next = path + *entry;
            }
        }
        path = i + 1 < parts.size() ? next + '/' : next;
    }
    return pathFromLocal(path);
}

GameFileDialogs::GameFileDialogs(QWidget& parent, MessageBoxes& boxes)
    : parent_(parent), boxes_(boxes) {}

std::optional<QString> GameFileDialogs::chooseFileToOpen() {
    return choose(false, QString());
}

std::optional<QString> GameFileDialogs::chooseFileToSave() {
    QString proposed;
    for (;;) {
        const std::optional<QString> path = choose(true, proposed);
        if (!path || !exists(localPath(*path)) ||
            boxes_.show(replaceFileQuestion(*path)) == MessageAnswer::Ok) {
            return path;
        }
        proposed = *path;
    }
}

std::optional<QString> GameFileDialogs::choose(bool saving, const QString& proposed) {
    // The dialog reads its settings when it is made and writes them when it
    // goes.
    const QtUserSettingsNowhere settingsNowhere;
    QFileDialog dialog(&parent_, saving ? saveDialogTitle() : openDialogTitle(), folder_,
                       gameFileFilter());
    // Qt's own dialog is a window of its own, which takes no font from the
    // game window; the desktop's draws its texts as the desktop does.
    dialog.setFont(parent_.font());
    if (saving) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(QString::fromLatin1(kGameFileSuffix));
        // The dialog's own question would come before the suffix is added,
        // and in Qt's words: chooseFileToSave asks itself.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (!proposed.isEmpty()) {
            dialog.selectFile(proposed);
        }
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    QString path = pathAsOnDisk(dialog.selectedFiles().constFirst());
    // A name the player typed without the suffix gets it, whatever the
    // dialog (the desktop's own, perhaps) did with the default suffix.
    if (saving && !path.endsWith(QLatin1Char('.') + QLatin1String(kGameFileSuffix))) {
        path += QLatin1Char('.') + QLatin1String(kGameFileSuffix);
    }
    folder_ = QFileInfo(path).path();
    return path;
}

}  // namespace sorarito
