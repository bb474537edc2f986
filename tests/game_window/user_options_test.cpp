// The settings file at the start of the game: whatever stands in its place,
// the game window starts at once with the default options. Each start runs in
// a child process of its own under a watchdog, so that a hang or an abort
// fails the test instead of stopping it.
#include "game_window/user_options.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <random>
#include <string>

#include "engine/random_source.h"
#include "game_window/game_window.h"
#include "rules/game_clock.h"
#include "tests/files/files_beside.h"
#include "tests/support/child_process.h"
#include "tests/support/process_limits.h"
#include "tests/support/read_only_place.h"

namespace sorarito {
namespace {

const std::string kTargetBytes = "[General]\nonlyPuzzlesWithOneAnswer=true\n";

std::string randomBytes(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(count, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random());
    }
    return bytes;
}

void writeFile(const QString& path, const std::string& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())),
              static_cast<qint64>(bytes.size()));
}

std::string readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// A configuration directory of its own, with the game's folder in it.
class Settings : public testing::Test {
  protected:
    QTemporaryDir home_;
    QString folder_ = QDir(home_.path()).filePath(QStringLiteral("sorarito"));
    QString file_ = QDir(folder_).filePath(QStringLiteral("sorarito.conf"));
    QString target_ = home_.filePath(QStringLiteral("target"));

    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(folder_));
        writeFile(target_, kTargetBytes);
    }

    // Starts the game window in a child process on the settings as they
    // stand and checks the one-answer option; `thenToggle` turns it on and off.
    void startTheGame(bool expectedOption, bool thenToggle = false) {
        startTheGameAnd([&](GameWindow& window) {
            auto* option = window.findChild<QAction*>(QStringLiteral("oneAnswerItem"));
            ASSERT_NE(option, nullptr);
            EXPECT_EQ(option->isChecked(), expectedOption);
            if (thenToggle) {
                option->trigger();
                option->trigger();
            }
        });
    }

    // Starts the game window so, and runs `use` on it.
    void startTheGameAnd(const std::function<void(GameWindow&)>& use) {
        inChildProcess([&] {
            const Watchdog watchdog(30);
            qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.path()));
            qputenv("XDG_DATA_HOME", QFile::encodeName(home_.filePath(QStringLiteral("data"))));
            // A screen on which the window fits at every size.
            const QString screens = home_.filePath(QStringLiteral("screens.json"));
            writeFile(screens,
                      R"({"screens": [{"name": "large", "width": 3840, "height": 2400}]})");
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens));
            int argc = 1;
            char name[] = "sorarito";
            char* argv[] = {name, nullptr};
            QApplication app(argc, argv);
            SteadyClock clock;
            StandardRandom random;
            GameWindow window(random, clock);
            window.show();
            use(window);
        });
    }
};

TEST_F(Settings, ReadsTheOptionAsQSettingsWroteIt) {
    writeFile(file_, kTargetBytes);
    startTheGame(true);
    writeFile(file_, "[General]\nonlyPuzzlesWithOneAnswer=false\n");
    startTheGame(false, true);
    EXPECT_EQ(readFile(file_), "[General]\nonlyPuzzlesWithOneAnswer=false\n");
}

// The window's size is kept as its percentage, written as text; any other
// text, even one close to a size, starts the window at 100 %.
TEST_F(Settings, StartsAtTheKeptSizeAndAtNoOther) {
    const struct {
        const char* value;
        int clientWidth;
    } sizes[] = {
        {"150", 660},   {"300", 1320},
        {"100", 440},   {"151", 440},
        {"150.0", 440}, {"0150", 440},
        {"1.5", 440},   {"@Variant(\\0\\0\\0\\x02\\0\\0\\0\\x96)", 440},
    };
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.value);
        writeFile(file_, std::string("[General]\nzoomPercent=") + size.value + "\n");
        startTheGameAnd([&size](GameWindow& window) {
            EXPECT_EQ(window.centralWidget()->width(), size.clientWidth);
        });
    }
}

TEST_F(Settings, KeepsANewSizeBesideTheOtherOptions) {
    writeFile(file_, kTargetBytes);
    startTheGameAnd([](GameWindow& window) {
        window.findChild<QAction*>(QStringLiteral("zoomInItem"))->trigger();
        window.findChild<QAction*>(QStringLiteral("zoomInItem"))->trigger();
    });
    EXPECT_EQ(readFile(file_), "[General]\nonlyPuzzlesWithOneAnswer=true\nzoomPercent=150\n");
    startTheGameAnd([](GameWindow& window) { EXPECT_EQ(window.centralWidget()->width(), 660); });
}

// A damaged or hostile regular file is only text: the option is off, and the
// next change writes a sound file.
TEST_F(Settings, ADamagedFileStartsWithTheDefaults) {
    const std::string variant =
        "onlyPuzzlesWithOneAnswer=@Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)";
    const struct {
        const char* what;
        std::string bytes;
    } files[] = {
        {"random bytes", randomBytes(4096, 1)},
        {"random bytes after the section", "[General]\n" + randomBytes(4096, 2)},
        {"a serialised value of 2 GiB", "[General]\n" + variant + "\n"},
        {"random serialised values", "[General]\nother=@Variant(" + randomBytes(200, 3) + ")\n" +
                                         "onlyPuzzlesWithOneAnswer=@Variant(\\0\\0\\0\\x7f" +
                                         randomBytes(50, 4) + ")\n"},
        {"a value of 20 MiB",
         "[General]\nonlyPuzzlesWithOneAnswer=" + std::string(20 << 20, 't') + "\n"},
        {"50 MiB", std::string(50 << 20, '\n') + kTargetBytes},
        {"a value that is almost true", "[General]\nonlyPuzzlesWithOneAnswer=trueish\n"},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.what);
        writeFile(file_, file.bytes);
        startTheGame(false, true);
        EXPECT_EQ(readFile(file_).substr(0, 10), "[General]\n");
        EXPECT_NE(readFile(file_).find("onlyPuzzlesWithOneAnswer=false\n"), std::string::npos);
    }
}

// Something other than a regular file is never opened: the start neither
// hangs on a FIFO nor reads or writes through a link.
TEST_F(Settings, SomethingElseThanAFileIsLeftAlone) {
    const struct {
        const char* what;
        std::function<bool(const QString& path)> make;
    } places[] = {
        {"a FIFO", [](const QString& p) { return mkfifo(QFile::encodeName(p), 0666) == 0; }},
        {"a directory", [](const QString& p) { return QDir().mkdir(p); }},
        {"a link to a file", [this](const QString& p) { return QFile::link(target_, p); }},
        {"a link to /dev/null", [](const QString& p) { return QFile::link("/dev/null", p); }},
        {"a dangling link",
         [this](const QString& p) { return QFile::link(home_.filePath("nowhere"), p); }},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.what);
        QFile::remove(file_);
        QDir(file_).removeRecursively();
        ASSERT_TRUE(place.make(file_));
        struct stat before {};
        ASSERT_EQ(lstat(QFile::encodeName(file_).constData(), &before), 0);
        startTheGame(false, true);
        struct stat after {};
        ASSERT_EQ(lstat(QFile::encodeName(file_).constData(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(readFile(target_), kTargetBytes);
        EXPECT_FALSE(QFile::exists(home_.filePath("nowhere")));
        EXPECT_EQ(QDir(folder_).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                          QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("sorarito.conf")});
    }
}

// A change of an option removes the old leftovers of interrupted saves of
// the settings and no file of the player's.
TEST_F(Settings, ASavedOptionLeavesThePlayersFilesBesideIt) {
    writeFile(file_, kTargetBytes);
    const FilesBeside beside(QFile::encodeName(file_).toStdString());
    UserOptions options(file_);
    options.setText("zoomPercent", "150");
    EXPECT_EQ(readFile(file_), kTargetBytes + "zoomPercent=150\n");
    beside.expectOnlyTheOldLeftoverRemoved();
}

// A setting that cannot be saved is logged; the game goes on.
TEST_F(Settings, LogsASettingThatCannotBeSaved) {
    inChildProcess([&] {
        makeReadOnly(folder_);
        if (testing::Test::IsSkipped()) {
            return;
        }
        static QStringList warnings;
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg) {
                warnings.append(text);
            }
        });
        UserOptions options(file_);
        options.setFlag("onlyPuzzlesWithOneAnswer", true);
        EXPECT_TRUE(options.flag("onlyPuzzlesWithOneAnswer", false));
        ASSERT_EQ(warnings.size(), 1);
        EXPECT_TRUE(warnings[0].startsWith("Could not save the options in " + file_ + ": "))
            << warnings[0].toStdString();
    });
    makeWritableAgain(folder_);
    EXPECT_FALSE(QFile::exists(file_));
}

}  // namespace
}  // namespace sorarito
