#pragma once

#include <QFont>
#include <QRect>
#include <QtGlobal>

// Window layouts are drawn in twips, 1/1440 inch: 15 twips to a pixel at
// 96 dots per inch. Each edge is rounded to the nearest whole pixel on its
// own, so that controls that share an edge in twips share it in pixels.
inline QRect twipsRect(int left, int top, int width, int height)
{
    const int x = qRound(left / 15.0);
    const int y = qRound(top / 15.0);
    const int right = qRound((left + width) / 15.0);
    const int bottom = qRound((top + height) / 15.0);
    return QRect(x, y, right - x, bottom - y);
}

// The font of every control. The layouts were drawn for a narrow 8-point
// bitmap font; an Arial-metric sans serif at 8.25 points has nearly its
// widths, where wider common sans fonts would clip captions.
inline QFont controlFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}
