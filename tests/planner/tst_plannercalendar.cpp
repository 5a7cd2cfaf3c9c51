/*
 * Exercises the planner's Calendar, Body Information and Weight Analyzer tabs through a fixture
 * that seeds the database, opens the planner and records message boxes. Helpers write the profile
 * and calender_info rows directly and read the table back in insertion order. Widgets are driven
 * with real mouse and key events, so validation, focus moves and tab refreshes run as they do for
 * a user. Tests then compare box texts, labels, stored rows, chart series, and message texts and
 * icons. Several tests rely on the planner opening on 1/05/2006, the day that fresh saves are
 * written to, as the rows checked in notes() show.
 */
#include "PlannerFixture.h"

#include "app/SvgPicture.h"
#include "data/CalendarStore.h"
#include "data/FoodLogStore.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QChartView>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

namespace {

const QString saved = "Your body information has been saved.";
const QString notesSaved = "Your Notes/Reminders information has been saved.";
const QString logWeight = "To know your BMI, log your weight for today.";
// noRow and oneRow are the texts of the two placeholder labels the Weight Analyzer shows in place
// of the chart; a month step also raises them as message boxes.
const QString noRow = "You did not log your weight for this month. However, you can log your "
                      "weight by clicking on the 'Calendar' tab.";
const QString oneRow = "You only have just one weight record for this month. In order to view "
                       "your weight progress, you must have more than one record. To do that, "
                       "just click on the 'Calendar' tab and enter your weight for other days "
                       "of this month.";

// The defaults give 150 lb at 5 ft 10 in, or 70 inches, which the BMI rows in bodyInformation_data
// are worked from.
void profile(PlannerFixture& f, const QString& sex, const QString& weight = "150",
             const QString& feet = "5", const QString& inches = "10")
{
    QSqlQuery q(f.app().database().connection());
    q.prepare("UPDATE UserInfo SET sex = ?, weight = ?, height_feet = ?, height_inch = ? "
              "WHERE username = 'ann'");
    q.addBindValue(sex);
    q.addBindValue(weight);
    q.addBindValue(feet);
    q.addBindValue(inches);
    QVERIFY(q.exec());
}

// Every row gets waist 34, hip 40 and thigh 22. The weight is a QVariant, so a null double stands
// for a notes-only day, and an empty note is stored as NULL.
void dayRow(PlannerFixture& f, const QString& date, const QVariant& weight,
            const QString& notes = {}, const QString& user = "ann")
{
    QSqlQuery q(f.app().database().connection());
    q.prepare("INSERT INTO calender_info (UserName, date, weight, waist, hip, thigh, notes) "
              "VALUES (?, ?, ?, '34', '40', '22', ?)");
    q.addBindValue(user);
    q.addBindValue(date);
    q.addBindValue(weight);
    q.addBindValue(notes.isEmpty() ? QVariant() : QVariant(notes));
    QVERIFY(q.exec());
}

// Rows of calender_info as "date|weight|waist|hip|thigh|notes", NULL as "~".
QStringList rows(PlannerFixture& f)
{
    QSqlQuery q(f.app().database().connection());
    QStringList out;
    // ORDER BY rowid lists the rows in insertion order, so an update shows in place and a new row
    // shows at the end.
    q.exec("SELECT date, weight, waist, hip, thigh, notes FROM calender_info ORDER BY rowid");
    while (q.next()) {
        QStringList cells;
        for (int i = 0; i < 6; ++i)
            cells << (q.value(i).isNull() ? QStringLiteral("~") : q.value(i).toString());
        out << cells.join('|');
    }
    return out;
}

// A left click on the day's cell of the calendar, as the user picks a day.
void clickDay(PlannerFixture& f, int day)
{
    auto* calendar = f.control<QCalendarWidget>("Diet_Calendar");
    QVERIFY(calendar && calendar->isVisible());
    auto* view = calendar->findChild<QTableView*>("qt_calendar_calendarview");
    QVERIFY(view);
    const QAbstractItemModel* model = view->model();
    // Row 0 of the calendar view's model holds the weekday names, so the search starts at row 1.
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

// Types into a box from the keyboard, after emptying it.
void type(PlannerFixture& f, const QString& box, const QString& text)
{
    QLineEdit* edit = f.edit(box);
    QVERIFY(edit);
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    // Select-all then Delete empties the box by keystrokes; an empty text then types nothing,
    // which is how tests blank a box.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    if (!text.isEmpty())
        QTest::keyClicks(edit, text);
}

void typeNotes(PlannerFixture& f, const QString& text)
{
    auto* notes = f.control<QPlainTextEdit>("txtCalender");
    notes->setFocus();
    QTRY_VERIFY(notes->hasFocus());
    // Ctrl+A selects all of the notes text, so Delete clears it.
    QTest::keyClick(notes, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(notes, Qt::Key_Delete);
    if (!text.isEmpty())
        QTest::keyClicks(notes, text);
}

// Tab from the box to the next control and press Enter there.
void tabAndEnter(PlannerFixture& f, const QString& from, const QString& expected)
{
    QWidget* start = f.control<QWidget>(from);
    start->setFocus();
    QTRY_VERIFY(start->hasFocus());
    QTest::keyClick(start, Qt::Key_Tab);
    QWidget* now = QApplication::focusWidget();
    QVERIFY(now);
    // The tab order must land on the expected control before Return is sent, so a test proves both
    // the order and the key.
    QCOMPARE(now->objectName(), expected);
    QTest::keyClick(now, Qt::Key_Return);
}

// Shown on its tab page, whichever tab is chosen.
bool shown(PlannerFixture& f, const QString& name)
{
    auto* w = f.control<QWidget>(name);
    QWidget* page = w;
    // Climbs to the widget whose parent is a QStackedWidget, which is the tab page. isVisibleTo
    // then judges the widget against its page whether or not that tab is current. A missing widget
    // gives false.
    while (page && !qobject_cast<QStackedWidget*>(page->parentWidget()))
        page = page->parentWidget();
    return w && page && w->isVisibleTo(page);
}

} // namespace

// Each test makes its own PlannerFixture and seeds it before opening the planner, with either
// open() or openActive().
class PlannerCalendarTest final : public QObject {
    Q_OBJECT

private slots:
    void dateClickLoadsTheDay();
    void manSave_data();
    void manSave();
    void enterOnlyWhereItSaves();
    void womanSave_data();
    void womanSave();
    void savesKeepTheOtherColumns();
    void notes();
    void refusedWrite();
    void panelsBySex();
    void bodyInformation_data();
    void bodyInformation();
    void bmiLink();
    void chartByRowCount_data();
    void chartByRowCount();
    void monthSteps();
    void stepLandsOnARealDay_data();
    void stepLandsOnARealDay();
    void stepThenFoodLogAndNotes();
    void saveRedrawsTheChart();
    void weightNudge_data();
    void weightNudge();
};

void PlannerCalendarTest::dateClickLoadsTheDay()
{
    PlannerFixture f;
    // 180.5 and the note are loaded into both the woman's and the man's boxes, whichever panel is
    // shown.
    dayRow(f, "1/10/2006", 180.5, "gym at 6");
    openActive(f);
    f.chooseTab(frmAllShed::Calendar);
    clickDay(f, 10);
    QCOMPARE(f.planner()->day().texts.dateText, QString("1/10/2006"));
    QCOMPARE(f.edit("txtCal_WomenWeight")->text(), QString("180.5"));
    QCOMPARE(f.edit("txtCal_MenWeight")->text(), QString("180.5"));
    QCOMPARE(f.edit("txtCal_WomenHip")->text(), QString("40"));
    QCOMPARE(f.edit("txtCal_WomenWaist")->text(), QString("34"));
    QCOMPARE(f.edit("txtCal_MenWaist")->text(), QString("34"));
    QCOMPARE(f.edit("txtCal_WomenThigh")->text(), QString("22"));
    QCOMPARE(f.control<QPlainTextEdit>("txtCalender")->toPlainText(), QString("gym at 6"));

    // Clicking a day with no row must empty every box and the notes, and raise no message.
    clickDay(f, 11);
    for (const char* box : {"txtCal_WomenWeight", "txtCal_WomenHip", "txtCal_WomenWaist",
                            "txtCal_WomenThigh", "txtCal_MenWeight", "txtCal_MenWaist"})
        QVERIFY2(f.edit(box)->text().isEmpty(), box);
    QVERIFY(f.control<QPlainTextEdit>("txtCalender")->toPlainText().isEmpty());
    QVERIFY(f.messages().shown().isEmpty());
}

void PlannerCalendarTest::manSave_data()
{
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("waist");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("weightAfter");
    QTest::addColumn<QString>("waistAfter");
    QTest::addColumn<QStringList>("stored");

    // A refused save stores nothing; an invalid weight box is emptied, while an invalid or empty
    // waist is kept as typed.
    QTest::newRow("+180") << "+180"
                          << "34"
                          << "You must enter a valid number for your weight. Example 104, 241, etc"
                          << ""
                          << "34" << QStringList{};
    QTest::newRow("no waist") << "180"
                              << ""
                              << "You must enter your waist measurement"
                              << "180"
                              << "" << QStringList{};
    QTest::newRow("abc waist kept")
        << "180"
        << "abc"
        << "You must enter a number for your waist measurement. Example 10, "
           "24, etc"
        << "180"
        << "abc" << QStringList{};
    // Accepted input is stored in short, trimmed form, so "180.50" becomes 180.5 and " 34 "
    // becomes 34, while the boxes keep the typed text until reloaded; the man's hip and thigh stay
    // NULL.
    QTest::newRow("saved") << "180.50"
                           << " 34 " << saved << "180.50"
                           << " 34 " << QStringList{"1/05/2006|180.5|34|~|~|~"};
}

void PlannerCalendarTest::manSave()
{
    QFETCH(QString, weight);
    QFETCH(QString, waist);
    QFETCH(QString, message);
    QFETCH(QString, weightAfter);
    QFETCH(QString, waistAfter);
    QFETCH(QStringList, stored);
    PlannerFixture f;
    profile(f, "Male");
    openActive(f);
    f.chooseTab(frmAllShed::Calendar);
    f.messages().clear();
    type(f, "txtCal_MenWeight", weight);
    type(f, "txtCal_MenWaist", waist);
    // Saves by keyboard: Tab from the waist box must reach the man's save button, and Return
    // presses it.
    tabAndEnter(f, "txtCal_MenWaist", "cmdCalMenSave");
    QCOMPARE(f.messages().texts(), QStringList{message});
    QCOMPARE(f.messages().last().icon, MessageIcon::Exclamation);
    // A refused save puts the focus in the box to correct.
    if (stored.isEmpty())
        QCOMPARE(QApplication::focusWidget()->objectName(),
                 QString(weightAfter.isEmpty() ? "txtCal_MenWeight" : "txtCal_MenWaist"));
    QCOMPARE(f.edit("txtCal_MenWeight")->text(), weightAfter);
    QCOMPARE(f.edit("txtCal_MenWaist")->text(), waistAfter);
    QCOMPARE(rows(f), stored);
    if (!stored.isEmpty()) {
        // Loaded again, the weight shows in its shortest form.
        f.chooseTab(frmAllShed::FoodLog);
        f.chooseTab(frmAllShed::Calendar);
        QCOMPARE(f.edit("txtCal_MenWeight")->text(), QString("180.5"));
        QCOMPARE(f.edit("txtCal_MenWaist")->text(), QString("34"));
    }
}

void PlannerCalendarTest::enterOnlyWhereItSaves()
{
    PlannerFixture f;
    profile(f, "Male");
    openActive(f);
    f.chooseTab(frmAllShed::Calendar);
    f.messages().clear();
    type(f, "txtCal_MenWeight", "180");
    type(f, "txtCal_MenWaist", "34");
    // Return in the man's waist box saves directly, without moving to the button.
    QTest::keyClick(f.edit("txtCal_MenWaist"), Qt::Key_Return);
    QCOMPARE(f.messages().texts(), QStringList{saved});
    // Enter in the weight box saves nothing.
    f.messages().clear();
    QTest::keyClick(f.edit("txtCal_MenWeight"), Qt::Key_Return);
    QVERIFY(f.messages().shown().isEmpty());

    // The woman's SAVE, like every focused button, answers Enter and Space.
    profile(f, "Female");
    // The sex was changed in the database; after a round trip of tabs the woman's panel must show.
    f.chooseTab(frmAllShed::FoodLog);
    f.chooseTab(frmAllShed::Calendar);
    QVERIFY(shown(f, "Frame_CalWomenInfo"));
    QPushButton* womanSave = f.button("txtCal_WomenSave");
    womanSave->setFocus();
    QTRY_VERIFY(womanSave->hasFocus());
    QTest::keyClick(womanSave, Qt::Key_Return);
    // No hip was typed, so the hip check refuses the save; getting the same message from Space
    // shows that both keys reach the button.
    QCOMPARE(f.messages().texts(), QStringList{"You must enter your hip measurement"});
    f.messages().clear();
    QTest::keyClick(womanSave, Qt::Key_Space);
    QCOMPARE(f.messages().texts(), QStringList{"You must enter your hip measurement"});

    // Enter on the notes button saves the notes.
    f.messages().clear();
    typeNotes(f, "buy apples");
    tabAndEnter(f, "txtCalender", "cmdOK");
    QCOMPARE(f.messages().texts(), QStringList{notesSaved});
    QCOMPARE(f.messages().last().icon, MessageIcon::Exclamation);
}

void PlannerCalendarTest::womanSave_data()
{
    QTest::addColumn<QStringList>("typed"); // weight, hip, waist, thigh
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("after");

    // The hip is checked before the waist, so with both empty the hip message comes.
    QTest::newRow("hip and waist empty")
        << QStringList{"140", "", "", ""} << "You must enter your hip measurement"
        << QStringList{"140", "", "", ""};
    // Unlike the man's panel, an invalid waist is emptied here. A signed thigh is refused and
    // emptied too, while an empty thigh is allowed.
    QTest::newRow("abc waist emptied")
        << QStringList{"140", "38", "abc", ""}
        << "You must enter a number for your waist measurement. Example 10, 24, etc"
        << QStringList{"140", "38", "", ""};
    QTest::newRow("thigh sign")
        << QStringList{"140", "38", "28", "-2"}
        << "You must enter a valid number for your thigh measurement. Example 10, 24, etc"
        << QStringList{"140", "38", "28", ""};
    QTest::newRow("saved without thigh")
        << QStringList{"140", "38", "28", ""} << saved << QStringList{"140", "38", "28", ""};
}

void PlannerCalendarTest::womanSave()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, message);
    QFETCH(QStringList, after);
    PlannerFixture f;
    openActive(f);
    f.chooseTab(frmAllShed::Calendar);
    f.messages().clear();
    const QStringList boxes{"txtCal_WomenWeight", "txtCal_WomenHip", "txtCal_WomenWaist",
                            "txtCal_WomenThigh"};
    for (int i = 0; i < 4; ++i)
        type(f, boxes[i], typed[i]);
    // The woman's save is clicked with the mouse, without a written profile, so the fixture's own
    // sex applies.
    QTest::mouseClick(f.button("txtCal_WomenSave"), Qt::LeftButton);
    QCOMPARE(f.messages().texts(), QStringList{message});
    QCOMPARE(f.messages().last().icon, MessageIcon::Exclamation);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(f.edit(boxes[i])->text(), after[i]);
}

void PlannerCalendarTest::savesKeepTheOtherColumns()
{
    PlannerFixture f;
    // Seeds the open day with measures and a note, so the save must update that row rather than
    // add one.
    dayRow(f, "1/05/2006", 150, "gym");
    openActive(f);
    f.chooseTab(frmAllShed::Calendar);
    // The thigh box is emptied; the stored thigh stays.
    type(f, "txtCal_WomenWeight", "149");
    type(f, "txtCal_WomenThigh", "");
    QTest::mouseClick(f.button("txtCal_WomenSave"), Qt::LeftButton);
    QCOMPARE(f.messages().texts(), QStringList{saved});
    // Waist and hip were loaded into the boxes from the row and saved back unchanged; the thigh
    // keeps 22 even though its box was blank.
    QCOMPARE(rows(f), QStringList{"1/05/2006|149|34|40|22|gym"});

    typeNotes(f, "  rest day  ");
    QTest::mouseClick(f.button("cmdOK"), Qt::LeftButton);
    // The notes are stored trimmed, and only the notes column changes.
    QCOMPARE(rows(f), QStringList{"1/05/2006|149|34|40|22|rest day"});
}

void PlannerCalendarTest::notes()
{
    PlannerFixture f;
    openActive(f);
    f.chooseTab(frmAllShed::Calendar);
    f.messages().clear();
    // Empty notes are refused, and no row is written.
    typeNotes(f, "");
    QTest::mouseClick(f.button("cmdOK"), Qt::LeftButton);
    QCOMPARE(f.messages().texts(),
             QStringList{"You must enter some notes in order to press this button"});
    QCOMPARE(f.messages().last().icon, MessageIcon::Exclamation);
    QVERIFY(rows(f).isEmpty());

    f.messages().clear();
    typeNotes(f, "   ");
    QTest::mouseClick(f.button("cmdOK"), Qt::LeftButton);
    QCOMPARE(f.messages().texts(), QStringList{notesSaved});
    // Spaces alone pass the check; the new row has NULL measures, and its notes are trimmed to an
    // empty string, shown after the last bar.
    QCOMPARE(rows(f), QStringList{"1/05/2006|~|~|~|~|"});
}

void PlannerCalendarTest::refusedWrite()
{
    PlannerFixture f;
    dayRow(f, "1/03/2006", 150);
    openActive(f);
    // The trigger makes every insert into calender_info abort with its own text. 1/05/2006 has no
    // row yet, so the save needs an insert.
    QVERIFY(f.app().folder().exec(
        "CREATE TRIGGER no_insert BEFORE INSERT ON calender_info BEGIN SELECT RAISE(ABORT, "
        "'disk says no'); END"));
    f.chooseTab(frmAllShed::WeightAnalyzer);
    f.chooseTab(frmAllShed::Calendar);
    f.messages().clear();
    type(f, "txtCal_WomenWeight", "149");
    type(f, "txtCal_WomenHip", "38");
    type(f, "txtCal_WomenWaist", "28");
    QTest::mouseClick(f.button("txtCal_WomenSave"), Qt::LeftButton);
    QCOMPARE(f.messages().shown().size(), 1);
    // The database's error text reaches the user in a single critical box, and the typed values
    // stay in the boxes for another try.
    QVERIFY2(f.messages().last().text.contains("disk says no"),
             qPrintable(f.messages().last().text));
    QCOMPARE(f.messages().last().icon, MessageIcon::Critical);
    QCOMPARE(f.edit("txtCal_WomenWeight")->text(), QString("149"));
    QCOMPARE(f.edit("txtCal_WomenWaist")->text(), QString("28"));
    // The chart still shows the month's one row.
    QVERIFY(shown(f, "lblGraphMessage_1"));
    QVERIFY(!shown(f, "MSChart1"));

    f.messages().clear();
    typeNotes(f, "walk");
    // The notes save also needs the insert, so it fails the same way, and the table still holds
    // only the seeded row.
    QTest::mouseClick(f.button("cmdOK"), Qt::LeftButton);
    QCOMPARE(f.messages().shown().size(), 1);
    QCOMPARE(f.messages().last().icon, MessageIcon::Critical);
    QCOMPARE(rows(f), QStringList{"1/03/2006|150|34|40|22|~"});
}

void PlannerCalendarTest::panelsBySex()
{
    // Only "Male" and "MaleMale" count as a man; lower-case "male" gets the woman's panels.
    for (const QString sex : {"Male", "MaleMale", "Female", "male"}) {
        PlannerFixture f;
        profile(f, sex);
        f.open();
        const bool man = sex == "Male" || sex == "MaleMale";
        for (const char* frame : {"Frame_CalMenInfo", "Frame_BodyMenInfo", "Frame_Men_Per_Change",
                                  "Frame_CurBodyMenInfo"}) {
            QCOMPARE(shown(f, frame), man);
            // The men's frames are also disabled when hidden; the women's frames are checked only
            // for visibility.
            QCOMPARE(f.control<QWidget>(frame)->isEnabled(), man);
        }
        for (const char* frame : {"Frame_CalWomenInfo", "Frame_BodyWomenInfo",
                                  "Frame_Women_Per_Change", "Frame_CurBodyWomenInfo"}) {
            QCOMPARE(shown(f, frame), !man);
        }
        // The man's label always reads Male, even for "MaleMale"; the woman's label upper-cases
        // the first letter, so "male" shows as "Male".
        QCOMPARE(f.labelText(man ? "lblMenViewBody_infoSex" : "lblWomenViewBody_infoSex"),
                 man ? QString("Male") : sex.left(1).toUpper() + sex.mid(1));
    }
}

void PlannerCalendarTest::bodyInformation_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QVariant>("day"); // no row when invalid
    QTest::addColumn<QString>("weightLabel");
    QTest::addColumn<QString>("percentage");
    QTest::addColumn<int>("picture"); // 0 none, 1 up, 2 down
    QTest::addColumn<QString>("bmi");
    QTest::addColumn<QString>("advice"); // the start of the advice
    QTest::addColumn<QColor>("colour");

    const QColor blue(0, 0, 128);
    const QColor red(255, 0, 0);
    const QString normal = "Your BMI is normal.";
    const QString high = "Your BMI is higher than normal. Remember";
    QTest::newRow("no row") << "150" << QVariant() << ""
                            << "" << 0 << "" << logWeight << blue;
    // A row whose weight is NULL counts as no weighing: empty labels and the prompt to log today's
    // weight.
    QTest::newRow("notes only") << "150" << QVariant(QMetaType(QMetaType::Double)) << ""
                                << "" << 0 << "" << logWeight << blue;
    // A weight of 30 still gives a BMI, 703 * 30 / 4900 = 4.3 shown as 4, but no percentage or
    // arrow.
    QTest::newRow("weight 30") << "150" << QVariant(30) << "30"
                               << "" << 0 << "4" << normal << blue;
    // Worked at 70 inches with 150 lb initial: 703 * 150 / 4900 = 21.5, shown as 22. The
    // percentage is the change against the initial weight, so 160 gives 10 / 150 = 6.7 %, shown as
    // 7 with the up arrow.
    QTest::newRow("150 / 150") << "150" << QVariant(150) << "150"
                               << "0" << 0 << "22" << normal << blue;
    QTest::newRow("150 / 160") << "150" << QVariant(160) << "160"
                               << "7" << 1 << "23" << normal << blue;
    QTest::newRow("150 / 149") << "150" << QVariant(149) << "149"
                               << "1" << 2 << "21" << normal << blue;
    QTest::newRow("200 / 201") << "200" << QVariant(201) << "201"
                               << "0" << 0 << "29" << high << red;
    QTest::newRow("200 / 190") << "200" << QVariant(190) << "190"
                               << "5" << 2 << "27" << high << red;
    // 180 and 185 lb give BMIs of 25.8 and 26.5, shown as 26 and 27; the advice turns high and red
    // between them.
    QTest::newRow("180: 26 is normal") << "180" << QVariant(180) << "180"
                                       << "0" << 0 << "26" << normal << blue;
    QTest::newRow("185: 27 is high") << "180" << QVariant(185) << "185"
                                     << "3" << 1 << "27" << high << red;
    // 184.5 lb gives a BMI of 26.5 and still shows 26 with normal advice, while the weight label
    // keeps the decimal.
    QTest::newRow("184.5 rounds to 184") << "180" << QVariant(184.5) << "184.5"
                                         << "2" << 1 << "26" << normal << blue;
}

void PlannerCalendarTest::bodyInformation()
{
    QFETCH(QString, initial);
    QFETCH(QVariant, day);
    QFETCH(QString, weightLabel);
    QFETCH(QString, percentage);
    QFETCH(int, picture);
    QFETCH(QString, bmi);
    QFETCH(QString, advice);
    QFETCH(QColor, colour);
    PlannerFixture f;
    profile(f, "Female", initial);
    // An invalid QVariant writes no row at all, unlike a null double, which writes a row with a
    // NULL weight.
    if (day.isValid())
        dayRow(f, "1/05/2006", day, "note");
    f.open();
    f.chooseTab(frmAllShed::BodyInformation);
    QCOMPARE(f.labelText("lblWomenViewBody_infoWeight"), initial);
    QCOMPARE(f.labelText("lblWomenViewCur_Body_infoWeight"), weightLabel);
    QCOMPARE(f.labelText("lblMenViewCur_Body_infoWeight"), weightLabel);
    QCOMPARE(f.labelText("Perc_Change_lblWomenViewCur_Body_infoWeight"), percentage);
    // Only the woman's arrows are checked, since the profile is female, although both
    // current-weight labels carry the day's weight.
    QCOMPARE(shown(f, "Women_Pic_Up_Weight"), picture == 1);
    QCOMPARE(shown(f, "Women_Pic_Down_Weight"), picture == 2);
    QCOMPARE(f.labelText("lblBMI"), bmi);
    QVERIFY2(f.labelText("BMI_Advice").startsWith(advice), qPrintable(f.labelText("BMI_Advice")));
    QVERIFY(shown(f, "BMI_Advice"));
    // The advice colour is read from the label palette's WindowText role: navy for normal, red for
    // high.
    QCOMPARE(f.control<QLabel>("BMI_Advice")->palette().color(QPalette::WindowText), colour);
}

void PlannerCalendarTest::bmiLink()
{
    PlannerFixture f;
    openActive(f);
    f.chooseTab(frmAllShed::BodyInformation);
    auto* link = f.control<QLabel>("lblMorBMI_info");
    QVERIFY(link);
    QCOMPARE(link->text(), QString("Click here for more BMI Info.."));
    // With no accessible name set, a screen reader falls back to the label's text.
    QVERIFY(link->accessibleName().isEmpty());
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(link->focusPolicy() & Qt::TabFocus);

    // Tab from the tab bar reaches the link (after the bar's scroll buttons, if
    // any): the page's one control.
    QTabBar* bar = f.control<QTabWidget>("SSTab1")->tabBar();
    bar->setFocus();
    QTRY_VERIFY(bar->hasFocus());
    // At most four Tab presses, allowing for the tab bar's scroll buttons, must reach the link.
    for (int i = 0; i < 4 && !link->hasFocus(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(link->hasFocus());
    QTest::keyClick(link, Qt::Key_Return);
    QWidget* bmi = f.app().forms().find("frmBMI");
    QVERIFY(bmi && bmi->isVisible());
    // The BMI form opens without being modal. It is unloaded and events are settled before each
    // next key, so every way of opening starts from a closed form.
    QVERIFY(!bmi->isModal());
    f.app().forms().unload("frmBMI");
    TestApp::settle();

    QTest::keyClick(link, Qt::Key_Space);
    QVERIFY(f.app().forms().isLoaded("frmBMI"));
    f.app().forms().unload("frmBMI");
    TestApp::settle();

    QTest::mouseClick(link, Qt::LeftButton);
    QVERIFY(f.app().forms().isLoaded("frmBMI"));
}

void PlannerCalendarTest::chartByRowCount_data()
{
    QTest::addColumn<QStringList>("days"); // "1/03/2006=150"; "=none" for notes only
    QTest::addColumn<int>("shownItem");    // 0 message 0, 1 message 1, 2 chart
    QTest::addColumn<int>("points");

    QTest::newRow("none") << QStringList{} << 0 << 0;
    // None of these count for ann's January 2006: a November day, two days of 2005, and a row of
    // another user.
    QTest::newRow("other months and users")
        << QStringList{"11/05/2006=150", "1/05/2005=150", "12/05/2005=150", "bob:1/04/2006=150"}
        << 0 << 0;
    // 11/03/2006 falls in November, so January has just one row.
    QTest::newRow("one") << QStringList{"1/03/2006=150", "11/03/2006=150"} << 1 << 0;
    // A notes-only row counts toward the two rows that bring up the chart, but it adds no point.
    QTest::newRow("notes-only day counts")
        << QStringList{"1/03/2006=150", "1/04/2006=none"} << 2 << 1;
    // The rows are given out of order; the chart plots them by day, so the 151 of 1/03 comes
    // first.
    QTest::newRow("three") << QStringList{"1/20/2006=149", "1/03/2006=151", "1/10/2006=150"} << 2
                           << 3;
}

void PlannerCalendarTest::chartByRowCount()
{
    QFETCH(QStringList, days);
    QFETCH(int, shownItem);
    QFETCH(int, points);
    PlannerFixture f;
    for (const QString& entry : days) {
        QString user = "ann";
        QString rest = entry;
        // An entry may name its user before a colon, as in bob:1/04/2006=150; otherwise the row is
        // ann's.
        if (entry.contains(':')) {
            user = entry.section(':', 0, 0);
            rest = entry.section(':', 1);
        }
        const QString weight = rest.section('=', 1);
        // "none" stores a null double, which makes a notes-only day.
        dayRow(f, rest.section('=', 0, 0),
               weight == "none" ? QVariant(QMetaType(QMetaType::Double))
                                : QVariant(weight.toDouble()),
               "n", user);
    }
    f.open();
    f.chooseTab(frmAllShed::WeightAnalyzer);
    QCOMPARE(f.labelText("lblMonthName_chart"), QString("JANUARY"));
    QCOMPARE(f.labelText("lblYearName_chart"), QString("2006"));
    QCOMPARE(shown(f, "lblGraphMessage_0"), shownItem == 0);
    QCOMPARE(shown(f, "lblGraphMessage_1"), shownItem == 1);
    QCOMPARE(shown(f, "MSChart1"), shownItem == 2);
    // Both message labels keep their texts whichever of them is shown.
    QCOMPARE(f.labelText("lblGraphMessage_0"), noRow);
    QCOMPARE(f.labelText("lblGraphMessage_1"), oneRow);
    if (shownItem == 2) {
        auto* view = f.control<QChartView>("MSChart1");
        auto* series = qobject_cast<QLineSeries*>(view->chart()->series().value(0));
        QVERIFY(series);
        QCOMPARE(series->count(), points);
        for (const QPointF& p : series->points())
            QVERIFY(p.y() > 100); // never a 0 for a day without weight
        QCOMPARE(view->chart()->title(),
                 QString("This graph shows the monthly progress of your weight"));
        if (points == 3)
            QCOMPARE(series->at(0).y(), 151.0); // in the order of the days
    }
}

void PlannerCalendarTest::monthSteps()
{
    PlannerFixture f;
    // A single December 2005 row makes stepping back land on a one-row month.
    dayRow(f, "12/10/2005", 150);
    openActive(f);
    f.chooseTab(frmAllShed::WeightAnalyzer);
    f.messages().clear();
    QPushButton* previous = f.button("cmdGraphPrev_Month");
    QPushButton* next = f.button("cmdGraphNew_Month");
    QCOMPARE(previous->text(), QString("<< &Previous Month"));
    QCOMPARE(next->text(), QString("&Next Month  >>"));

    // The step keeps the day of the month, 5, and moves the calendar, the chart labels and the
    // food log labels together. The one-row month also raises its message as an exclamation box.
    QTest::mouseClick(previous, Qt::LeftButton);
    QCOMPARE(f.planner()->day().texts.dateText, QString("12/05/2005"));
    QCOMPARE(f.labelText("lblMonthName_chart"), QString("DECEMBER"));
    QCOMPARE(f.labelText("lblYearName_chart"), QString("2005"));
    QCOMPARE(f.labelText("lblMonthName_foodlog"), QString("DECEMBER"));
    QCOMPARE(f.labelText("lblYearName_foodlog"), QString("2005"));
    QCOMPARE(f.control<QCalendarWidget>("Diet_Calendar")->selectedDate(), QDate(2005, 12, 5));
    QCOMPARE(f.messages().texts(), QStringList{oneRow});
    QCOMPARE(f.messages().last().icon, MessageIcon::Exclamation);
    QVERIFY(shown(f, "lblGraphMessage_1"));

    f.messages().clear();
    next->setFocus();
    QTRY_VERIFY(next->hasFocus());
    // Return on the focused Next button steps as a click does; January has no rows, so the no-row
    // message shows.
    QTest::keyClick(next, Qt::Key_Return);
    QCOMPARE(f.planner()->day().texts.dateText, QString("1/05/2006"));
    QCOMPARE(f.labelText("lblMonthName_chart"), QString("JANUARY"));
    QCOMPARE(f.labelText("lblYearName_chart"), QString("2006"));
    QCOMPARE(f.messages().texts(), QStringList{noRow});
    QVERIFY(shown(f, "lblGraphMessage_0"));
    QVERIFY(!shown(f, "lblGraphMessage_1"));
}

void PlannerCalendarTest::stepLandsOnARealDay_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<int>("months");
    QTest::addColumn<QString>("dateText");

    // A day missing from the target month falls to that month's last day: 31 January gives 28
    // February, or 29 in the leap year 2008. December steps into the next year.
    QTest::newRow("15 March forward") << QDate(2006, 3, 15) << 1 << "4/15/2006";
    QTest::newRow("31 January 2006 forward") << QDate(2006, 1, 31) << 1 << "2/28/2006";
    QTest::newRow("31 January 2008 forward") << QDate(2008, 1, 31) << 1 << "2/29/2008";
    QTest::newRow("31 May back") << QDate(2006, 5, 31) << -1 << "4/30/2006";
    QTest::newRow("30 March back") << QDate(2006, 3, 30) << -1 << "2/28/2006";
    QTest::newRow("December forward") << QDate(2006, 12, 31) << 1 << "1/31/2007";
}

void PlannerCalendarTest::stepLandsOnARealDay()
{
    QFETCH(QDate, from);
    QFETCH(int, months);
    QFETCH(QString, dateText);
    PlannerFixture f;
    // The clock sets the day the planner opens on, which is where the step starts.
    f.app().clock().set(QDateTime(from, QTime(10, 0)));
    f.open();
    f.chooseTab(frmAllShed::WeightAnalyzer);
    QTest::mouseClick(f.button(months > 0 ? "cmdGraphNew_Month" : "cmdGraphPrev_Month"),
                      Qt::LeftButton);
    QCOMPARE(f.planner()->day().texts.dateText, dateText);
    // The calendar's selection must match the planner's day in the same M/dd/yyyy text.
    QCOMPARE(daytext::dateText(f.control<QCalendarWidget>("Diet_Calendar")->selectedDate()),
             dateText);
}

void PlannerCalendarTest::stepThenFoodLogAndNotes()
{
    PlannerFixture f;
    f.app().clock().set(QDateTime(QDate(2006, 3, 15), QTime(10, 0)));
    dayRow(f, "3/15/2006", 150, "march notes");
    dayRow(f, "4/15/2006", 151, "april notes");
    openActive(f);
    f.chooseTab(frmAllShed::Calendar);
    QCOMPARE(f.control<QPlainTextEdit>("txtCalender")->toPlainText(), QString("march notes"));
    f.chooseTab(frmAllShed::WeightAnalyzer);
    // Stepping one month from 15 March lands on 15 April.
    QTest::mouseClick(f.button("cmdGraphNew_Month"), Qt::LeftButton);
    // The food log's day label waits for the next tab change.
    QCOMPARE(f.labelText("lblDayName_foodlog"), QString("15"));
    QCOMPARE(f.labelText("lblMonthName_foodlog"), QString("APRIL"));

    f.chooseTab(frmAllShed::Calendar);
    // Entering the Calendar tab after the step loads April's row, both its notes and its weight.
    QCOMPARE(f.control<QPlainTextEdit>("txtCalender")->toPlainText(), QString("april notes"));
    QCOMPARE(f.edit("txtCal_WomenWeight")->text(), QString("151"));
    // Typed notes survive a tab change on the same day.
    typeNotes(f, "new april notes");
    f.chooseTab(frmAllShed::FoodLog);
    f.chooseTab(frmAllShed::Calendar);
    QCOMPARE(f.control<QPlainTextEdit>("txtCalender")->toPlainText(), QString("new april notes"));

    f.chooseTab(frmAllShed::FoodLog);
    f.pickFood("Apple");
    f.edit("txtAmountMor")->setText("1");
    QTest::mouseClick(f.button("Com_Morning"), Qt::LeftButton);
    // A food entry saved after the step carries April's day in both date columns: as M/dd/yyyy
    // text and in ISO form.
    QCOMPARE(f.scheduleRows("date = '4/15/2006' AND dRepDate = '2006-04-15'").size(), 1);
}

void PlannerCalendarTest::saveRedrawsTheChart()
{
    PlannerFixture f;
    // A lone row on 1/03 gives the one-row message; saving 1/05 makes two rows, and the chart must
    // replace the message straight away.
    dayRow(f, "1/03/2006", 152);
    openActive(f);
    f.chooseTab(frmAllShed::WeightAnalyzer);
    QVERIFY(shown(f, "lblGraphMessage_1"));
    f.chooseTab(frmAllShed::Calendar);
    type(f, "txtCal_WomenWeight", "150.5");
    type(f, "txtCal_WomenHip", "38");
    type(f, "txtCal_WomenWaist", "28");
    QTest::mouseClick(f.button("txtCal_WomenSave"), Qt::LeftButton);
    QVERIFY(shown(f, "MSChart1"));
    auto* series =
        qobject_cast<QLineSeries*>(f.control<QChartView>("MSChart1")->chart()->series().value(0));
    QCOMPARE(series->count(), 2);
    // The saved day is the second point, since the chart runs in day order.
    QCOMPARE(series->at(1).y(), 150.5);
    // A screen reader is told what the line shows.
    const QString description = f.control<QChartView>("MSChart1")->accessibleDescription();
    // Only the start and the end of the description are compared, which leaves out the saved day's
    // date in the middle.
    QVERIFY2(description.startsWith("Weight over 2 weighed days: from 152 lbs on 1/03/2006 to "
                                    "150.5 lbs on "),
             qPrintable(description));
    QVERIFY2(description.endsWith("lowest 150.5 lbs, highest 152 lbs."), qPrintable(description));
}

void PlannerCalendarTest::weightNudge_data()
{
    QTest::addColumn<QString>("sex");
    QTest::addColumn<QString>("box");
    QTest::newRow("woman") << "Female"
                           << "txtCal_WomenWeight";
    QTest::newRow("man") << "Male"
                         << "txtCal_MenWeight";
}

void PlannerCalendarTest::weightNudge()
{
    QFETCH(QString, sex);
    QFETCH(QString, box);
    PlannerFixture f;
    profile(f, sex);
    // A row of another month does not count.
    dayRow(f, "12/30/2005", 150);
    openActive(f);
    auto loginStatus = [&f] {
        QSqlQuery q(f.app().database().connection());
        q.exec("SELECT loginstatus FROM UserInfo WHERE username = 'ann'");
        return q.next() ? q.value(0).toString() : QString("<none>");
    };
    // The first opening stays on the Food Log, and the login status reads N.
    QCOMPARE(loginStatus(), QString("N"));
    QCOMPARE(f.control<QTabWidget>("SSTab1")->currentIndex(), int(frmAllShed::FoodLog));

    // The planner is unloaded and events are settled, so it is fully closed before it opens again.
    f.app().forms().unload("frmAllShed");
    TestApp::settle();
    // Opened again with no weight logged this month, the planner goes to the Calendar tab and puts
    // the focus in the weight box for the profile's sex; the status is still N.
    frmAllShed* planner = openActive(f);
    QCOMPARE(f.control<QTabWidget>("SSTab1")->currentIndex(), int(frmAllShed::Calendar));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.edit(box)));
    QCOMPARE(loginStatus(), QString("N"));

    // A row this month: no nudge.
    f.app().forms().unload("frmAllShed");
    TestApp::settle();
    // A notes-only row this month is enough to stop the nudge, even though it holds no weight.
    dayRow(f, "1/02/2006", QVariant(QMetaType(QMetaType::Double)), "notes only");
    planner = openActive(f);
    QVERIFY(planner);
    QCOMPARE(f.control<QTabWidget>("SSTab1")->currentIndex(), int(frmAllShed::FoodLog));
}

QTEST_MAIN(PlannerCalendarTest)
#include "tst_plannercalendar.moc"
