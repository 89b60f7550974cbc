#pragma once

#include <QMainWindow>

#include <cstdint>

class QLineEdit;

// The calculator's main window. (Skeleton: the layout, commands and
// calculation wiring are still to come.)
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // The interest rate per period in percent: set from Text5 by every
    // calculation and by a rate result, read and written by the rate
    // conversion window.
    double Taxa = 0.0;
    // Which quantity the last solve button asked for (1..6).
    std::int16_t ValOption = 0;

    QLineEdit* Text5 = nullptr;
};
