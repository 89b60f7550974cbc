// The yardstick of the start-up benchmark: the least a Qt 6 Widgets program
// does to show one window, sized like the main window of Tavrin (width and
// height in pixels as arguments), with nothing in it; or, with a third
// argument "text", with one line of text, so that the cost of loading and
// drawing a font shows apart from the rest.

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstdlib>
#include <cstring>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    const int width = argc > 2 ? std::atoi(argv[1]) : 426;
    const int height = argc > 2 ? std::atoi(argv[2]) : 282;
    window.setFixedSize(width, height);
    if (argc > 3 && std::strcmp(argv[3], "text") == 0) {
        auto* label = new QLabel(QStringLiteral("Present Value"), &window);
        label->move(16, 16);
    }
    window.show();
    return app.exec();
}
