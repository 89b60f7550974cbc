#include "ui/schedule/schedule_chart.h"

#include "calc/schedule_text.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include <algorithm>
#include <vector>

namespace {

QString translated(const calc::Message& message)
{
    return QCoreApplication::translate(message.context, message.source);
}

// Periods gathered into one bar: the average payment parts of its periods,
// so that bars of more periods are no taller, and the balance at its end.
struct Bar {
    double interest = 0;
    double principal = 0;
    double balance = 0;
};

std::vector<Bar> gatherBars(const calc::Schedule& schedule, int count)
{
    std::vector<Bar> bars(static_cast<std::size_t>(count));
    const std::size_t rows = schedule.rowCount();
    for (std::size_t b = 0; b < bars.size(); ++b) {
        const std::size_t first = b * rows / bars.size();
        const std::size_t end = (b + 1) * rows / bars.size();
        double interest = 0, principal = 0;
        for (std::size_t r = first; r < end; ++r) {
            const calc::ScheduleRow& row = schedule.row(r);
            interest += static_cast<double>(row.interest);
            // A loan's payment is interest and principal; a deposit adds to
            // the balance as principal does to a debt's repayment.
            principal += static_cast<double>(schedule.kind == calc::ScheduleKind::Loan ? row.principal : row.payment);
        }
        const double n = static_cast<double>(std::max<std::size_t>(end - first, 1));
        bars[b].interest = interest / n;
        bars[b].principal = principal / n;
        bars[b].balance = static_cast<double>(schedule.row(end > 0 ? end - 1 : 0).balance);
    }
    return bars;
}

} // namespace

ScheduleChart::ScheduleChart(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("scheduleChart"));
    setAccessibleName(tr("Chart of the balance and the payments"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ScheduleChart::setSchedule(std::shared_ptr<const calc::Schedule> schedule, const calc::NumberSymbols& symbols)
{
    m_schedule = (schedule && schedule->listed() && schedule->rowCount() > 0) ? std::move(schedule) : nullptr;
    m_symbols = symbols;
    update();
}

void ScheduleChart::clear()
{
    m_schedule.reset();
    update();
}

int ScheduleChart::barCount(int periods, double width)
{
    if (periods <= 0)
        return 0;
    return std::clamp(static_cast<int>(width / 3.0), 1, periods);
}

ScheduleChart::Colours ScheduleChart::colours(const QPalette& palette)
{
    Colours c;
    c.background = palette.color(QPalette::Base);
    c.text = palette.color(QPalette::Text);
    QColor grid = c.text;
    grid.setAlphaF(0.35f);
    c.grid = grid;
    // Mid-light hues: each keeps a contrast of at least 2.5:1 on white and on
    // a near-black ground.
    c.balance = QColor(0, 128, 200);
    c.interest = QColor(230, 110, 20);
    c.principal = QColor(60, 160, 70);
    return c;
}

QSize ScheduleChart::sizeHint() const
{
    return QSize(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 60, fontMetrics().height() * 12);
}

QSize ScheduleChart::minimumSizeHint() const
{
    return QSize(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 30, fontMetrics().height() * 8);
}

void ScheduleChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const Colours c = colours(palette());
    painter.fillRect(rect(), c.background);
    if (!m_schedule)
        return;
    paint(painter, QRectF(rect()), *m_schedule, m_symbols, c);
}

void ScheduleChart::paint(QPainter& painter, const QRectF& area, const calc::Schedule& schedule,
                          const calc::NumberSymbols& symbols, const Colours& c)
{
    if (!schedule.listed() || schedule.rowCount() == 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double line = metrics.height();
    const double pad = line * 0.5;

    // The legend on top: a swatch and a name for each series.
    const bool loan = schedule.kind == calc::ScheduleKind::Loan;
    const bool deposits = schedule.kind == calc::ScheduleKind::SavingsPlan;
    struct Entry {
        QColor colour;
        QString name;
    };
    std::vector<Entry> legend{{c.balance, translated(calc::scheduleColumnTitle(calc::ScheduleColumn::Balance))},
                              {c.interest, translated(calc::scheduleColumnTitle(calc::ScheduleColumn::Interest))}};
    if (loan)
        legend.push_back({c.principal, translated(calc::scheduleColumnTitle(calc::ScheduleColumn::Principal))});
    else if (deposits)
        legend.push_back({c.principal, translated(calc::scheduleColumnTitle(calc::ScheduleColumn::Deposit))});
    double x = area.left() + pad;
    const double legendTop = area.top() + pad * 0.5;
    for (const Entry& entry : legend) {
        painter.fillRect(QRectF(x, legendTop + line * 0.25, line * 0.5 * 2, line * 0.5), entry.colour);
        x += line * 1.3;
        painter.setPen(c.text);
        painter.drawText(QPointF(x, legendTop + metrics.ascent()), entry.name);
        x += metrics.horizontalAdvance(entry.name) + line;
    }

    // The axes' labels: the largest balance and the largest bar, then the
    // first and last period along the bottom.
    const int periods = static_cast<int>(schedule.rowCount());
    std::int64_t maxBalance = schedule.startingBalance;
    for (std::size_t r = 0; r < schedule.rowCount(); ++r)
        maxBalance = std::max(maxBalance, schedule.row(r).balance);
    const QString balanceLabel = QString::fromStdString(calc::formatCents(maxBalance, symbols));

    const double plotTop = legendTop + line * 1.5;
    const double plotBottom = area.bottom() - pad - line;
    const double labelWidth = metrics.horizontalAdvance(balanceLabel) + pad;
    const QRectF plot(area.left() + pad + labelWidth, plotTop, area.width() - 2 * pad - labelWidth,
                      std::max(plotBottom - plotTop, line));
    if (plot.width() < 4) {
        painter.restore();
        return;
    }

    // The balance in the upper three fifths, the bars in the lower two.
    const double split = plot.top() + plot.height() * 0.6;
    const QRectF balanceArea(plot.left(), plot.top(), plot.width(), split - plot.top() - pad * 0.5);
    const QRectF barArea(plot.left(), split + pad * 0.5, plot.width(), plot.bottom() - split - pad * 0.5);

    const std::vector<Bar> bars = gatherBars(schedule, barCount(periods, plot.width()));
    double maxBar = 0;
    for (const Bar& bar : bars)
        maxBar = std::max(maxBar, bar.interest + bar.principal);
    const QString barLabel = QString::fromStdString(calc::formatCents(static_cast<std::int64_t>(maxBar), symbols));

    painter.setPen(QPen(c.grid, 0));
    painter.drawLine(QPointF(plot.left(), balanceArea.bottom()), QPointF(plot.right(), balanceArea.bottom()));
    painter.drawLine(QPointF(plot.left(), barArea.bottom()), QPointF(plot.right(), barArea.bottom()));
    painter.drawLine(QPointF(plot.left(), plot.top()), QPointF(plot.left(), plot.bottom()));

    painter.setPen(c.text);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    painter.drawText(QRectF(area.left(), balanceArea.top() - line * 0.5, labelWidth + pad * 0.5, line), right,
                     balanceLabel);
    painter.drawText(QRectF(area.left(), barArea.top() - line * 0.5, labelWidth + pad * 0.5, line), right, barLabel);
    painter.drawText(QRectF(plot.left(), plot.bottom() + 2, plot.width(), line), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("1"));
    painter.drawText(QRectF(plot.left(), plot.bottom() + 2, plot.width(), line), Qt::AlignRight | Qt::AlignTop,
                     QString::number(periods));

    const double step = barArea.width() / static_cast<double>(bars.size());
    // Bars keep a gap while they are wide; narrow ones touch.
    const double barWidth = step >= 4 ? step * 0.8 : step;
    if (maxBar > 0) {
        const double scale = barArea.height() / maxBar;
        for (std::size_t b = 0; b < bars.size(); ++b) {
            const double left = barArea.left() + step * static_cast<double>(b) + (step - barWidth) / 2;
            const double interest = bars[b].interest * scale;
            const double principal = bars[b].principal * scale;
            painter.fillRect(QRectF(left, barArea.bottom() - principal, barWidth, principal), c.principal);
            painter.fillRect(QRectF(left, barArea.bottom() - principal - interest, barWidth, interest), c.interest);
        }
    }

    if (maxBalance > 0) {
        const double scale = balanceArea.height() / static_cast<double>(maxBalance);
        QPainterPath path;
        path.moveTo(balanceArea.left(), balanceArea.bottom() - static_cast<double>(schedule.startingBalance) * scale);
        for (std::size_t b = 0; b < bars.size(); ++b)
            path.lineTo(balanceArea.left() + step * static_cast<double>(b + 1),
                        balanceArea.bottom() - bars[b].balance * scale);
        painter.setPen(QPen(c.balance, std::max(2.0, line / 8)));
        painter.drawPath(path);
    }
    painter.restore();
}
