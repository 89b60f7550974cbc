#include "ui/main/rule_line.h"

#include <QPainter>

RuleLine::RuleLine(QPalette::ColorRole role, QWidget* parent) : QWidget(parent), m_role(role)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void RuleLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(m_role));
}
