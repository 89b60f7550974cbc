#include "ui/main/form1.h"

#include <QLineEdit>

Form1::Form1(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Tavrin - Financial Calculator"));
    Text5 = new QLineEdit(this);
}

Form1::~Form1() = default;
