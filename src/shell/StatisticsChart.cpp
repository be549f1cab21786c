// The statistics' chart.
#include "shell/StatisticsChart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <functional>

namespace quilterama {
namespace {

// Works out the chart's three series from the solve times and paints them on one scale. ChartOf
// cuts the times to the last few, and AveragesEnding lines the rolling averages up with them,
// index for index. The widget keeps the finished series and repaints from it, so painting computes
// no averages.
constexpr int kMargin = 8;
const QColor kTimesColour(128, 128, 128);
const QColor kAo5Colour(0, 0, 192);
const QColor kAo12Colour(192, 0, 0);

std::vector<std::optional<double>> AveragesEnding(std::span<const std::chrono::milliseconds> times,
                                                  int n, std::size_t first)
{
    std::vector<std::optional<double>> shown(times.size() - first);
    // With fewer than n times there is no average, and the list goes back at its full length with
    // nothing in it.
    if (int(times.size()) < n)
        return shown;
    const std::vector<MeanTime> averages = RollingAverages(times, n);
    // The average at k ends at times[k + n - 1].
    for (std::size_t i = first; i < times.size(); ++i) {
        // With n = 5 the first average belongs to times[4]: i = 4 reads averages[0], and i = 3 has
        // none. The test also keeps the unsigned index from wrapping below zero.
        if (i + 1 >= std::size_t(n))
            shown[i - first] = averages[i + 1 - n].count();
    }
    return shown;
}

// A line through the points that have a value, broken nowhere: the averages start late and then
// go on to the end.
QPainterPath LineOf(const std::vector<std::optional<double>> &values,
                    const std::function<QPointF(std::size_t, double)> &place)
{
    QPainterPath path;
    bool started = false;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!values[i])
            continue;
        const QPointF at = place(i, *values[i]);
        if (started)
            path.lineTo(at);
        else
            path.moveTo(at);
        started = true;
    }
    return path;
}

} // namespace

ChartSeries ChartOf(std::span<const std::chrono::milliseconds> times, int shown)
{
    // Of 250 times with 100 shown, first is 150; of 30 times, the smaller count is taken off and
    // first is 0.
    const std::size_t first = times.size() - std::min(times.size(), std::size_t(shown));
    ChartSeries series;
    for (std::size_t i = first; i < times.size(); ++i)
        series.times.push_back(double(times[i].count()));
    // The averages get the whole run of times, so the first point shown can already have one made
    // from solves before it.
    series.ao5 = AveragesEnding(times, 5, first);
    series.ao12 = AveragesEnding(times, 12, first);
    return series;
}

StatisticsChart::StatisticsChart(QWidget *parent)
    : QWidget(parent)
{
    // Qt no longer clears the background, so paintEvent has to fill the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void StatisticsChart::setSeries(ChartSeries series)
{
    m_series = std::move(series);
    update();
}

void StatisticsChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QRectF area = QRectF(rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.bottomLeft(), area.topLeft());
    // An empty chart is just its axes; max_element below must not be read from an empty list.
    if (m_series.times.empty())
        return;
    // At least 1 ms, so that times of zero do not divide by zero.
    const double longest = std::max(1.0, *std::ranges::max_element(m_series.times));
    // A hundred points span 99 steps; a single point divides by 1 and stands at the left edge.
    const double step = area.width() / double(std::max<std::size_t>(1, m_series.times.size() - 1));
    const auto place = [&](std::size_t i, double ms) {
        return QPointF(area.left() + double(i) * step,
                       area.bottom() - ms / longest * area.height());
    };
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kTimesColour, 1));
    painter.setBrush(kTimesColour);
    for (std::size_t i = 0; i < m_series.times.size(); ++i)
        painter.drawEllipse(place(i, m_series.times[i]), 2, 2);
    // Without this the averages' paths would be filled as areas in the grey of the points.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kAo5Colour, 2));
    painter.drawPath(LineOf(m_series.ao5, place));
    painter.setPen(QPen(kAo12Colour, 2));
    painter.drawPath(LineOf(m_series.ao12, place));
}

} // namespace quilterama
