// Prints the translation the game would install for this process's language
// settings, from the directory given as the argument: nothing for Japanese.
#include <QLocale>
#include <cstdio>

#include "translations/user_language.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        return 2;
    }
    const QString file =
        sorarito::translationFor(QLocale::system().uiLanguages(), QString::fromLocal8Bit(argv[1]));
    std::fputs(file.toLocal8Bit().constData(), stdout);
    return 0;
}
