// The yardstick of the start-up benchmark: the least a Qt 6 Widgets program
// does to show one window, sized like the main window of Tavrin (width and
// height in pixels as arguments), with nothing in it.

#include <QApplication>
#include <QWidget>

#include <cstdlib>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    const int width = argc > 2 ? std::atoi(argv[1]) : 426;
    const int height = argc > 2 ? std::atoi(argv[2]) : 285;
    window.setFixedSize(width, height);
    window.show();
    return app.exec();
}
