#include "planner/frmAllShed.h"

#include "accounts/AccountProfile.h"
#include "app/AppContext.h"
#include "app/Forms.h"
#include "app/SvgPicture.h"
#include "core/Clock.h"
#include "core/Messages.h"
#include "core/Session.h"
#include "data/AccountStore.h"
#include "data/CalendarStore.h"
#include "data/FoodLogStore.h"
#include "data/FoodStore.h"
#include "planner/BodyInfoTab.h"
#include "planner/CalendarTab.h"
#include "planner/DayTotals.h"
#include "planner/FoodEditorTab.h"
#include "planner/FoodListBuilder.h"
#include "planner/FoodLogTab.h"
#include "planner/RecipeEditorTab.h"
#include "planner/ReportsTab.h"
#include "planner/SummaryTab.h"
#include "planner/TrendsTab.h"
#include "planner/WeightChartTab.h"

#include <QPalette>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

frmAllShed::frmAllShed(AppContext& context, QWidget* parent) : QWidget(parent), m_context(context)
{
    setObjectName(QStringLiteral("frmAllShed"));
    setWindowTitle(QStringLiteral("Schedule Designer"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_tabs->setAccessibleName(QStringLiteral("Schedule Designer Tabs"));
    layout->addWidget(m_tabs);

    m_foodLog = new FoodLogTab(m_context, m_day, m_tabs);
    m_bodyInfo = new BodyInfoTab(m_tabs);
    m_summary = new SummaryTab(m_tabs);
    m_reports = new ReportsTab(m_tabs);
    m_weightChart = new WeightChartTab(m_tabs);
    m_foodEditor = new FoodEditorTab(m_tabs);
    m_calendar = new CalendarTab(m_context, m_day, m_tabs);
    m_recipes = new RecipeEditorTab(m_tabs);
    // An empty page until it is first shown: opening reads nothing for it.
    m_trends = new TrendsTab(m_context, m_tabs);
    m_tabs->addTab(m_foodLog, QStringLiteral("Daily Food &Log "));
    m_tabs->addTab(m_bodyInfo, QStringLiteral("&Body Information"));
    m_tabs->addTab(m_summary, QStringLiteral("Sc&hedule Summary"));
    m_tabs->addTab(m_reports, QStringLiteral("Crea&te Nutritional Reports"));
    m_tabs->addTab(m_weightChart, QStringLiteral("&Visual Weight Analyzer"));
    m_tabs->addTab(m_foodEditor, QStringLiteral("Create/Edit &Food"));
    m_tabs->addTab(m_calendar, QStringLiteral("Ca&lendar"));
    m_tabs->addTab(m_recipes, QStringLiteral("Create/Ed&it Recipe"));
    // No key of its own: each of its letters is taken by a tab or by a button of
    // the food log, whose key would stop doing what it does.
    m_tabs->addTab(m_trends, QStringLiteral("Trends"));
    m_tabs->setCurrentIndex(FoodLog);

    // Pale pictures behind five of the pages, sized with the tab control. The
    // pages take the colour the pictures end in, so below and right of a
    // picture the page goes on in the same colour.
    QWidget* const pages[] = {m_foodLog, m_bodyInfo, m_summary, m_weightChart, m_calendar};
    for (int i = 0; i < 5; ++i) {
        QPalette base = pages[i]->palette();
        base.setColor(QPalette::Window, QColor(0xFF, 0xF8, 0xEC));
        pages[i]->setPalette(base);
        pages[i]->setAutoFillBackground(true);
        auto* picture =
            new SvgPicture(QStringLiteral(":/images/planner_bg%1.svg").arg(i + 1), pages[i]);
        picture->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        picture->lower();
        m_backgrounds.append(picture);
    }

    connect(m_foodLog, &FoodLogTab::takeCalendarDayRequested, this, &frmAllShed::takeCalendarDay);
    // The food editor's list is filled when its tab is shown.
    connect(m_foodLog, &FoodLogTab::displayAllRequested, this,
            [this] { fillFoodLists(false, false); });
    connect(m_foodLog, &FoodLogTab::mealChanged, m_calendar, &CalendarTab::setMeal);
    // Ctrl+K from anywhere in the planner: the food log's quick-add box.
    auto* quickAdd = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), this);
    quickAdd->setObjectName(QStringLiteral("QuickAddKey"));
    quickAdd->setContext(Qt::WidgetWithChildrenShortcut);
    connect(quickAdd, &QShortcut::activated, this, [this] {
        m_tabs->setCurrentWidget(m_foodLog);
        m_foodLog->focusQuickAdd();
    });
    connect(m_calendar, &CalendarTab::takeCalendarDayRequested, this, &frmAllShed::takeCalendarDay);
    connect(m_calendar, &CalendarTab::measurementsSaved, this, [this] { loadChart(); });
    connect(m_weightChart, &WeightChartTab::monthStepRequested, this, &frmAllShed::stepMonth);
    connect(m_bodyInfo, &BodyInfoTab::bmiInfoRequested, this,
            [this] { m_context.forms().show(QStringLiteral("frmBMI")); });
    connect(m_calendar, &CalendarTab::dayPicked, this, &frmAllShed::loadPickedDay);
}

frmAllShed::~frmAllShed()
{
    // The pages go after this object's own part: no refresh may run on it then.
    disconnect(m_tabs, nullptr, this, nullptr);
    disconnect(m_foodLog, nullptr, this, nullptr);
    disconnect(m_calendar, nullptr, this, nullptr);
    disconnect(m_weightChart, nullptr, this, nullptr);
    disconnect(m_bodyInfo, nullptr, this, nullptr);
}

void frmAllShed::formLoad()
{
    m_day.user = m_context.session().currentUser().trimmed();
    Forms& forms = m_context.forms();
    // One section window at a time.
    for (const char* other : {"WorkoutForm", "Nut_Reports", "introhealth", "introyoga"})
        forms.unload(QLatin1String(other));
    raise();

    m_calendar->setSelectedDate(m_context.clock().today());
    setDayLabels();
    m_foodLog->resetSearch();
    // What no one sees yet is made or filled when its tab is first shown: the
    // recipe list, the editor's lists and the chart.
    m_recipes->load(m_context);
    m_foodEditor->styleFoodList();
    fillFoodLists(true, false);
    takeCalendarDay();
    // One read of the day's row serves the notes, the boxes and the body figures.
    const auto dayRow = CalendarStore(m_context.database()).day(m_day.user, m_day.texts.dateText);
    if (dayRow)
        m_calendar->showNotes(m_day.texts.dateText, dayRow.value());
    fillMeals();
    const auto profile = AccountStore(m_context.database()).find(m_day.user);
    if (profile)
        m_bodyInfo->showInitial(profile.value());
    if (dayRow)
        showDayFigures(dayRow.value());
    m_foodLog->fillCategoryBox();
    m_foodEditor->load(m_context);
    connect(m_foodEditor, &FoodEditorTab::dictionaryChanged, this,
            [this] { fillFoodLists(true, true); });
    m_foodLog->setQuantities(QStringLiteral("1"));
    showPanels(true);
    showDayTotals();
    // The chart reads its month when its tab is shown; the nudge needs to know
    // only whether the month has a row.
    const auto monthHasRow = CalendarStore(m_context.database())
                                 .hasMonthRow(m_day.user, m_day.date.month(), m_day.date.year());

    m_shownTab = m_tabs->currentIndex();
    connect(m_tabs, &QTabWidget::currentChanged, this, &frmAllShed::tabChanged,
            Qt::UniqueConnection);

    // The weight nudge: no row this month. The first opening only marks the
    // account as seen; later ones bring the user to the weight box.
    if (monthHasRow && !monthHasRow.value() && profile && profile.value()) {
        if (profile.value()->loginstatus == QLatin1String("Y")) {
            (void)AccountStore(m_context.database())
                .setLoginStatus(m_day.user, QStringLiteral("N"));
        } else {
            // A box on a hidden page takes no focus: the Calendar tab comes first,
            // and its refresh puts the focus in the weight box.
            m_tabs->setCurrentIndex(Calendar);
            m_calendar->focusWeight();
        }
    }
}

void frmAllShed::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int width = m_tabs->width();
    const int height = m_tabs->height();
    for (SvgPicture* picture : std::as_const(m_backgrounds))
        picture->setGeometry(0, 0, width - width * 2 / 100, height - height * 20 / 100);
}

void frmAllShed::tabChanged(int index)
{
    const int previous = m_shownTab;
    m_shownTab = index;
    SSTab1_Click(previous);
}

void frmAllShed::SSTab1_Click(int previousTab)
{
    Q_UNUSED(previousTab);
    if (m_tabs->currentIndex() == Reports) {
        // The reports window's loading closes this window.
        m_context.forms().show(QStringLiteral("Nut_Reports"));
        return;
    }
    if (!m_day.holdsDay()) {
        m_context.messages().inform(QStringLiteral("You must choose a day from the calender tab"),
                                    MessageIcon::Exclamation);
        return;
    }
    m_foodLog->resetSearch();
    setDayLabels();
    m_foodEditor->styleFoodList();
    fillFoodLists(true, m_tabs->currentIndex() == FoodEditor);
    repaint();
    takeCalendarDay();
    // Notes belong to their day: a day moved by the chart's month buttons has
    // its own notes, which typed notes of the old day must not overwrite.
    const bool notesOfAnotherDay = m_calendar->notesDateText() != m_day.texts.dateText;
    const auto dayRow = CalendarStore(m_context.database()).day(m_day.user, m_day.texts.dateText);
    if (!dayRow) {
        // Notes typed for this day stay: only a read failed.
        showUnreadDay(dayRow.error(), !notesOfAnotherDay);
    } else {
        if (notesOfAnotherDay)
            m_calendar->showNotes(m_day.texts.dateText, dayRow.value());
        showDayFigures(dayRow.value());
    }
    fillMeals();
    if (m_tabs->currentIndex() == WeightAnalyzer)
        loadChart();
    if (m_tabs->currentIndex() == Trends)
        m_trends->refresh(m_day.user);
    showPanels(false);
    showDayTotals();
    if (m_tabs->currentIndex() == Calendar)
        m_calendar->focusWeight();
}

void frmAllShed::takeCalendarDay()
{
    m_day.take(m_calendar->selectedDate());
}

QString frmAllShed::pickedFoodLine() const
{
    return m_foodLog->pickedFoodLine();
}

void frmAllShed::hideFoodPropertiesHint()
{
    m_foodLog->hideHint();
}

void frmAllShed::PopMorningfood()
{
    m_foodLog->PopMorningfood();
}

void frmAllShed::PopMiddayfood()
{
    m_foodLog->PopMiddayfood();
}

void frmAllShed::PopEveningfood()
{
    m_foodLog->PopEveningfood();
}

void frmAllShed::setDayLabels()
{
    m_foodLog->setDayLabels(m_calendar->selectedDate());
    m_weightChart->setMonthLabels(m_calendar->selectedDate());
}

void frmAllShed::fillFoodLists(bool emptyAfterHeader, bool editorToo)
{
    const auto foods =
        FoodStore(m_context.database()).namesByCategory(FoodListBuilder::categories());
    const QList<QStringList> names = foods.valueOr({});
    m_foodLog->setFoodList(
        FoodListBuilder::whole(names, FoodListBuilder::Target::FoodLog, emptyAfterHeader));
    if (editorToo) {
        m_foodEditor->setFoodList(
            FoodListBuilder::whole(names, FoodListBuilder::Target::Editor, emptyAfterHeader));
    }
}

void frmAllShed::fillMeals()
{
    FoodLogStore log(m_context.database());
    for (MealSlot slot : allMealSlots) {
        const auto foods = log.meal(m_day.user, m_day.texts.dateText, slot);
        const MealLines lines = MealLines::of(foods.valueOr({}));
        m_foodLog->setMeal(slot, lines);
        m_calendar->setMeal(slot, lines.visible);
    }
}

void frmAllShed::showDayTotals()
{
    const auto sums = FoodLogStore(m_context.database()).daySums(m_day.user, m_day.texts.dateText);
    m_summary->showTotals(DayTotals::texts(sums.valueOr({})));
}

void frmAllShed::showDayFigures(const std::optional<CalendarDay>& day)
{
    m_calendar->showMeasurements(m_day.texts.dateText, day);
    m_bodyInfo->showCurrent(day);
    m_bodyInfo->showPercentageChange();
}

void frmAllShed::showUnreadDay(const QString& error, bool keepNotes)
{
    // Nothing of the day shown before may stay under the new day's date, where
    // a save would write it.
    m_calendar->showUnreadDay(keepNotes);
    m_bodyInfo->clearCurrent();
    m_context.messages().inform(error, MessageIcon::Critical);
}

void frmAllShed::loadPickedDay()
{
    takeCalendarDay();
    if (m_calendar->holdsDay(m_day.texts.dateText))
        return;
    const auto dayRow = CalendarStore(m_context.database()).day(m_day.user, m_day.texts.dateText);
    if (!dayRow) {
        showUnreadDay(dayRow.error(), false);
    } else {
        m_calendar->showNotes(m_day.texts.dateText, dayRow.value());
        m_calendar->showMeasurements(m_day.texts.dateText, dayRow.value());
    }
    // The calendar's meal lists; the food log's follow at the next tab change.
    FoodLogStore log(m_context.database());
    for (MealSlot slot : allMealSlots) {
        const auto foods = log.meal(m_day.user, m_day.texts.dateText, slot);
        m_calendar->setMeal(slot, MealLines::of(foods.valueOr({})).visible);
    }
}

void frmAllShed::showPanels(bool bodyFrames)
{
    const auto profile = AccountStore(m_context.database()).find(m_day.user);
    if (!profile)
        return;
    const QString sex = profile.value() ? account::sexAsShown(profile.value()->sex) : QString();
    const bool male = sex == QLatin1String("Male");
    m_calendar->showPanelsFor(male);
    if (bodyFrames)
        m_bodyInfo->showFramesFor(male);
}

std::optional<qsizetype> frmAllShed::loadChart()
{
    const auto rows = CalendarStore(m_context.database())
                          .month(m_day.user, m_day.date.month(), m_day.date.year());
    if (!rows)
        return std::nullopt;
    m_weightChart->showRows(rows.value());
    return rows.value().size();
}

void frmAllShed::stepMonth(int months)
{
    takeCalendarDay();
    // The same day of the next or previous month; a day the month lacks (the
    // 31st in April, the 30th in February) becomes the month's last day.
    const QDate first = QDate(m_day.date.year(), m_day.date.month(), 1).addMonths(months);
    const QDate stepped(first.year(), first.month(),
                        std::min(m_day.date.day(), first.daysInMonth()));
    m_calendar->setSelectedDate(stepped);
    takeCalendarDay();

    Messages& messages = m_context.messages();
    const auto rows = CalendarStore(m_context.database())
                          .month(m_day.user, m_day.date.month(), m_day.date.year());
    if (!rows) {
        messages.inform(rows.error(), MessageIcon::Critical);
    } else {
        switch (m_weightChart->showRows(rows.value())) {
        case WeightChartTab::Shown::NoRow:
            messages.inform(WeightChartTab::noRowMessage(), MessageIcon::Exclamation);
            break;
        case WeightChartTab::Shown::OneRow:
            messages.inform(WeightChartTab::oneRowMessage(), MessageIcon::Exclamation);
            break;
        case WeightChartTab::Shown::Chart:
            break;
        }
    }
    // The food log's day label and lists follow at the next tab change.
    m_weightChart->setMonthLabels(stepped);
    m_foodLog->setMonthLabels(stepped);
}
