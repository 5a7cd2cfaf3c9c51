/*
 * Builds and fills a page for one user with weight and calorie charts, a range picker, a
 * target-weight box, summary and projection labels, and a table of weekly averages. The widgets
 * are made by build() on the first refresh(). refresh() reads settings, weights and intakes
 * through a TrendStore, picks the first and last day to show, and passes the data to showWeights,
 * showCalories and showWeeks. Changing the range, or setting a target, runs refresh() again with
 * the user it last had. Each chart also gets an accessible description that tells in words what it
 * draws, and saving writes both charts into one image file.
 */
#include "planner/TrendsTab.h"

#include "app/ActivationFilter.h"
#include "app/AppContext.h"
#include "app/SystemDialogs.h"
#include "core/Clock.h"
#include "core/DayText.h"
#include "core/Messages.h"
#include "core/TextRules.h"
#include "data/TrendStore.h"
#include "planner/CalorieBars.h"
#include "planner/ChartDays.h"
#include "planner/ChartImage.h"
#include "planner/TrendTexts.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// The bar colours for days within and above the limit, and the pen colour shared by the dashed
// limit and target lines.
const QColor withinColour(0x4C, 0x8B, 0x5A);
const QColor overColour(0xC8, 0x4B, 0x3C);
const QColor limitColour(0x33, 0x33, 0x33);

using chartdays::axisDate;
using chartdays::axisTime;
using chartdays::columnOf;
using chartdays::dayAt;
using chartdays::msPerDay;
using chartdays::thinned;

// How many pixel columns the chart's plot has (before its first showing, a
// likely width).
int plotColumns(const QChartView* view)
{
    // Before the first layout, the plot area is empty or tiny. Any width of 50 or less is replaced
    // by 800, so the bar grouping and the line thinning still get a column count.
    const int width = static_cast<int>(view->chart()->plotArea().width());
    return width > 50 ? width : 800;
}

// A filled circle of that diameter.
QImage dot(const QColor& colour, int size)
{
    // A premultiplied ARGB image filled with transparency shows the chart wherever it lies outside
    // the circle.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // The circle is inset by half a pixel so its smoothed edge stays inside the image: for size 7,
    // it spans 0.5 to 6.5.
    painter.drawEllipse(QRectF(0.5, 0.5, size - 1.0, size - 1.0));
    return image;
}

// range() casts the combo index straight to weighttrend::Range, so this order must match that
// enum's.
const char* const rangeNames[] = {"Last 3 months", "Last 6 months", "Last year", "All"};

} // namespace

// Only the context is stored; no child widget exists until build().
TrendsTab::TrendsTab(AppContext& context, QWidget* parent) : QWidget(parent), m_context(context)
{
    setObjectName(QStringLiteral("TrendsTab"));
}

QChartView* TrendsTab::makeView(const QString& name, const QString& accessibleName,
                                const QString& title)
{
    // The view is parented to the tab, which owns it; its chart comes with the view.
    auto* view = new QChartView(this);
    view->setObjectName(name);
    view->setAccessibleName(accessibleName);
    view->setRenderHint(QPainter::Antialiasing);
    // The minimum height keeps each chart readable when the tab is short.
    view->setMinimumHeight(180);
    // Reached with Tab, so a screen reader can read its description.
    view->setFocusPolicy(Qt::TabFocus);
    view->chart()->setTitle(title);
    // The two charts share the tab with the figures and the table even on a
    // 720-pixel screen: the room goes to the plot, not to margins and a legend
    // row, or the axes' labels would be cut to "...".
    view->chart()->setMargins(QMargins(2, 2, 2, 2));
    view->chart()->layout()->setContentsMargins(0, 0, 0, 0);
    view->chart()->setBackgroundRoundness(0);
    view->chart()->legend()->setAlignment(Qt::AlignRight);
    return view;
}

// The controls are made in the order Tab walks them.
void TrendsTab::build()
{
    auto* layout = new QVBoxLayout(this);

    auto* controls = new QHBoxLayout;
    auto* rangeLabel = new QLabel(QStringLiteral("R&ange:"), this);
    // Items are added in rangeNames order, so each index maps to one Range value.
    m_range = new QComboBox(this);
    m_range->setObjectName(QStringLiteral("cmbTrendRange"));
    m_range->setAccessibleName(QStringLiteral("Range"));
    for (const char* name : rangeNames)
        m_range->addItem(QString::fromLatin1(name));
    rangeLabel->setBuddy(m_range);
    auto* targetLabel = new QLabel(QStringLiteral("Target weight (lbs):"), this);
    m_target = new QLineEdit(this);
    m_target->setObjectName(QStringLiteral("txtTargetWeight"));
    m_target->setAccessibleName(QStringLiteral("Target weight (lbs)"));
    // Eight characters are enough for any target the setter accepts, which is below 1000 with
    // decimals.
    m_target->setMaxLength(8);
    m_target->setMaximumWidth(90);
    targetLabel->setBuddy(m_target);
    auto* setTarget = new QPushButton(QStringLiteral("Set Tar&get"), this);
    setTarget->setObjectName(QStringLiteral("cmdSetTarget"));
    setTarget->setAccessibleDescription(
        QStringLiteral("Keeps the target weight for this account; an empty box clears it"));
    auto* save = new QPushButton(QStringLiteral("Save Chart as Image…"), this);
    save->setObjectName(QStringLiteral("cmdSaveChartImage"));
    save->setAccessibleDescription(
        QStringLiteral("Saves the weight and calorie charts as one PNG or SVG picture"));
    controls->addWidget(rangeLabel);
    controls->addWidget(m_range);
    controls->addSpacing(16);
    controls->addWidget(targetLabel);
    controls->addWidget(m_target);
    controls->addWidget(setTarget);
    controls->addStretch();
    controls->addWidget(save);
    layout->addLayout(controls);

    m_weightView =
        makeView(QStringLiteral("chartWeightTrend"), QStringLiteral("Weight Trend Chart"),
                 QStringLiteral("Weight and its trend"));
    QChart* weights = m_weightView->chart();
    // Points only: the line between them is not drawn.
    m_points = new QLineSeries;
    m_points->setPen(Qt::NoPen);
    m_points->setPointsVisible(true);
    m_points->setObjectName(QStringLiteral("weightPoints"));
    m_points->setName(QStringLiteral("Weight"));
    m_points->setMarkerSize(7);
    // A marker painted as a picture: ten years of days are one drawing item,
    // not one graphics item per point.
    m_points->setLightMarker(dot(QColor(0x8A, 0x8A, 0x8A), 7));
    m_trendLine = new QLineSeries;
    m_trendLine->setObjectName(QStringLiteral("trendLine"));
    m_trendLine->setName(QStringLiteral("Trend"));
    QPen trendPen(QColor(0x1F, 0x5F, 0x9F));
    trendPen.setWidthF(2.5);
    m_trendLine->setPen(trendPen);
    m_targetLine = new QLineSeries;
    m_targetLine->setObjectName(QStringLiteral("targetLine"));
    m_targetLine->setName(QStringLiteral("Target"));
    QPen targetPen(limitColour);
    targetPen.setStyle(Qt::DashLine);
    m_targetLine->setPen(targetPen);
    // The chart takes ownership of each series added to it.
    for (QAbstractSeries* series :
         {static_cast<QAbstractSeries*>(m_points), static_cast<QAbstractSeries*>(m_trendLine),
          static_cast<QAbstractSeries*>(m_targetLine)})
        weights->addSeries(series);
    m_weightDates = new QDateTimeAxis;
    m_weightDates->setObjectName(QStringLiteral("trendDateAxis"));
    m_weightDates->setFormat(QStringLiteral("M/d/yyyy"));
    m_weightAxis = new QValueAxis;
    m_weightAxis->setObjectName(QStringLiteral("trendWeightAxis"));
    m_weightAxis->setTitleText(QStringLiteral("Weight (lbs)"));
    weights->addAxis(m_weightDates, Qt::AlignBottom);
    weights->addAxis(m_weightAxis, Qt::AlignLeft);
    // Each series is attached to both axes only after it and the axes are in the chart, which
    // attachAxis requires.
    for (QAbstractSeries* series : weights->series()) {
        series->attachAxis(m_weightDates);
        series->attachAxis(m_weightAxis);
    }
    // The two charts get stretch 4 each and the table gets 1, so spare height goes mostly to the
    // plots.
    layout->addWidget(m_weightView, 4);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("lblTrendSummary"));
    m_projection = new QLabel(this);
    m_projection->setObjectName(QStringLiteral("lblProjection"));
    m_projection->setWordWrap(true);
    layout->addWidget(m_summary);
    layout->addWidget(m_projection);

    m_calorieView =
        makeView(QStringLiteral("chartCalories"), QStringLiteral("Daily Calories Chart"),
                 QStringLiteral("Calories of each day"));
    // The bars are upright rectangles on whole pixels: smoothing their edges
    // changes nothing a person sees, yet filling two areas of thousands of
    // edges with it was most of a redraw over the years.
    m_calorieView->setRenderHint(QPainter::Antialiasing, false);
    QChart* calories = m_calorieView->chart();
    // Each colour is one area whose outline rises into a bar on each of its days
    // and stays on the floor between them: one drawing item however many days.
    const auto area = [](const QString& name, const QString& shown, const QColor& colour) {
        auto* upper = new QLineSeries;
        auto* series = new QAreaSeries(upper);
        series->setObjectName(name);
        series->setName(shown);
        series->setColor(colour);
        series->setBorderColor(colour);
        return series;
    };
    m_within = area(QStringLiteral("caloriesWithinLimit"), QStringLiteral("Within the limit"),
                    withinColour);
    m_over =
        area(QStringLiteral("caloriesOverLimit"), QStringLiteral("Above the limit"), overColour);
    m_limitLine = new QLineSeries;
    m_limitLine->setObjectName(QStringLiteral("calorieLimitLine"));
    m_limitLine->setName(QStringLiteral("Calorie limit"));
    QPen limitPen(limitColour);
    limitPen.setWidthF(1.5);
    limitPen.setStyle(Qt::DashLine);
    m_limitLine->setPen(limitPen);
    for (QAbstractSeries* series :
         {static_cast<QAbstractSeries*>(m_within), static_cast<QAbstractSeries*>(m_over),
          static_cast<QAbstractSeries*>(m_limitLine)})
        calories->addSeries(series);
    m_calorieDates = new QDateTimeAxis;
    m_calorieDates->setObjectName(QStringLiteral("calorieDateAxis"));
    m_calorieDates->setFormat(QStringLiteral("M/d/yyyy"));
    m_calorieAxis = new QValueAxis;
    m_calorieAxis->setObjectName(QStringLiteral("calorieAxis"));
    m_calorieAxis->setTitleText(QStringLiteral("Calories"));
    calories->addAxis(m_calorieDates, Qt::AlignBottom);
    calories->addAxis(m_calorieAxis, Qt::AlignLeft);
    for (QAbstractSeries* series : calories->series()) {
        series->attachAxis(m_calorieDates);
        series->attachAxis(m_calorieAxis);
    }
    layout->addWidget(m_calorieView, 4);

    auto* weeksLabel = new QLabel(QStringLiteral("Average per day, week by week:"), this);
    // There are six columns, one for each header label below and each cell built in showWeeks.
    m_weeks = new QTableWidget(0, 6, this);
    m_weeks->setObjectName(QStringLiteral("tblWeeklyAverages"));
    m_weeks->setAccessibleName(QStringLiteral("Weekly averages"));
    m_weeks->setHorizontalHeaderLabels({QStringLiteral("Week of"), QStringLiteral("Days logged"),
                                        QStringLiteral("Calories"), QStringLiteral("Fat (g)"),
                                        QStringLiteral("Protein (g)"),
                                        QStringLiteral("Carbohydrate (g)")});
    // The table only shows figures; its cells cannot be edited.
    m_weeks->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_weeks->verticalHeader()->hide();
    m_weeks->horizontalHeader()->setAccessibleName(QStringLiteral("Weekly averages columns"));
    m_weeks->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    weeksLabel->setBuddy(m_weeks);
    layout->addWidget(weeksLabel);
    layout->addWidget(m_weeks, 1);

    m_saved = new QLabel(this);
    m_saved->setObjectName(QStringLiteral("lblImageSaved"));
    layout->addWidget(m_saved);

    for (QPushButton* button : {setTarget, save})
        ActivationFilter::clickOnEnter(button);
    // A new range re-reads the store for the user of the last refresh.
    connect(m_range, &QComboBox::currentIndexChanged, this, [this] { refresh(m_user); });
    connect(setTarget, &QPushButton::clicked, this, &TrendsTab::cmdSetTarget_Click);
    // Pressing Enter in the box sets the target, just as the button does.
    connect(m_target, &QLineEdit::returnPressed, this, &TrendsTab::cmdSetTarget_Click);
    connect(save, &QPushButton::clicked, this, &TrendsTab::cmdSaveChartImage_Click);
    // A layout shows the children of a page already shown only later, from the
    // event loop; the page is there at once for the user's first key.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->show();
    layout->activate();
}

weighttrend::Range TrendsTab::range() const
{
    // currentIndex is -1 when nothing is selected; clamping it to 0 gives the first range.
    return static_cast<weighttrend::Range>(std::max(0, m_range->currentIndex()));
}

void TrendsTab::refresh(const QString& user)
{
    // The first refresh builds the page, so every member used below exists.
    if (!isBuilt())
        build();
    m_user = user;
    TrendStore store(m_context.database());
    const QDate today = m_context.clock().today();
    const QDate start = weighttrend::rangeStart(range(), today);
    const auto settings = store.settings(user);
    // Weights are read over all time, because the trend needs every weighing. Intakes are read
    // only from start to today.
    const auto weights = store.weights(user);
    const auto intakes = store.intakes(user, start, today);
    // A read that fails leaves its chart empty; the failure is told once.
    if (!settings || !weights || !intakes) {
        // When several reads fail, only the first failure in the order settings, weights, intakes
        // is shown.
        m_context.messages().inform(!settings  ? settings.error()
                                    : !weights ? weights.error()
                                               : intakes.error(),
                                    MessageIcon::Critical);
    }
    // A user with no stored settings gets default TrendSettings, which means no target and no
    // limit.
    const TrendSettings kept =
        settings ? settings.value().value_or(TrendSettings{}) : TrendSettings{};
    // While the box has focus, the user may be typing, so it is not overwritten.
    // cmdSetTarget_Click drops the focus first so its own refresh rewrites the box.
    if (!m_target->hasFocus())
        m_target->setText(kept.targetWeight ? text::formatNumber(*kept.targetWeight) : QString());
    const QList<DayWeight> weighed = weights.valueOr({});
    const QList<DayIntake> eaten = intakes.valueOr({});
    // "All" runs from the first day of either record.
    QDate first = start;
    // Each list's first entry is taken as its earliest day, and today is the latest possible
    // start.
    if (!first.isValid()) {
        first = today;
        if (!weighed.isEmpty())
            first = std::min(first, weighed.first().day);
        if (!eaten.isEmpty())
            first = std::min(first, eaten.first().day);
    }
    showWeights(weighed, kept.targetWeight, first, today);
    showCalories(eaten, kept.calorieLimit, first, today);
    showWeeks(eaten);
}

void TrendsTab::showWeights(const QList<DayWeight>& weights, std::optional<double> target,
                            const QDate& start, const QDate& end)
{
    // The trend runs over every weighing, so its value on a day does not depend
    // on the range shown.
    const QList<weighttrend::TrendDay> trend = weighttrend::smooth(weights);
    QList<QPointF> points;
    QList<QPointF> line;
    double low = 0;
    double high = 0;
    QDate last = end;
    for (const weighttrend::TrendDay& day : trend) {
        // Days that carry a trend but no weighing, and days before the range, give no point.
        if (!day.weight || day.day < start)
            continue;
        const qreal x = axisTime(day.day);
        // The first point seeds low and high, so the axis does not reach down to 0.
        if (points.isEmpty())
            low = high = *day.weight;
        low = std::min({low, *day.weight, day.trend});
        high = std::max({high, *day.weight, day.trend});
        points.append({x, *day.weight});
        line.append({x, day.trend});
        // last moves past today only if a weighing is dated later, so that point stays on the
        // axis.
        last = std::max(last, day.day);
    }
    QList<QPointF> targetPoints;
    if (target && !points.isEmpty()) {
        // The target line runs from the range's start to the last weighed day, and only when the
        // range has a weighing.
        targetPoints = {{axisTime(start), *target}, {axisTime(last), *target}};
        low = std::min(low, *target);
        high = std::max(high, *target);
    }
    // The axes first, over empty series, so each series is laid out once.
    for (QXYSeries* series :
         {static_cast<QXYSeries*>(m_points), static_cast<QXYSeries*>(m_trendLine),
          static_cast<QXYSeries*>(m_targetLine)})
        series->clear();
    // One day of padding on each side keeps the first and last points off the axis edges.
    const qreal from = axisTime(start) - msPerDay;
    const qreal to = axisTime(last) + msPerDay;
    m_weightDates->setRange(axisDate(from), axisDate(to));
    // The margin is a tenth of the span, but at least one pound: with low 170 and high 180, the
    // range is 169 to 181 before it is rounded to nice numbers, and it never goes below 0.
    const double margin = std::max(1.0, (high - low) * 0.1);
    m_weightAxis->setRange(std::max(0.0, low - margin), high + margin);
    m_weightAxis->applyNiceNumbers();
    m_points->replace(points);
    // Only the trend line is thinned to the plot's columns. The points stay whole, because they
    // are drawn as one marker image.
    m_trendLine->replace(thinned(line, from, to, plotColumns(m_weightView)));
    m_targetLine->replace(targetPoints);
    m_targetLine->setVisible(!targetPoints.isEmpty());

    const QString rangeName = m_range->currentText();
    // An empty trend means no weighing at all. A range with no weighing but a trend is handled
    // further down.
    if (trend.isEmpty()) {
        m_summary->setText(QStringLiteral("No weight has been logged yet. Log your weight on the "
                                          "'Calendar' tab to see its trend."));
        m_projection->clear();
        m_weightView->setAccessibleDescription(
            QStringLiteral("%1: no weight logged.").arg(rangeName));
        return;
    }
    const double latest = trend.last().trend;
    const auto perWeek = weighttrend::slopePerWeek(trend);
    m_summary->setText(trendtexts::summary(latest, perWeek));
    m_projection->setText(
        target ? trendtexts::projection(
                     weighttrend::project(trend.last().day, latest, perWeek, *target), *target)
               : QStringLiteral("Set a target weight to see when the trend would reach it."));
    // What a seeing user reads off the chart, for a screen reader.
    QString shown;
    if (points.isEmpty()) {
        shown = QStringLiteral("%1: no weighed day.").arg(rangeName);
    } else {
        double lowest = points.first().y();
        double highest = lowest;
        for (const QPointF& p : std::as_const(points)) {
            lowest = std::min(lowest, p.y());
            highest = std::max(highest, p.y());
        }
        const auto dayOf = [](const QPointF& p) {
            return daytext::dateText(dayAt(p.x()));
        };
        // Each arg fills the lowest-numbered marker left: the range name fills %1, the count fills
        // %2, and the six strings fill %3 to %8. line has one entry for each point, so its first
        // and last exist here.
        shown = QStringLiteral("%1: %2 weighed days from %3 to %4, weights from %5 to %6 lbs; "
                               "trend from %7 to %8 lbs.")
                    .arg(rangeName)
                    .arg(points.size())
                    .arg(dayOf(points.first()), dayOf(points.last()), trendtexts::pounds(lowest),
                         trendtexts::pounds(highest), trendtexts::pounds(line.first().y()),
                         trendtexts::pounds(line.last().y()));
    }
    m_weightView->setAccessibleDescription(
        QStringLiteral("%1. %2 %3").arg(m_summary->text(), shown, m_projection->text()).trimmed());
}

void TrendsTab::showCalories(const QList<DayIntake>& days, const QString& storedLimit,
                             const QDate& start, const QDate& end)
{
    // limitLine gives no value when the stored limit is not usable, and the code below then treats
    // the chart as having no limit.
    const auto limit = caloriebars::limitLine(storedLimit);
    int overDays = 0;
    // Seeding high with the limit keeps the dashed line on the axis even when every day is below
    // it.
    double high = limit.value_or(0);
    double total = 0;
    for (const DayIntake& day : days) {
        overDays +=
            caloriebars::barColour(day.calories, limit) == caloriebars::Colour::OverLimit ? 1 : 0;
        high = std::max(high, day.calories);
        total += day.calories;
    }
    m_within->upperSeries()->clear();
    m_over->upperSeries()->clear();
    m_limitLine->clear();
    const qreal from = axisTime(start) - msPerDay;
    const qreal to = axisTime(end) + msPerDay;
    m_calorieDates->setRange(axisDate(from), axisDate(to));
    // The axis tops out at 10% above the highest day, and at least at 100: a high of 2400 gives
    // 2640 before rounding.
    m_calorieAxis->setRange(0, std::max(100.0, high * 1.1));
    m_calorieAxis->applyNiceNumbers();

    // One bar per day; where the days outnumber the plot's pixel columns, the
    // days of one column share a bar, as tall as the highest of them and red
    // when any of them is above the limit: what the screen could show anyway.
    const int columns = plotColumns(m_calorieView);
    // Days get their own bars only when each has at least two pixel columns: for example, 90 days
    // on 800 columns do, but 3650 days do not.
    const bool perDay = days.size() * 2 <= columns;
    QList<QPointF> within;
    QList<QPointF> over;
    const auto addBar = [&](qreal left, qreal right, double height, bool above) {
        QList<QPointF>& outline = above ? over : within;
        // A bar that starts where the last one of its colour ended continues
        // its outline as a step instead of going down to the floor and up
        // again: over the years the bars stand side by side, and an outline of
        // thousands of floor-to-top edges was most of the chart's redraw.
        if (!outline.isEmpty() && outline.constLast() == QPointF(left, 0)) {
            outline.removeLast();
            outline << QPointF(left, height) << QPointF(right, height) << QPointF(right, 0);
            return;
        }
        outline << QPointF(left, 0) << QPointF(left, height) << QPointF(right, height)
                << QPointF(right, 0);
    };
    // This is the width of one pixel column in axis milliseconds, used to place the grouped bars.
    const qreal columnWidth = (to - from) / columns;
    int column = -1;
    double columnHigh = 0;
    bool columnOver = false;
    for (const DayIntake& day : days) {
        const bool above =
            caloriebars::barColour(day.calories, limit) == caloriebars::Colour::OverLimit;
        const double height = std::max(0.0, day.calories);
        const qreal middle = axisTime(day.day);
        if (perDay) {
            // A bar spans 0.8 of a day, centred on the day, so neighbouring days keep a gap
            // between them.
            addBar(middle - msPerDay * 0.4, middle + msPerDay * 0.4, height, above);
            continue;
        }
        // Days arrive in order. When a day falls in a new column, the previous column's bar is
        // drawn from its tallest day, and it turns red if any of its days was above the limit.
        const int c = columnOf(middle, from, to, columns);
        if (c != column && column >= 0) {
            addBar(from + column * columnWidth, from + (column + 1) * columnWidth, columnHigh,
                   columnOver);
            columnHigh = 0;
            columnOver = false;
        }
        column = c;
        columnHigh = std::max(columnHigh, height);
        columnOver = columnOver || above;
    }
    // The last column is still pending after the loop and is drawn here.
    if (!perDay && column >= 0)
        addBar(from + column * columnWidth, from + (column + 1) * columnWidth, columnHigh,
               columnOver);
    m_within->upperSeries()->replace(within);
    m_over->upperSeries()->replace(over);
    // An area without points still draws its outline as a line up the plot's
    // left edge: a colour with no bar stays out of the picture.
    m_within->setVisible(!within.isEmpty());
    // Without a limit no day is "within" anything: the legend names the bars.
    m_within->setName(limit ? QStringLiteral("Within the limit") : QStringLiteral("Calories"));
    m_over->setVisible(!over.isEmpty());
    if (limit)
        m_limitLine->replace({{axisTime(start), *limit}, {axisTime(end), *limit}});
    m_limitLine->setVisible(limit.has_value());

    // The count is inclusive: a range from a day to the same day counts 1.
    const qint64 rangeDays = start.daysTo(end) + 1;
    QString text = QStringLiteral("%1: food logged on %2 of %3 days")
                       .arg(m_range->currentText())
                       .arg(days.size())
                       .arg(rangeDays);
    if (!days.isEmpty()) {
        text += QStringLiteral(", %1 calories a day on average")
                    .arg(text::roundHalfEven(total / static_cast<double>(days.size())));
    }
    if (limit) {
        text += QStringLiteral("; %1 of them above the limit of %2 calories")
                    .arg(overDays)
                    .arg(text::formatNumber(*limit));
    } else {
        text += QStringLiteral("; no calorie limit is set");
    }
    m_calorieView->setAccessibleDescription(text + u'.');
}

void TrendsTab::showWeeks(const QList<DayIntake>& days)
{
    const QList<caloriebars::WeekAverage> weeks = caloriebars::weeklyAverages(days);
    m_weeks->setUpdatesEnabled(false);
    // The table takes ownership of each item given to setItem below.
    m_weeks->setRowCount(static_cast<int>(weeks.size()));
    // The latest week first.
    int row = 0;
    for (auto it = weeks.crbegin(); it != weeks.crend(); ++it, ++row) {
        const QStringList cells{daytext::dateText(it->monday),
                                QString::number(it->daysWithFood),
                                QString::number(text::roundHalfEven(it->calories)),
                                QString::number(it->fat, 'f', 1),
                                QString::number(it->protein, 'f', 1),
                                QString::number(it->carbohydrate, 'f', 1)};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // Every column except the week's date holds a number and is right-aligned.
            if (column > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_weeks->setItem(row, column, item);
        }
    }
    m_weeks->setUpdatesEnabled(true);
}

void TrendsTab::cmdSetTarget_Click()
{
    const QString typed = m_target->text().trimmed();
    std::optional<double> target;
    // An empty box means no target, which clears the stored one.
    if (!typed.isEmpty()) {
        const auto number = text::toNumber(typed);
        // Only numbers strictly between 0 and 1000 are accepted: "165" passes, while "0", "1000"
        // and "abc" are refused.
        if (!number || *number <= 0 || *number >= 1000) {
            m_context.messages().inform(
                QStringLiteral("Please enter your target weight in pounds as a number, for "
                               "example 165, or empty the box to clear the target."),
                MessageIcon::Exclamation);
            m_target->setFocus();
            m_target->selectAll();
            return;
        }
        target = *number;
    }
    if (auto saved = TrendStore(m_context.database()).setTargetWeight(m_user, target); !saved) {
        m_context.messages().inform(saved.error(), MessageIcon::Critical);
        return;
    }
    // Dropping the focus lets refresh rewrite the box with the stored value in its formatted form.
    m_target->clearFocus();
    refresh(m_user);
}

void TrendsTab::cmdSaveChartImage_Click()
{
    // The documents folder is the default, or the home folder when there is none.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    const QString stem =
        QStringLiteral("Nutrova trends %1").arg(m_context.clock().today().toString(Qt::ISODate));
    const QString file = m_context.dialogs().saveFileName(
        this, SaveFileRequest{QStringLiteral("Save Chart as Image"),
                              QDir(folder).filePath(stem + QStringLiteral(".png")),
                              QStringLiteral("PNG image (*.png);;SVG image (*.svg)"),
                              QStringLiteral("png")});
    if (file.isEmpty())
        return;
    // The suffix is lowercased, so ".PNG" is accepted. Any other suffix is refused before anything
    // is written.
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix != QLatin1String("png") && suffix != QLatin1String("svg")) {
        m_context.messages().inform(
            QStringLiteral("Please choose a file name ending in .png or .svg."),
            MessageIcon::Exclamation);
        return;
    }
    if (!saveImage(file)) {
        m_context.messages().inform(QStringLiteral("The chart could not be saved as %1.")
                                        .arg(QDir::toNativeSeparators(file)),
                                    MessageIcon::Critical);
        return;
    }
    // Success is shown in the tab's label rather than in a message box.
    m_saved->setText(QStringLiteral("Saved as %1").arg(QDir::toNativeSeparators(file)));
}

bool TrendsTab::saveImage(const QString& file) const
{
    // Both charts, the weight above the calories, at the size they are shown.
    return chartimage::save(*m_weightView, *m_calorieView,
                            QStringLiteral("Weight trend and daily calories"), file);
}
