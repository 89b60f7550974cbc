#include "ui/number_symbols_qt.h"

#include <QLocale>

calc::NumberSymbols systemNumberSymbols()
{
    const QLocale locale = QLocale::system();
    calc::NumberSymbols symbols;
    symbols.decimal = locale.decimalPoint().toStdString();
    symbols.grouping = locale.groupSeparator().toStdString();
    return symbols;
}
