/*
 * Builds the monthly weight page and switches it between a line chart and one of two messages. The
 * constructor lays out the month heading with its step buttons, an empty chart view, a footnote
 * and both messages, and starts with only the no-row message showing. The buttons only emit
 * monthStepRequested, so the month change itself is left to whoever listens. showRows picks what
 * the page shows from the row count, and makeSeries adds the line and its two axes the first time
 * a chart is drawn, so later calls only replace points, date labels and the weight range.
 */
#include "planner/WeightChartTab.h"

#include "app/ActivationFilter.h"
#include "core/DayText.h"
#include "core/TextRules.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

WeightChartTab::WeightChartTab(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WeightChartTab"));
    auto* layout = new QVBoxLayout(this);

    auto* heading = new QHBoxLayout;
    m_month = new QLabel(this);
    m_month->setObjectName(QStringLiteral("lblMonthName_chart"));
    m_year = new QLabel(this);
    m_year->setObjectName(QStringLiteral("lblYearName_chart"));
    QFont big = m_month->font();
    big.setPointSize(14);
    big.setBold(true);
    m_month->setFont(big);
    m_year->setFont(big);
    auto* previous = new QPushButton(QStringLiteral("<< &Previous Month"), this);
    previous->setObjectName(QStringLiteral("cmdGraphPrev_Month"));
    auto* next = new QPushButton(QStringLiteral("&Next Month  >>"), this);
    next->setObjectName(QStringLiteral("cmdGraphNew_Month"));
    heading->addWidget(previous);
    heading->addStretch();
    heading->addWidget(m_month);
    heading->addWidget(m_year);
    heading->addStretch();
    heading->addWidget(next);
    layout->addLayout(heading);

    // The view comes with an empty chart; the series and the axes, the costly
    // part, are made when the chart first has points to draw.
    m_view = new QChartView(this);
    m_chart = m_view->chart();
    m_chart->setTitle(QStringLiteral("This graph shows the monthly progress of your weight"));
    m_chart->legend()->hide();
    m_view->setObjectName(QStringLiteral("MSChart1"));
    m_view->setAccessibleName(QStringLiteral("Monthly Weight Chart"));
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_view, 1);
    m_footnote = new QLabel(
        QStringLiteral("***You should weigh yourself once a week at the same time."), this);
    m_footnote->setObjectName(QStringLiteral("lblChartFootnote"));
    layout->addWidget(m_footnote);

    // The messages get the same stretch as the view, so whichever one is showing fills the space
    // the hidden chart leaves.
    m_message0 = new QLabel(noRowMessage(), this);
    m_message0->setObjectName(QStringLiteral("lblGraphMessage_0"));
    m_message1 = new QLabel(oneRowMessage(), this);
    m_message1->setObjectName(QStringLiteral("lblGraphMessage_1"));
    for (QLabel* message : {m_message0, m_message1}) {
        message->setWordWrap(true);
        message->setAlignment(Qt::AlignCenter);
        message->hide();
        layout->addWidget(message, 1);
    }

    for (QPushButton* button : {previous, next})
        ActivationFilter::clickOnEnter(button);
    connect(previous, &QPushButton::clicked, this, [this] { emit monthStepRequested(-1); });
    connect(next, &QPushButton::clicked, this, [this] { emit monthStepRequested(1); });
    // Until showRows runs, the page stands in its no-row state.
    m_view->hide();
    m_footnote->hide();
    m_message0->show();
}

QString WeightChartTab::noRowMessage()
{
    return QStringLiteral("You did not log your weight for this month. "
                          "However, you can log your weight by clicking on the 'Calendar' tab.");
}

QString WeightChartTab::oneRowMessage()
{
    return QStringLiteral("You only have just one weight record for this month. In order to view "
                          "your weight progress, you must have more than one record. To do that, "
                          "just click on the 'Calendar' tab and enter your weight for other days "
                          "of this month.");
}

void WeightChartTab::setMonthLabels(const QDate& date)
{
    m_month->setText(daytext::convertMonthNo(date.month()));
    m_year->setText(QString::number(date.year()));
}

void WeightChartTab::makeSeries()
{
    // Each drawn chart calls this, and the guard keeps a single series and axis pair, which
    // showRows finds again through the chart's axis lists.
    if (m_series)
        return;
    m_series = new QLineSeries;
    m_series->setObjectName(QStringLiteral("weightSeries"));
    m_series->setName(QStringLiteral("Weight"));
    m_series->setPointsVisible(true);
    m_chart->addSeries(m_series);
    auto* dates = new QBarCategoryAxis;
    dates->setObjectName(QStringLiteral("dateAxis"));
    dates->setTitleText(QStringLiteral("Date"));
    auto* weights = new QValueAxis;
    weights->setObjectName(QStringLiteral("weightAxis"));
    weights->setTitleText(QStringLiteral("Weight"));
    m_chart->addAxis(dates, Qt::AlignBottom);
    m_chart->addAxis(weights, Qt::AlignLeft);
    m_series->attachAxis(dates);
    m_series->attachAxis(weights);
}

WeightChartTab::Shown WeightChartTab::showRows(const QList<MonthWeight>& rows)
{
    // The user sees either the chart or one message.
    if (rows.size() < 2) {
        const bool none = rows.isEmpty();
        m_view->hide();
        m_footnote->hide();
        m_message0->setVisible(none);
        m_message1->setVisible(!none);
        return none ? Shown::NoRow : Shown::OneRow;
    }
    // The date labels become the category axis; a date's index in this list is the x value of its
    // points.
    QStringList dates;
    QList<QPointF> points;
    double low = 0;
    double high = 0;
    for (const MonthWeight& row : rows) {
        // A day with notes only has no weight to draw: it is never drawn as 0.
        if (!row.weight)
            continue;
        const double weight = *row.weight;
        // The bounds start at the first drawn weight rather than at 0, so the lowest weight of a
        // month of weights near 150 comes out as about 150 and not 0.
        if (points.isEmpty()) {
            low = weight;
            high = weight;
        }
        low = std::min(low, weight);
        high = std::max(high, weight);
        // Two rows of one day stand over the same date.
        qsizetype at = dates.indexOf(row.dateText);
        if (at < 0) {
            at = dates.size();
            dates << row.dateText;
        }
        // Rows dated 03, 03 and 10 give x values 0, 0 and 1, so both weights of the 3rd sit over
        // one label.
        points.append(QPointF(static_cast<qreal>(at), weight));
    }
    makeSeries();
    auto* dateAxis = qobject_cast<QBarCategoryAxis*>(m_chart->axes(Qt::Horizontal).value(0));
    auto* weightAxis = qobject_cast<QValueAxis*>(m_chart->axes(Qt::Vertical).value(0));
    m_series->replace(points);
    // The old month's labels are cleared first, so no date of another month is left on the axis.
    dateAxis->clear();
    dateAxis->append(dates);
    // A tenth of the spread, and at least one pound: 150 to 160 gives 149 to 161, 150 to 200 gives
    // 145 to 205, and two weights of 150 give 149 to 151 instead of an axis with no height.
    const double margin = std::max(1.0, (high - low) * 0.1);
    weightAxis->setRange(std::max(0.0, low - margin), high + margin);
    // Rounding to nice tick values can widen the range set above.
    weightAxis->applyNiceNumbers();
    // What a seeing user reads off the line, for a screen reader.
    const auto pointText = [&](const QPointF& p) {
        // A point's x is its category index, so it turns back into the date label it was drawn
        // over.
        return QStringLiteral("%1 lbs on %2")
            .arg(text::formatNumber(p.y()), dates.at(static_cast<qsizetype>(p.x())));
    };
    m_view->setAccessibleDescription(
        QStringLiteral("Weight over %1 weighed days: from %2 to %3; lowest %4 lbs, highest %5 lbs.")
            .arg(points.size())
            .arg(pointText(points.first()), pointText(points.last()), text::formatNumber(low),
                 text::formatNumber(high)));
    // Both messages are hidden here, because an earlier call may have shown either one.
    m_message0->hide();
    m_message1->hide();
    m_view->show();
    m_footnote->show();
    return Shown::Chart;
}
