#pragma once

#include "calc/number_symbols.h"
#include "calc/schedule.h"

#include <QColor>
#include <QWidget>

#include <memory>

class QPainter;
class QPalette;

// A picture of a payment schedule: the balance over the periods above, and
// below it each period's payment (or deposit) split into interest and
// principal. Periods are gathered into bars a few pixels wide, so 12 periods
// and 100,000 read alike.
class ScheduleChart : public QWidget {
    Q_OBJECT
public:
    struct Colours {
        QColor background;
        QColor text;
        QColor grid;
        QColor balance;
        QColor interest;
        QColor principal;
    };

    explicit ScheduleChart(QWidget* parent = nullptr);

    void setSchedule(std::shared_ptr<const calc::Schedule> schedule, const calc::NumberSymbols& symbols);
    void clear();

    // How many bars the chart of `periods` periods draws across `width`
    // pixels: one per period while they fit, at most one per 3 pixels.
    static int barCount(int periods, double width);

    // The colours for a palette: its own text and ground, and series colours
    // that stand out on light and dark grounds alike.
    static Colours colours(const QPalette& palette);

    // Draws the chart of `schedule` into `area` of any paint device, the
    // screen or a PDF page.
    static void paint(QPainter& painter, const QRectF& area, const calc::Schedule& schedule,
                      const calc::NumberSymbols& symbols, const Colours& colours);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<const calc::Schedule> m_schedule;
    calc::NumberSymbols m_symbols;
};
