// The chart of the statistics screen: the last times as a line of points, with the averages of 5
// and of 12 drawn over them, painted by the game itself.
#pragma once

#include "core/SolveStatistics.h"

#include <QWidget>

#include <chrono>
#include <optional>
#include <span>
#include <vector>

namespace quilterama {

// What the chart shows: the last counted times, oldest first, and at each the averages of 5 and
// 12 that end there, none where too few solves come before.
struct ChartSeries
{
    std::vector<double> times; // milliseconds
    std::vector<std::optional<double>> ao5;
    std::vector<std::optional<double>> ao12;
};

// The chart of the last `shown` counted times of all of them.
ChartSeries ChartOf(std::span<const std::chrono::milliseconds> times, int shown);

class StatisticsChart : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kShownSolves = 100;

    explicit StatisticsChart(QWidget *parent);

    void setSeries(ChartSeries series);
    const ChartSeries &series() const { return m_series; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ChartSeries m_series;
};

} // namespace quilterama
