// The baseline of the start-up benchmark: the smallest Qt Widgets program that
// maps a window, one label with a Japanese text shown as the top-level window,
// without a layout, at the game window's size.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("ソラリト"));
    label.setWindowTitle(QStringLiteral("bare label"));
    label.resize(440, 370);
    label.show();
    return QApplication::exec();
}
