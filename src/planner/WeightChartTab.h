#pragma once

#include "data/CalendarStore.h"

#include <QDate>
#include <QWidget>

class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QPushButton;

// The "&Visual Weight Analyzer" tab: the month's weights as a line, one point
// per weighed day, or a message when the month has fewer than two rows.
class WeightChartTab final : public QWidget {
    Q_OBJECT

public:
    explicit WeightChartTab(QWidget* parent = nullptr);

    // What the month's rows allow: no row, one row, or a chart.
    enum class Shown { NoRow, OneRow, Chart };

    static QString noRowMessage();
    static QString oneRowMessage();

    void setMonthLabels(const QDate& date);
    // Draws the month's rows, or shows the message their number calls for. A row
    // without a weight counts as a row but draws no point.
    Shown showRows(const QList<MonthWeight>& rows);

signals:
    // "<< &Previous Month" (-1) or "&Next Month  >>" (+1).
    void monthStepRequested(int months);

private:
    // The line and its two axes, once.
    void makeSeries();

    QChartView* m_view = nullptr;
    QChart* m_chart = nullptr;
    QLineSeries* m_series = nullptr;
    QLabel* m_footnote = nullptr;
    QLabel* m_month = nullptr;
    QLabel* m_year = nullptr;
    QLabel* m_message0 = nullptr;
    QLabel* m_message1 = nullptr;
};
