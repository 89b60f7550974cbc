#include "ui/main/form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrin"));
    // The program ends when its last window closes, the conversion window
    // included; closing the main window only hides it.
    QApplication::setQuitOnLastWindowClosed(true);

    Form1 form;
    form.show();
    return app.exec();
}
