#pragma once

#include <QPalette>
#include <QWidget>

// A line drawn in one colour of the window system's palette: one of the
// two lines of the rule under a menu bar.
class RuleLine : public QWidget {
    Q_OBJECT
public:
    RuleLine(QPalette::ColorRole role, QWidget* parent = nullptr);

    QPalette::ColorRole colorRole() const { return m_role; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPalette::ColorRole m_role;
};
