#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About window: the program's name, the systems it runs on and its
// version, beside the program icon. Opened modal and without an owner by
// the main window's Help menu, created afresh each time. Its OK puts the
// main window back on top; closing it through the title bar does nothing
// more than close it.
class About : public QDialog {
    Q_OBJECT
public:
    // main: the window that OK makes topmost.
    explicit About(QWidget& main);

    QLabel* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Command1 = nullptr;

protected:
    // The window has neither a default (Enter) nor a cancel (Esc) button:
    // Esc never closes it, and Enter presses OK only when OK has the focus.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Command1_Click();
    void keepLightGround();

    QWidget& m_main;
};
