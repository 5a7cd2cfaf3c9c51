#include "PlannerFixture.h"
#include "support/KeyTyping.h"

#include "data/FoodLogStore.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QPlainTextEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QtTest>

// The day the planner's Calendar tab works on follows every pick of the user,
// with the mouse or the keyboard, and a save writes only onto the day its boxes
// were loaded for.

namespace {

const QString notesSaved = "Your Notes/Reminders information has been saved.";
const QString bodySaved = "Your body information has been saved.";

void dayRow(PlannerFixture& f, const QString& date, double weight, const QString& waist,
            const QString& hip, const QString& thigh, const QString& notes)
{
    QSqlQuery q(f.app().database().connection());
    q.prepare("INSERT INTO calender_info (UserName, date, weight, waist, hip, thigh, notes) "
              "VALUES ('ann', ?, ?, ?, ?, ?, ?)");
    for (const QVariant& v : {QVariant(date), QVariant(weight), QVariant(waist), QVariant(hip),
                              QVariant(thigh), QVariant(notes)})
        q.addBindValue(v);
    QVERIFY2(q.exec(), qPrintable(date));
}

void morningFood(PlannerFixture& f, const QDate& day, const QString& food)
{
    ScheduleRow row;
    row.username = "ann";
    row.day = day;
    row.dateText = daytext::dateText(day);
    row.slot = MealSlot::Morning;
    row.food = food;
    row.amount = "1";
    QVERIFY(FoodLogStore(f.app().database()).add(row));
}

// The day's row of calender_info exactly as stored: every column quoted by the
// database, so a changed type or a changed blank shows.
QString storedRow(PlannerFixture& f, const QString& date)
{
    QSqlQuery q(f.app().database().connection());
    q.prepare("SELECT quote(UserName), quote(date), quote(weight), quote(waist), quote(hip), "
              "quote(thigh), quote(notes), count(*) FROM calender_info WHERE date = ?");
    q.addBindValue(date);
    if (!q.exec() || !q.next())
        return "<unread>";
    QStringList cells;
    for (int i = 0; i < q.record().count(); ++i)
        cells << q.value(i).toString();
    return cells.join('|');
}

QCalendarWidget* calendar(PlannerFixture& f)
{
    return f.control<QCalendarWidget>("Diet_Calendar");
}

// The calendar's grid, which takes the keys and the clicks.
QTableView* grid(PlannerFixture& f)
{
    return calendar(f)->findChild<QTableView*>("qt_calendar_calendarview");
}

// A left click on a day of the month shown.
void clickDay(PlannerFixture& f, int day)
{
    QTableView* view = grid(f);
    QVERIFY(view && view->isVisible());
    const QAbstractItemModel* model = view->model();
    for (int row = 1; row < model->rowCount(); ++row) {
        for (int col = 0; col < model->columnCount(); ++col) {
            const QModelIndex index = model->index(row, col);
            // The month's days follow any days of the month before.
            if (index.data().toInt() == day && !(row == 1 && day > 20)) {
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                                  view->visualRect(index).center());
                return;
            }
        }
    }
    QFAIL("day not found");
}

QPlainTextEdit* notes(PlannerFixture& f)
{
    return f.control<QPlainTextEdit>("txtCalender");
}

const QStringList womanBoxes{"txtCal_WomenWeight", "txtCal_WomenHip", "txtCal_WomenWaist",
                             "txtCal_WomenThigh"};
const QStringList sixBoxes{"txtCal_WomenWeight", "txtCal_WomenHip",  "txtCal_WomenWaist",
                           "txtCal_WomenThigh",  "txtCal_MenWeight", "txtCal_MenWaist"};

QStringList boxTexts(PlannerFixture& f, const QStringList& names)
{
    QStringList out;
    for (const QString& name : names)
        out << f.edit(name)->text();
    return out;
}

} // namespace

class PlannerDayPickTest final : public QObject {
    Q_OBJECT

private slots:
    void keysLoadTheDay_data();
    void keysLoadTheDay();
    void saveOnAMovedCalendarLoadsInstead_data();
    void saveOnAMovedCalendarLoadsInstead();
    void failedDayReadClearsFirst_data();
    void failedDayReadClearsFirst();
};

void PlannerDayPickTest::keysLoadTheDay_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QDate>("day");

    // From 10 January 2006, a Tuesday.
    QTest::newRow("Right") << QList<int>{Qt::Key_Right} << QDate(2006, 1, 11);
    QTest::newRow("Left") << QList<int>{Qt::Key_Left} << QDate(2006, 1, 9);
    QTest::newRow("Down") << QList<int>{Qt::Key_Down} << QDate(2006, 1, 17);
    QTest::newRow("PageDown") << QList<int>{Qt::Key_PageDown} << QDate(2006, 2, 10);
    QTest::newRow("End") << QList<int>{Qt::Key_End} << QDate(2006, 1, 31);
    // Enter loads the day the calendar shows when the tab does not hold it yet
    // (the row's day is set first without a pick, as the program sets it).
    QTest::newRow("Enter") << QList<int>{Qt::Key_Return} << QDate(2006, 1, 20);
}

void PlannerDayPickTest::keysLoadTheDay()
{
    QFETCH(QList<int>, keys);
    QFETCH(QDate, day);
    const QString newDay = daytext::dateText(day);
    PlannerFixture f;
    dayRow(f, "1/10/2006", 150, "30", "40", "22", "A");
    dayRow(f, newDay, 160.5, "31", "41", "23", "B");
    morningFood(f, QDate(2006, 1, 10), "Tea");
    morningFood(f, day, "Apple");
    openActive(f);
    f.chooseTab(frmAllShed::Calendar);
    clickDay(f, 10);
    QCOMPARE(notes(f)->toPlainText(), QString("A"));
    const QString oldRow = storedRow(f, "1/10/2006");

    if (keys == QList<int>{Qt::Key_Return}) {
        const QSignalBlocker quiet(calendar(f));
        calendar(f)->setSelectedDate(day);
    }
    QTableView* view = grid(f);
    view->setFocus();
    QTRY_VERIFY(view->hasFocus());
    for (int key : keys)
        QTest::keyClick(view, Qt::Key(key));
    QCOMPARE(calendar(f)->selectedDate(), day);

    // The whole tab shows the new day.
    QCOMPARE(f.planner()->day().texts.dateText, newDay);
    QCOMPARE(notes(f)->toPlainText(), QString("B"));
    QCOMPARE(boxTexts(f, sixBoxes), (QStringList{"160.5", "41", "31", "23", "160.5", "31"}));
    QCOMPARE(PlannerFixture::lines(f.list("List_Cal_Sched_Mor")), QStringList{"1   -   Apple"});
    QVERIFY(f.messages().shown().isEmpty());

    // Both saves write onto the new day only.
    typeInto(notes(f), "C");
    QTest::mouseClick(f.button("cmdOK"), Qt::LeftButton);
    typeInto(f.edit("txtCal_WomenWeight"), "161");
    QTest::mouseClick(f.button("txtCal_WomenSave"), Qt::LeftButton);
    QCOMPARE(f.messages().texts(), (QStringList{notesSaved, bodySaved}));
    QCOMPARE(storedRow(f, "1/10/2006"), oldRow);
    QCOMPARE(storedRow(f, newDay), QString("'ann'|'%1'|161.0|'31'|'41'|'23'|'C'|1").arg(newDay));
}

void PlannerDayPickTest::saveOnAMovedCalendarLoadsInstead_data()
{
    QTest::addColumn<QString>("save");
    QTest::newRow("notes") << "cmdOK";
    QTest::newRow("measurements") << "txtCal_WomenSave";
}

void PlannerDayPickTest::saveOnAMovedCalendarLoadsInstead()
{
    QFETCH(QString, save);
    PlannerFixture f;
    dayRow(f, "1/10/2006", 150, "30", "40", "22", "A");
    dayRow(f, "1/11/2006", 160, "31", "41", "23", "B");
    openActive(f);
    f.chooseTab(frmAllShed::Calendar);
    clickDay(f, 10);
    const QString tenth = storedRow(f, "1/10/2006");
    const QString eleventh = storedRow(f, "1/11/2006");
    typeInto(notes(f), "typed on the 10th");
    typeInto(f.edit("txtCal_WomenWeight"), "155");

    // The calendar moves without a pick of the user (as the program moves it).
    {
        const QSignalBlocker quiet(calendar(f));
        calendar(f)->setSelectedDate(QDate(2006, 1, 11));
    }
    QTest::mouseClick(f.button(save), Qt::LeftButton);

    // Nothing written; the 11th is shown, ready for a save of its own.
    QVERIFY(f.messages().shown().isEmpty());
    QCOMPARE(storedRow(f, "1/10/2006"), tenth);
    QCOMPARE(storedRow(f, "1/11/2006"), eleventh);
    QCOMPARE(notes(f)->toPlainText(), QString("B"));
    QCOMPARE(boxTexts(f, womanBoxes), (QStringList{"160", "41", "31", "23"}));
    QTest::mouseClick(f.button(save), Qt::LeftButton);
    QCOMPARE(f.messages().texts(), QStringList{save == "cmdOK" ? notesSaved : bodySaved});
    QCOMPARE(storedRow(f, "1/10/2006"), tenth);
}

void PlannerDayPickTest::failedDayReadClearsFirst_data()
{
    QTest::addColumn<bool>("byClick"); // else by a tab change
    QTest::newRow("date click") << true;
    QTest::newRow("tab change") << false;
}

void PlannerDayPickTest::failedDayReadClearsFirst()
{
    QFETCH(bool, byClick);
    PlannerFixture f;
    QVERIFY(f.app().folder().exec(
        "UPDATE UserInfo SET weight = '150', height_feet = '5', height_inch = '10' "
        "WHERE username = 'ann'"));
    dayRow(f, "1/05/2006", 160, "30", "40", "22", "A");
    openActive(f);
    f.chooseTab(frmAllShed::Calendar);
    // The day shown before the failure fills every box and label.
    QCOMPARE(boxTexts(f, sixBoxes), (QStringList{"160", "40", "30", "22", "160", "30"}));
    QCOMPARE(f.labelText("lblWomenViewCur_Body_infoWeight"), QString("160"));
    QCOMPARE(f.labelText("lblBMI"), QString("23"));
    QCOMPARE(f.labelText("Perc_Change_lblWomenViewCur_Body_infoWeight"), QString("7"));

    typeInto(notes(f), "typed today");

    QVERIFY(f.app().folder().exec("ALTER TABLE calender_info RENAME TO calender_away"));
    if (byClick)
        clickDay(f, 11);
    else
        f.chooseTab(frmAllShed::BodyInformation);

    QCOMPARE(boxTexts(f, sixBoxes), QStringList(6, QString()));
    // Notes typed for the day shown stay; those of the day left go.
    QCOMPARE(notes(f)->toPlainText(), byClick ? QString() : QString("typed today"));
    for (const char* label : {"lblWomenViewCur_Body_infoWeight", "lblWomenViewCur_Body_infoWaist",
                              "lblWomenViewCur_Body_infoHip", "lblWomenViewCur_Body_infoThigh",
                              "lblMenViewCur_Body_infoWeight", "lblMenViewCur_Body_infoWaist",
                              "lblBMI", "BMI_Advice", "Perc_Change_lblWomenViewCur_Body_infoWeight",
                              "Perc_Change_lblMenViewCur_Body_infoWeight"})
        QVERIFY2(f.labelText(label).isEmpty(), label);
    QVERIFY(!f.control<QWidget>("Women_Pic_Up_Weight")->isVisibleTo(f.planner()));
    QCOMPARE(f.messages().shown().size(), 1);
    QCOMPARE(f.messages().last().icon, MessageIcon::Critical);
    QVERIFY2(f.messages().last().text.contains("calender_info"),
             qPrintable(f.messages().last().text));

    // A save now writes nothing of the day shown before: it reads the day again.
    f.chooseTab(frmAllShed::Calendar);
    f.messages().clear();
    QVERIFY(f.app().folder().exec("ALTER TABLE calender_away RENAME TO calender_info"));
    typeInto(f.edit("txtCal_WomenWeight"), "170");
    QTest::mouseClick(f.button("txtCal_WomenSave"), Qt::LeftButton);
    QCOMPARE(storedRow(f, "1/05/2006"), QString("'ann'|'1/05/2006'|160.0|'30'|'40'|'22'|'A'|1"));
}

QTEST_MAIN(PlannerDayPickTest)
#include "tst_plannerdaypick.moc"
