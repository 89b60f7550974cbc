#include "ui/controls.h"
#include "ui/main/form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrin"));
    // The program ends when its last window closes, the conversion window
    // included; closing the main window only hides it.
    QApplication::setQuitOnLastWindowClosed(true);
    // Every window, menu and message box in the one font of the controls:
    // the program then loads a single font at start.
    QApplication::setFont(controlFont());

    Form1 form;
    form.show();
    return app.exec();
}
