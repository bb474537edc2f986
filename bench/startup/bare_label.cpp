// The baseline of the start-up benchmark: the smallest Qt Widgets program
// that maps a window, one label in it.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("minimal");
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel("minimal Qt Widgets window"));
    window.show();
    return app.exec();
}
