#include "ui/cash_flows/npv_chart.h"

#include "calc/number_text.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace {

// Points of the curve: enough for a smooth line at any window width,
// few enough that a register of 100,000 periods is drawn at once.
constexpr int kSamples = 161;

// The marks of the internal rates: a red that stands out from the curve on
// a light and on a dark background.
const QColor kMark(230, 60, 60);

// A step of 1, 2 or 5 times a power of ten that cuts `span` into about
// `parts` pieces.
double niceStep(double span, int parts)
{
    const double raw = span / parts;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0})
        if (m * power >= raw)
            return m * power;
    return 10 * power;
}

} // namespace

NpvChart::NpvChart(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("npvChart"));
    setAccessibleName(tr("Chart of the net present value against the rate"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize NpvChart::sizeHint() const
{
    return {360, 200};
}

QSize NpvChart::minimumSizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(QStringLiteral("-100 %")) * 5, metrics.height() * 6};
}

std::pair<double, double> NpvChart::rateRange(const std::vector<double>& rates)
{
    if (rates.empty())
        return {0.0, 20.0};
    const auto [lowest, highest] = std::minmax_element(rates.begin(), rates.end());
    const double lo = *lowest;
    const double hi = *highest;
    // Room on either side: a quarter of the span of the rates, and no less
    // than 5 points or a quarter of the largest rate, so that one rate, or
    // rates close together, still sit inside a readable stretch of curve.
    const double room = std::max({(hi - lo) / 4, 5.0, std::max(std::fabs(lo), std::fabs(hi)) / 4});
    double low = lo - room;
    // Near -100 % every value grows without bound: stop halfway between
    // -100 % and the lowest rate.
    if (low <= -100 + (lo + 100) / 2)
        low = -100 + (lo + 100) / 2;
    return {low, hi + room};
}

void NpvChart::setFlows(const std::vector<calc::Flow>& flows, const std::vector<calc::InternalRate>& rates,
                        std::optional<double> rateOfInterest, const calc::NumberSymbols& symbols)
{
    m_symbols = symbols;
    m_marked.clear();
    for (const calc::InternalRate& rate : rates)
        m_marked.push_back(rate.percent);
    std::vector<double> wanted = m_marked;
    if (rateOfInterest && *rateOfInterest > -100 && std::isfinite(*rateOfInterest))
        wanted.push_back(*rateOfInterest);
    std::tie(m_low, m_high) = rateRange(wanted);

    m_curve.clear();
    m_curve.reserve(kSamples);
    for (int i = 0; i < kSamples; ++i) {
        const double rate = m_low + (m_high - m_low) * i / (kSamples - 1);
        const calc::FlowValue value = calc::netPresentValue(flows, rate);
        if (value.status == calc::FlowValue::Status::Value)
            m_curve.emplace_back(rate, value.value);
    }
    update();
}

void NpvChart::clear()
{
    m_curve.clear();
    m_marked.clear();
    std::tie(m_low, m_high) = rateRange({});
    update();
}

void NpvChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.color(QPalette::Base));

    const QFontMetrics metrics(font());
    const int line = metrics.height();
    const QRectF plot = QRectF(rect()).adjusted(line, line, -line, -2.2 * line);
    if (plot.width() < 10 || plot.height() < 10)
        return;

    // The value axis: from the curve's lowest to its highest point, zero
    // always in view. The steep climb towards -100 % would flatten the rest
    // of the curve, so the axis stops at three times the value that nine
    // points in ten stay within.
    std::vector<double> sizes;
    for (const QPointF& p : m_curve)
        sizes.push_back(std::fabs(p.y()));
    double limit = 1;
    if (!sizes.empty()) {
        const auto ninth = sizes.begin() + static_cast<std::ptrdiff_t>(sizes.size() * 9 / 10);
        std::nth_element(sizes.begin(), ninth, sizes.end());
        limit = *ninth > 0 ? 3 * *ninth : 1;
    }
    double bottom = 0, top = 0;
    for (const QPointF& p : m_curve) {
        bottom = std::min(bottom, std::max(p.y(), -limit));
        top = std::max(top, std::min(p.y(), limit));
    }
    if (top - bottom <= 0) {
        top = 1;
        bottom = -1;
    }
    const double margin = (top - bottom) * 0.05;
    top += margin;
    bottom -= margin;

    const auto x = [&](double rate) { return plot.left() + (rate - m_low) / (m_high - m_low) * plot.width(); };
    const auto y = [&](double value) {
        return plot.top() + (top - std::clamp(value, bottom, top)) / (top - bottom) * plot.height();
    };

    const QColor text = colours.color(QPalette::Text);
    QColor grid = text;
    grid.setAlphaF(0.25);

    // Rate ticks along the zero line's axis at the bottom.
    painter.setPen(grid);
    const double step = niceStep(m_high - m_low, 5);
    painter.setPen(text);
    for (double tick = std::ceil(m_low / step) * step; tick <= m_high + step * 1e-9; tick += step) {
        const double px = x(tick);
        painter.setPen(grid);
        painter.drawLine(QPointF(px, plot.top()), QPointF(px, plot.bottom()));
        painter.setPen(text);
        const QString label =
            QString::fromStdString(calc::formatGeneral(std::fabs(tick) < step * 1e-9 ? 0.0 : tick, m_symbols)) +
            QStringLiteral(" %");
        const double w = metrics.horizontalAdvance(label);
        painter.drawText(QPointF(std::clamp(px - w / 2, 0.0, width() - w), plot.bottom() + line * 1.1), label);
    }
    const QString axis = tr("Rate per period");
    painter.drawText(QRectF(plot.left(), plot.bottom() + line * 1.2, plot.width(), line),
                     Qt::AlignHCenter | Qt::AlignTop, axis);
    painter.drawText(QRectF(plot.left() + 4, plot.top(), plot.width(), line), Qt::AlignLeft | Qt::AlignTop,
                     tr("Net present value"));

    painter.setPen(QPen(text, 1));
    painter.drawLine(QPointF(plot.left(), y(0)), QPointF(plot.right(), y(0)));

    if (!m_curve.empty()) {
        QPainterPath path;
        path.moveTo(x(m_curve.front().x()), y(m_curve.front().y()));
        for (std::size_t i = 1; i < m_curve.size(); ++i)
            path.lineTo(x(m_curve[i].x()), y(m_curve[i].y()));
        painter.setPen(QPen(colours.color(QPalette::Highlight), 2));
        painter.setClipRect(plot.adjusted(-1, -1, 1, 1));
        painter.drawPath(path);
        painter.setClipping(false);
    }

    painter.setPen(QPen(kMark, 2));
    painter.setBrush(Qt::NoBrush);
    for (const double rate : m_marked) {
        const QPointF centre(x(rate), y(0));
        painter.drawEllipse(centre, 4.5, 4.5);
        const QString label = QString::fromStdString(calc::formatCountOrRate(rate, m_symbols)) + QStringLiteral(" %");
        const double w = metrics.horizontalAdvance(label);
        painter.drawText(QPointF(std::clamp(centre.x() - w / 2, plot.left(), plot.right() - w), centre.y() - 8),
                         label);
    }
}
