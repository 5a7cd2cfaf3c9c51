#pragma once

#include "data/DayRecords.h"
#include "planner/WeightTrend.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

class AppContext;
class QAreaSeries;
class QChartView;
class QComboBox;
class QDateTimeAxis;
class QLabel;
class QLineEdit;
class QLineSeries;
class QTableWidget;
class QValueAxis;

// The "Trends" tab: the weight's smoothed trend with its rate and where it is
// heading, and the calories of each day against the account's limit. The page
// is empty until it is first shown; then it builds its charts and reads the
// user's rows at each refresh.
class TrendsTab final : public QWidget {
    Q_OBJECT

public:
    explicit TrendsTab(AppContext& context, QWidget* parent = nullptr);

    // Reads the user's weights, logs, limit and target and redraws both charts.
    void refresh(const QString& user);

    bool isBuilt() const { return m_range != nullptr; }

private:
    void build();
    QChartView* makeView(const QString& name, const QString& accessibleName, const QString& title);
    void showWeights(const QList<DayWeight>& weights, std::optional<double> target,
                     const QDate& start, const QDate& end);
    void showCalories(const QList<DayIntake>& days, const QString& storedLimit, const QDate& start,
                      const QDate& end);
    void showWeeks(const QList<DayIntake>& days);
    void cmdSetTarget_Click();
    void cmdSaveChartImage_Click();
    bool saveImage(const QString& file) const;
    weighttrend::Range range() const;

    AppContext& m_context;
    QString m_user;
    QComboBox* m_range = nullptr;
    QLineEdit* m_target = nullptr;
    QLabel* m_summary = nullptr;
    QLabel* m_projection = nullptr;
    QLabel* m_saved = nullptr;
    QChartView* m_weightView = nullptr;
    QLineSeries* m_points = nullptr;
    QLineSeries* m_trendLine = nullptr;
    QLineSeries* m_targetLine = nullptr;
    QDateTimeAxis* m_weightDates = nullptr;
    QValueAxis* m_weightAxis = nullptr;
    QChartView* m_calorieView = nullptr;
    QAreaSeries* m_within = nullptr;
    QAreaSeries* m_over = nullptr;
    QLineSeries* m_limitLine = nullptr;
    QDateTimeAxis* m_calorieDates = nullptr;
    QValueAxis* m_calorieAxis = nullptr;
    QTableWidget* m_weeks = nullptr;
};
