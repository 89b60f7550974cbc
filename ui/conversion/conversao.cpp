#include "ui/conversion/conversao.h"

#include "ui/main/form1.h"

Conversao::Conversao(Form1& main) : QWidget(nullptr, Qt::Tool)
{
    (void)main;
    setWindowTitle(QStringLiteral("Interest Rates by Period"));
}
