/*
 * Drives the WorkoutForm scheduler through FitnessFixture and checks both what it shows and the
 * Dates and tTime rows it writes. Most tests open the form as user ann, choose a category, click
 * an exercise and press the right arrow to bring up the TimeDialog picker, then press OK or
 * Cancel; the left arrow removes a day entry. storedRows renders each entry as name, time text,
 * 24-hour time and date joined by |, and these rows show the fixture's today as 2006-01-05.
 * Failures are provoked with SQL triggers and with dropped or renamed tables, and checked through
 * the recorded message boxes and their icons.
 */
#include "FitnessFixture.h"

#include "core/DayText.h"
#include "data/AccountStore.h"
#include "data/ReminderStore.h"
#include "data/ReportStore.h"
#include "planner/frmAllShed.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QtTest>

namespace {

// A window that stands in for one this test does not build.
class Placeholder final : public QWidget {
public:
    // Takes the context only so it can be built through Forms::factory; nothing is read from it.
    explicit Placeholder(AppContext&) {}
};

} // namespace

class WorkoutFormTest final : public QObject {
    Q_OBJECT

private slots:
    void opensOnTodayWithItsCaptions();
    void sameExerciseOncePerDay();
    void additionSortsTheDay_data();
    void additionSortsTheDay();
    void eightEntriesEndFullySorted();
    void reopenedDayKeepsTheAddedOrder();
    void eachUserSeesOwnTime();
    void removeDeletesExactlyItsRows();
    void sameNameInTwoCategories();
    void cancelLeavesTheDayAndReopens();
    void pickerRemembersAfterOkOnly();
    void pickerTexts_data();
    void pickerTexts();
    void clearedSelectionWhilePicking();
    void messagesAndIcons();
    void listClicksPairAndLightTheArrows();
    void keyboardAndDoubleClicks();
    void failedAdditionIsSeenAndWritesNothing();
    void failedRemovalKeepsTheEntry();
    void renamedAccountKeepsItsDays();
    void failedReadsAreSeenAndRefuseAdditions_data();
    void failedReadsAreSeenAndRefuseAdditions();
    void unloadingTheSchedulerUnloadsThePicker();
    void loadingClosesTheOtherSections();
};

void WorkoutFormTest::opensOnTodayWithItsCaptions()
{
    FitnessFixture f;
    WorkoutForm* w = f.open();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Workouts"));
    QCOMPARE(f.control<QCalendarWidget>("CalYoga")->selectedDate(), f.today());
    QCOMPARE(f.control<QLabel>("lbldate")->text(), daytext::shortDateText(f.today()));
    QCOMPARE(f.control<QLabel>("lbltoday")->text(), QStringLiteral("Activity List For:"));
    QCOMPARE(f.control<QLabel>("Label1")->text(),
             QStringLiteral("Exercise Description and Details:"));
    QCOMPARE(f.control<QLabel>("Label2")->text(), QStringLiteral("Time of Excercise"));
    auto* box = f.control<QComboBox>("cmbChoice");
    QCOMPARE(box->currentIndex(), -1);
    QCOMPARE(box->placeholderText(), QStringLiteral("--- Please select a Category ---"));
    // Five categories: the first and the last are checked by text.
    QCOMPARE(box->count(), 5);
    QCOMPARE(box->itemText(0), QStringLiteral("Warm-up and Pulse"));
    QCOMPARE(box->itemText(4), QStringLiteral("Cardio"));

    f.chooseCategory("Stretching");
    const QStringList names = f.lines("listYoga");
    QCOMPARE(names.first(), QStringLiteral("Butterfly Stretch"));
    QStringList sorted = names;
    // The expected order ignores letter case, so a lower-case name still sorts among the others by
    // its letters rather than by character code.
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    QCOMPARE(names, sorted);
}

void WorkoutFormTest::sameExerciseOncePerDay()
{
    FitnessFixture f;
    f.open();
    f.chooseCategory("Stretching");
    f.add("Butterfly Stretch", "8:00 AM");
    QCOMPARE(f.lines("catList"), QStringList{"Butterfly Stretch"});

    f.clickExercise("Butterfly Stretch");
    // The exercise is already on this day, so the right arrow refuses it before the picker opens.
    // The message has no icon, and the stored row count stays 1.
    f.clickRight();
    QCOMPARE(f.messages().texts(),
             QStringList{"You cannot choose the same exercise, twice in the same day"});
    QCOMPARE(f.messages().last().icon, MessageIcon::None);
    QVERIFY(!f.pickerShown());
    QCOMPARE(f.storedRows("ann").size(), 1);

    // The same exercise on the next day is allowed.
    f.clickDate(f.today().addDays(1));
    QVERIFY(f.lines("catList").isEmpty());
    f.add("Butterfly Stretch", "9:00 AM");
    QCOMPARE(f.lines("catList"), QStringList{"Butterfly Stretch"});
    QCOMPARE(f.storedRows("ann"), (QStringList{"Butterfly Stretch|8:00 AM|08:00:00|2006-01-05",
                                               "Butterfly Stretch|9:00 AM|09:00:00|2006-01-06"}));
    // Still one message: the next day's addition raised none.
    QCOMPARE(f.messages().texts().size(), 1);
}

// Each row adds Butterfly Stretch at first and Double Knee Hug at second. It then gives the day's
// times and names as they must be listed and the second entry's stored 24-hour time. 12:00 AM is
// 00:00 and comes before 1:00 AM; 12:00 PM is noon and comes after 11:55 AM. As text "10:00 PM"
// sorts before "9:00 PM", because '1' comes before '9', so the day must be sorted by time.
void WorkoutFormTest::additionSortsTheDay_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QStringList>("times");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("secondRepTime");
    const QString a = QStringLiteral("Butterfly Stretch");
    const QString b = QStringLiteral("Double Knee Hug");
    QTest::newRow("evening after morning")
        << "8:00 AM"
        << "7:30 PM" << QStringList{"8:00 AM", "7:30 PM"} << QStringList{a, b} << "19:30:00";
    QTest::newRow("morning before evening")
        << "7:30 PM"
        << "8:00 AM" << QStringList{"8:00 AM", "7:30 PM"} << QStringList{b, a} << "08:00:00";
    QTest::newRow("midnight before one")
        << "1:00 AM"
        << "12:00 AM" << QStringList{"12:00 AM", "1:00 AM"} << QStringList{b, a} << "00:00:00";
    QTest::newRow("noon after 11:55")
        << "12:00 PM"
        << "11:55 AM" << QStringList{"11:55 AM", "12:00 PM"} << QStringList{b, a} << "11:55:00";
    QTest::newRow("10 PM after 9 PM (not as text)")
        << "10:00 PM"
        << "9:00 PM" << QStringList{"9:00 PM", "10:00 PM"} << QStringList{b, a} << "21:00:00";
}

void WorkoutFormTest::additionSortsTheDay()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QStringList, times);
    QFETCH(QStringList, names);
    QFETCH(QString, secondRepTime);
    FitnessFixture f;
    f.open();
    f.chooseCategory("Stretching");
    f.add("Butterfly Stretch", first);
    f.add("Double Knee Hug", second);
    // Names must move with their times: when the second time is earlier, Double Knee Hug is listed
    // first.
    QCOMPARE(f.lines("catList"), names);
    QCOMPARE(f.lines("tLIst"), times);
    const QStringList rows = f.storedRows("ann");
    QCOMPARE(rows.size(), 2);
    // The second stored row is always the second addition, whichever order the lists show.
    QCOMPARE(rows[1],
             QStringLiteral("Double Knee Hug|%1|%2|2006-01-05").arg(second, secondRepTime));
    QVERIFY(f.messages().shown().isEmpty());
}

void WorkoutFormTest::eightEntriesEndFullySorted()
{
    FitnessFixture f;
    f.open();
    f.chooseCategory("Stretching");
    const QStringList names = f.lines("listYoga").mid(0, 8);
    // Added latest first, so the sorted day is the exact reverse of both lists: 12:00 AM at the
    // top and 11:55 PM at the bottom, each still beside its own name.
    const QStringList times{"11:55 PM", "9:05 PM", "12:00 PM", "11:55 AM",
                            "10:00 AM", "9:30 AM", "1:00 AM",  "12:00 AM"};
    for (int i = 0; i < 8; ++i)
        f.add(names[i], times[i]);
    QStringList expectedTimes = times;
    std::reverse(expectedTimes.begin(), expectedTimes.end());
    QStringList expectedNames = names;
    std::reverse(expectedNames.begin(), expectedNames.end());
    QCOMPARE(f.lines("tLIst"), expectedTimes);
    QCOMPARE(f.lines("catList"), expectedNames);
    // Each entry writes exactly one Dates row and one tTime row.
    QCOMPARE(f.count("Dates"), 8);
    QCOMPARE(f.count("tTime"), 8);
}

void WorkoutFormTest::reopenedDayKeepsTheAddedOrder()
{
    FitnessFixture f;
    f.open();
    f.chooseCategory("Stretching");
    f.add("Double Knee Hug", "7:30 PM");
    f.add("Butterfly Stretch", "8:00 AM");
    // Right after the second addition the day is sorted by time.
    QCOMPARE(f.lines("catList"), (QStringList{"Butterfly Stretch", "Double Knee Hug"}));

    f.clickDate(f.today().addDays(3));
    QVERIFY(f.lines("catList").isEmpty());
    f.clickDate(f.today());
    // Reopening the day lists the entries in stored order, Double Knee Hug at 7:30 PM before
    // Butterfly Stretch at 8:00 AM; sorting happens only when something is added.
    QCOMPARE(f.lines("catList"), (QStringList{"Double Knee Hug", "Butterfly Stretch"}));
    QCOMPARE(f.lines("tLIst"), (QStringList{"7:30 PM", "8:00 AM"}));
    QCOMPARE(f.control<QLabel>("lbldate")->text(), daytext::shortDateText(f.today()));

    // The next addition sorts the whole day again.
    f.add("Cat and Cow Stretch", "6:00 AM");
    QCOMPARE(f.lines("tLIst"), (QStringList{"6:00 AM", "8:00 AM", "7:30 PM"}));
}

void WorkoutFormTest::eachUserSeesOwnTime()
{
    FitnessFixture f;
    f.open();
    f.chooseCategory("Stretching");
    f.add("Butterfly Stretch", "8:00 AM");
    // Unloaded and settled, so the next open builds the form again under the session's new user.
    f.app().forms().unload("WorkoutForm");
    TestApp::settle();

    f.app().session().setCurrentUser("bob");
    f.open();
    // bob sees none of ann's entries on the same day.
    QVERIFY(f.lines("catList").isEmpty());
    f.chooseCategory("Stretching");
    f.add("Butterfly Stretch", "9:05 PM");
    QCOMPARE(f.lines("tLIst"), QStringList{"9:05 PM"});
    f.app().forms().unload("WorkoutForm");
    TestApp::settle();

    f.app().session().setCurrentUser("ann");
    f.open();
    // ann's day still shows only her own entry and time after bob added the same exercise.
    QCOMPARE(f.lines("catList"), QStringList{"Butterfly Stretch"});
    QCOMPARE(f.lines("tLIst"), QStringList{"8:00 AM"});
    QCOMPARE(f.storedRows("bob"), QStringList{"Butterfly Stretch|9:05 PM|21:05:00|2006-01-05"});
}

void WorkoutFormTest::removeDeletesExactlyItsRows()
{
    FitnessFixture f;
    const QDate day = f.today();
    // Seeds exercise 25 for ann today, for ann tomorrow and for bob today, so a removal that
    // matched by exercise, by day or by user alone would take too many rows.
    f.schedule("ann", day, 19, "8:00 AM");                     // Butterfly Stretch
    // schedule gives the new entry's dID, which is kept to check afterwards that its tTime rows
    // are gone.
    const qint64 gone = f.schedule("ann", day, 25, "9:00 AM"); // Double Knee Hug
    f.schedule("ann", day.addDays(1), 25, "9:00 AM");
    f.schedule("bob", day, 25, "9:00 AM");
    f.open();
    QCOMPARE(f.lines("catList"), (QStringList{"Butterfly Stretch", "Double Knee Hug"}));

    f.clickLine("catList", 1);
    f.clickLeft();
    QVERIFY(f.messages().shown().isEmpty());
    QCOMPARE(f.lines("catList"), QStringList{"Butterfly Stretch"});
    QCOMPARE(f.lines("tLIst"), QStringList{"8:00 AM"});
    QCOMPARE(f.storedRows("ann"), (QStringList{"Butterfly Stretch|8:00 AM|08:00:00|2006-01-05",
                                               "Double Knee Hug|9:00 AM|09:00:00|2006-01-06"}));
    QCOMPARE(f.storedRows("bob"), QStringList{"Double Knee Hug|9:00 AM|09:00:00|2006-01-05"});
    QSqlQuery q(f.app().database().connection());
    QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM tTime WHERE dID = %1").arg(gone)));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 0);
    // Four tTime rows were seeded; only the removed entry's row may go.
    QCOMPARE(f.count("tTime"), 3);
}

void WorkoutFormTest::sameNameInTwoCategories()
{
    FitnessFixture f;
    f.open();
    f.chooseCategory("Stretching");
    f.clickExercise("Twin Stretch");
    // Twin Stretch exists as cID 100 and 101; the description shows the Stretching one.
    QCOMPARE(f.control<QPlainTextEdit>("txtDesc")->toPlainText(),
             QStringLiteral("The stretching one."));
    f.add("Twin Stretch", "8:00 AM");
    QSqlQuery q(f.app().database().connection());
    QVERIFY(q.exec("SELECT Dates.cID, tTime.cID FROM Dates JOIN tTime ON tTime.dID = Dates.dID"));
    QVERIFY(q.next());
    // The entry must store the chosen category's cID, 101, in both tables.
    QCOMPARE(q.value(0).toInt(), 101);
    QCOMPARE(q.value(1).toInt(), 101);

    // A day that holds both (written before the check existed): removing the second
    // entry leaves the first one's rows.
    const QDate other = f.today().addDays(2);
    const qint64 first = f.schedule("ann", other, 100, "7:00 AM");
    f.schedule("ann", other, 101, "7:00 PM");
    f.clickDate(other);
    QCOMPARE(f.lines("catList"), (QStringList{"Twin Stretch", "Twin Stretch"}));
    // The second time line selects the 7:00 PM entry, cID 101. The removal must act on that entry,
    // so the cID 100 rows with the same name stay.
    f.clickLine("tLIst", 1);
    f.clickLeft();
    QCOMPARE(f.lines("tLIst"), QStringList{"7:00 AM"});
    QVERIFY(q.exec(QStringLiteral("SELECT Dates.cID, tTime.tTime FROM Dates JOIN tTime ON "
                                  "tTime.dID = Dates.dID WHERE Dates.dDate = '%1'")
                       .arg(daytext::dateValue(other))));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 100);
    QCOMPARE(q.value(1).toString(), QStringLiteral("7:00 AM"));
    QVERIFY(!q.next());
    Q_UNUSED(first);
}

void WorkoutFormTest::cancelLeavesTheDayAndReopens()
{
    FitnessFixture f;
    f.open();
    f.chooseCategory("Stretching");
    f.add("Butterfly Stretch", "8:00 AM");
    f.clickExercise("Double Knee Hug");
    f.clickRight();
    QVERIFY(f.pickerShown());
    f.pressPicker("CancelButton");
    // Cancel unloads the picker without writing anything.
    QVERIFY(!f.app().forms().isLoaded("TimeDialog"));
    QCOMPARE(f.lines("catList"), QStringList{"Butterfly Stretch"});
    QCOMPARE(f.count("Dates"), 1);
    QCOMPARE(f.count("tTime"), 1);
    // addit must be 0 again, so the next right arrow opens the picker instead of being taken as
    // clearing a mark.
    QCOMPARE(f.scheduler()->addit, 0);

    f.clickRight();
    QVERIFY(f.pickerShown());
    QVERIFY(f.messages().shown().isEmpty());
}

void WorkoutFormTest::pickerRemembersAfterOkOnly()
{
    FitnessFixture f;
    f.open();
    f.chooseCategory("Stretching");
    f.add("Butterfly Stretch", "9:05 PM");
    // After OK the picker stays loaded but hidden and keeps the chosen time.
    QVERIFY(f.app().forms().isLoaded("TimeDialog"));
    QVERIFY(!f.pickerShown());
    QCOMPARE(f.picker()->timechoice(), QStringLiteral("9:05 PM"));

    const auto shownTime = [&f] {
        QStringList parts;
        for (const char* name : {"timeHour", "timeMin", "timeAMPM"})
            parts << f.picker()->findChild<QComboBox*>(name)->currentText();
        // Joins hour, minute and AM/PM into one string, so one comparison checks all three boxes.
        return parts.join(u',');
    };
    f.clickExercise("Double Knee Hug");
    f.clickRight();
    QVERIFY(f.pickerShown());
    // Shown again after an OK, the picker starts from the time last accepted.
    QCOMPARE(shownTime(), QStringLiteral("9,05,PM"));
    f.pressPicker("CancelButton");
    f.clickRight();
    QVERIFY(f.pickerShown());
    // After a Cancel, the next opening starts from 1,00,AM rather than the time left from before.
    QCOMPARE(shownTime(), QStringLiteral("1,00,AM"));
    QCOMPARE(f.picker()->windowTitle(), QStringLiteral("Nutrova"));
    QCOMPARE(f.picker()->findChild<QLabel*>("Label1")->text(),
             QStringLiteral("What time of day are you planning on performing the exercise ?"));
    // Not modal, so the scheduler stays usable while the picker is open.
    QVERIFY(!f.picker()->isModal());
}

// The 24-hour stored time for each picker text: 12:00 AM is 00:00:00, 9:05 PM is 21:05:00 and
// 12:00 PM is 12:00:00.
void WorkoutFormTest::pickerTexts_data()
{
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("repTime");
    QTest::newRow("midnight") << "12:00 AM"
                              << "00:00:00";
    QTest::newRow("evening") << "9:05 PM"
                             << "21:05:00";
    QTest::newRow("noon") << "12:00 PM"
                          << "12:00:00";
}

void WorkoutFormTest::pickerTexts()
{
    QFETCH(QString, time);
    QFETCH(QString, repTime);
    FitnessFixture f;
    f.open();
    f.chooseCategory("Stretching");
    f.add("Butterfly Stretch", time);
    QCOMPARE(f.picker()->timechoice(), time);
    QCOMPARE(f.lines("tLIst"), QStringList{time});
    QCOMPARE(f.storedRows("ann"),
             QStringList{QStringLiteral("Butterfly Stretch|%1|%2|2006-01-05").arg(time, repTime)});
}

void WorkoutFormTest::clearedSelectionWhilePicking()
{
    FitnessFixture f;
    f.open();
    f.chooseCategory("Stretching");
    f.clickExercise("Butterfly Stretch");
    f.clickRight();
    QVERIFY(f.pickerShown());
    // While the picker is open the user picks another category: no exercise is selected.
    f.chooseCategory("Cardio");
    f.choosePickerTime("7", "30", "PM");
    f.pressPicker("OKButton");
    // Two messages: a plain one, then one with an exclamation icon.
    QCOMPARE(f.messages().texts(), (QStringList{"Please select an item from the list to the left",
                                                "Please select an item out of the list"}));
    QCOMPARE(f.messages().shown()[0].icon, MessageIcon::None);
    QCOMPARE(f.messages().shown()[1].icon, MessageIcon::Exclamation);
    QCOMPARE(f.count("Dates"), 0);
    QCOMPARE(f.count("tTime"), 0);
    // addit stays 1 after the refused OK, which is why the first right arrow below only clears it.
    QCOMPARE(f.scheduler()->addit, 1);

    f.messages().clear();
    f.clickExercise("Jogging");
    f.clickRight(); // only clears the mark
    QVERIFY(!f.pickerShown());
    QCOMPARE(f.scheduler()->addit, 0);
    f.clickRight();
    QVERIFY(f.pickerShown());
    QVERIFY(f.messages().shown().isEmpty());
}

void WorkoutFormTest::messagesAndIcons()
{
    FitnessFixture f;
    f.open();
    // Both arrows are pressed with nothing selected: the right arrow's message has no icon, the
    // left arrow's has an exclamation icon and the program's title.
    f.clickRight();
    f.clickLeft();
    QCOMPARE(f.messages().texts(),
             (QStringList{"Please select an item from the list to the left",
                          "Please select an item out of the list located on the right"}));
    QCOMPARE(f.messages().shown()[0].icon, MessageIcon::None);
    QCOMPARE(f.messages().shown()[1].icon, MessageIcon::Exclamation);
    QCOMPARE(f.messages().shown()[1].title, QStringLiteral("Nutrova"));
    QVERIFY(!f.pickerShown());
}

void WorkoutFormTest::listClicksPairAndLightTheArrows()
{
    FitnessFixture f;
    f.schedule("ann", f.today(), 19, "8:00 AM");
    f.schedule("ann", f.today(), 25, "9:00 AM");
    f.open();
    auto* right = f.control<QToolButton>("btnRight");
    auto* left = f.control<QToolButton>("btnLeft");
    QVERIFY(!right->accessibleName().isEmpty());
    QVERIFY(!left->accessibleName().isEmpty());
    // The picture property names the arrow's image: arrow103 and arrow101 when idle, arrow104 and
    // arrow102 when lit.
    QCOMPARE(right->property("picture").toString(), QStringLiteral("arrow103"));
    QCOMPARE(left->property("picture").toString(), QStringLiteral("arrow101"));

    f.chooseCategory("Stretching");
    f.clickExercise("Cat and Cow Stretch");
    QVERIFY(f.control<QPlainTextEdit>("txtDesc")->toPlainText().startsWith("Start on all fours"));
    // A selected catalogue exercise lights the right arrow and shows its description.
    QCOMPARE(right->property("picture").toString(), QStringLiteral("arrow104"));

    f.clickLine("catList", 1);
    // A click on a day name selects the same row in the time list and swaps the description for
    // how to remove entries.
    QCOMPARE(f.list("tLIst")->currentRow(), 1);
    QCOMPARE(f.control<QPlainTextEdit>("txtDesc")->toPlainText(),
             QStringLiteral("Double click on the list items to remove them from your schedule. "
                            "You can also press the button that is pointing to the left, to "
                            "remove an item from the list"));
    QCOMPARE(left->property("picture").toString(), QStringLiteral("arrow102"));
    QCOMPARE(right->property("picture").toString(), QStringLiteral("arrow103"));

    // The time list selects the same day entry and clears the catalogue selection.
    f.clickLine("tLIst", 0);
    QCOMPARE(f.list("catList")->currentRow(), 0);
    QVERIFY(f.list("listYoga")->selectedItems().isEmpty());

    // A catalogue click clears the day selection again.
    f.clickExercise("Cat and Cow Stretch");
    QVERIFY(f.list("catList")->selectedItems().isEmpty());
    QVERIFY(f.list("tLIst")->selectedItems().isEmpty());
    // So does a click on the exercise that is still selected from before.
    f.clickLine("catList", 1);
    // The catalogue selection is still there, so this checks that a click on an already selected
    // exercise also clears the day selection.
    QVERIFY(!f.list("listYoga")->selectedItems().isEmpty());
    f.clickExercise("Cat and Cow Stretch");
    QVERIFY(f.list("catList")->selectedItems().isEmpty());
    QVERIFY(f.control<QPlainTextEdit>("txtDesc")->toPlainText().startsWith("Start on all fours"));

    // The mouse over an arrow lights it.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(left, &enter);
    QCOMPARE(left->property("picture").toString(), QStringLiteral("arrow102"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(left, &leave);
    QCOMPARE(left->property("picture").toString(), QStringLiteral("arrow101"));
}

void WorkoutFormTest::keyboardAndDoubleClicks()
{
    FitnessFixture f;
    f.open();
    f.chooseCategory("Stretching");
    f.clickExercise("Butterfly Stretch");
    // Tab from the catalogue reaches the right arrow; Enter presses it.
    QTest::keyClick(f.list("listYoga"), Qt::Key_Tab);
    auto* right = f.control<QToolButton>("btnRight");
    QVERIFY(right->hasFocus());
    QCOMPARE(right->property("picture").toString(), QStringLiteral("arrow104"));
    QTest::keyClick(right, Qt::Key_Return);
    QVERIFY(f.pickerShown());
    // Enter on the focused "Cancel" cancels; it does not press the default "OK".
    auto* cancel = f.picker()->findChild<QPushButton*>("CancelButton");
    cancel->setFocus();
    QTest::keyClick(cancel, Qt::Key_Return);
    TestApp::settle();
    QVERIFY(!f.app().forms().isLoaded("TimeDialog"));
    // Nothing was written.
    QCOMPARE(f.count("Dates"), 0);

    // A double click on an exercise opens the picker; on a day entry removes it.
    QListWidget* catalogue = f.list("listYoga");
    // A double click is a press and a release, then the second press.
    f.clickLine("listYoga", 1);
    QTest::mouseDClick(catalogue->viewport(), Qt::LeftButton, {},
                       catalogue->visualItemRect(catalogue->item(1)).center());
    QVERIFY(f.pickerShown());
    f.pressPicker("OKButton");
    // The OK after the double click added one entry.
    QCOMPARE(f.lines("catList").size(), 1);
    QListWidget* day = f.list("catList");
    f.clickLine("catList", 0);
    QTest::mouseDClick(day->viewport(), Qt::LeftButton, {},
                       day->visualItemRect(day->item(0)).center());
    QVERIFY(f.lines("catList").isEmpty());
    // A double click on the day entry removed it from the list and from storage.
    QCOMPARE(f.count("Dates"), 0);
    QVERIFY(f.messages().shown().isEmpty());
}

void WorkoutFormTest::failedAdditionIsSeenAndWritesNothing()
{
    FitnessFixture f;
    // The trigger aborts every insert into tTime with its own message.
    f.app().folder().exec("CREATE TRIGGER no_time BEFORE INSERT ON tTime "
                          "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");
    f.open();
    f.chooseCategory("Stretching");
    f.add("Butterfly Stretch", "8:00 AM");
    QCOMPARE(f.messages().shown().size(), 1);
    QVERIFY(f.messages().last().text.contains("the disk is full"));
    QCOMPARE(f.messages().last().icon, MessageIcon::Critical);
    // No Dates row is left behind either, so the Dates and tTime writes fail together.
    QCOMPARE(f.count("Dates"), 0);
    QVERIFY(f.lines("catList").isEmpty());
}

void WorkoutFormTest::failedRemovalKeepsTheEntry()
{
    FitnessFixture f;
    f.schedule("ann", f.today(), 19, "8:00 AM");
    // The trigger aborts every delete from Dates.
    f.app().folder().exec("CREATE TRIGGER keep_dates BEFORE DELETE ON Dates "
                          "BEGIN SELECT RAISE(ABORT, 'the file is read-only'); END");
    f.open();
    f.clickLine("catList", 0);
    f.clickLeft();
    QCOMPARE(f.messages().shown().size(), 1);
    QVERIFY(f.messages().last().text.contains("the file is read-only"));
    QCOMPARE(f.messages().last().icon, MessageIcon::Critical);
    // The list and both tables keep the entry that could not be removed.
    QCOMPARE(f.lines("catList"), QStringList{"Butterfly Stretch"});
    QCOMPARE(f.lines("tLIst"), QStringList{"8:00 AM"});
    QCOMPARE(f.count("Dates"), 1);
    QCOMPARE(f.count("tTime"), 1);
}

void WorkoutFormTest::renamedAccountKeepsItsDays()
{
    FitnessFixture f;
    f.schedule("ann", f.today().addDays(1), 19, "8:00 AM");
    f.open();
    // The account window renames "ann" while the scheduler stays loaded.
    AccountStore accounts(f.app().database());
    // Loads ann's profile by id; value() is called twice to reach the profile itself.
    auto profile = accounts.findById(f.annId()).value().value();
    profile.username = QStringLiteral("anna");
    QVERIFY(accounts.update(profile));
    // The session is told of the new name while the scheduler is loaded.
    f.app().session().renameAccount("ann", "anna");

    f.clickDate(f.today().addDays(1));
    // The day written under the old name still shows, and its exercise is still refused a second
    // time.
    QCOMPARE(f.lines("catList"), QStringList{"Butterfly Stretch"});
    f.chooseCategory("Stretching");
    f.clickExercise("Butterfly Stretch");
    f.clickRight();
    QCOMPARE(f.messages().texts(),
             QStringList{"You cannot choose the same exercise, twice in the same day"});

    f.clickDate(f.today());
    f.add("Double Knee Hug", "10:05 AM");
    QCOMPARE(f.lines("catList"), QStringList{"Double Knee Hug"});
    QCOMPARE(f.storedRows("anna"), (QStringList{"Butterfly Stretch|8:00 AM|08:00:00|2006-01-06",
                                                "Double Knee Hug|10:05 AM|10:05:00|2006-01-05"}));
    QVERIFY(f.storedRows("ann").isEmpty());
    QSqlQuery q(f.app().database().connection());
    // Every Dates row still carries ann's id as uID, so the days follow the account and not its
    // name.
    QVERIFY(q.exec("SELECT DISTINCT uID FROM Dates"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toLongLong(), f.annId());
    QVERIFY(!q.next());

    // The reminders and the exercise report find it under the account as it is now.
    ReminderStore reminders(f.app().database());
    const auto user = reminders.userById(f.annId());
    QVERIFY(user && user.value());
    // Reminders find the account by id and the report finds it by its new name; both see the 10:05
    // AM entry.
    const auto due = reminders.exercisesAt(*user.value(), f.today(), QTime(10, 5));
    QVERIFY(due);
    QCOMPARE(due->size(), 1);
    QCOMPARE(due->first().name, QStringLiteral("Double Knee Hug"));
    const auto report = ReportStore(f.app().database()).exercises("anna", f.today(), f.today());
    QVERIFY(report);
    QCOMPARE(report->size(), 1);
    QCOMPARE(report->first().exercise, QStringLiteral("Double Knee Hug"));

    // And it goes with the account.
    f.app().forms().unload("WorkoutForm");
    // The scheduler is unloaded first. Removing the account must then remove all its Dates and
    // tTime rows.
    QVERIFY(accounts.remove(f.annId()));
    QCOMPARE(f.count("Dates"), 0);
    QCOMPARE(f.count("tTime"), 0);
}

void WorkoutFormTest::failedReadsAreSeenAndRefuseAdditions_data()
{
    QTest::addColumn<QString>("breakage");
    QTest::addColumn<QString>("error");
    // Renaming UserInfo makes the account read fail; dropping tTime makes the day read fail. In
    // each case the error text must name the table.
    QTest::newRow("account read") << "ALTER TABLE UserInfo RENAME TO UserInfoGone"
                                  << "UserInfo";
    QTest::newRow("day read") << "DROP TABLE tTime"
                              << "tTime";
}

void WorkoutFormTest::failedReadsAreSeenAndRefuseAdditions()
{
    QFETCH(QString, breakage);
    QFETCH(QString, error);
    FitnessFixture f;
    QVERIFY(f.app().folder().exec(breakage));
    f.open();
    // The failed read at open gives one critical message.
    QCOMPARE(f.messages().shown().size(), 1);
    QCOMPARE(f.messages().last().icon, MessageIcon::Critical);
    QVERIFY2(f.messages().last().text.contains(error), qPrintable(f.messages().last().text));

    // The right arrow reads again, says it failed again, and stores nothing.
    f.chooseCategory("Stretching");
    f.clickExercise("Butterfly Stretch");
    f.clickRight();
    // The right arrow reads again: a second critical message, no picker, nothing stored.
    QCOMPARE(f.messages().shown().size(), 2);
    QCOMPARE(f.messages().last().icon, MessageIcon::Critical);
    QVERIFY(!f.pickerShown());
    QCOMPARE(f.count("Dates"), 0);
    // The keyboard's road is refused alike.
    f.list("listYoga")->setFocus();
    QTest::keyClick(f.list("listYoga"), Qt::Key_Return);
    // Return on the catalogue reads again too and gives a third message.
    QCOMPARE(f.messages().shown().size(), 3);
    QVERIFY(!f.pickerShown());
    QCOMPARE(f.count("Dates"), 0);
}

void WorkoutFormTest::unloadingTheSchedulerUnloadsThePicker()
{
    FitnessFixture f;
    f.open();
    f.chooseCategory("Stretching");
    f.clickExercise("Butterfly Stretch");
    f.clickRight();
    QVERIFY(f.pickerShown());
    f.app().forms().unload("WorkoutForm");
    // Checked before settle: the picker goes as part of the scheduler's unload.
    QVERIFY(!f.app().forms().isLoaded("TimeDialog"));
    TestApp::settle();
    // Unloading with the picker open writes nothing.
    QCOMPARE(f.count("Dates"), 0);
}

void WorkoutFormTest::loadingClosesTheOtherSections()
{
    FitnessFixture f;
    Forms& forms = f.app().forms();
    // A Placeholder is registered under Nut_Reports, so that window can be loaded and its
    // unloading checked.
    forms.registerWindow("Nut_Reports", Forms::factory<Placeholder>());
    forms.show("frmAllShed");
    forms.show("Nut_Reports");
    forms.show("introyoga");
    QVERIFY(forms.isLoaded("frmAllShed") && forms.isLoaded("Nut_Reports"));
    f.open();
    // Opening the scheduler unloads the planner, the reports window and the entry page, and leaves
    // only itself loaded.
    QVERIFY(!forms.isLoaded("frmAllShed"));
    QVERIFY(!forms.isLoaded("Nut_Reports"));
    QVERIFY(!forms.isLoaded("introyoga"));
    QVERIFY(forms.isLoaded("WorkoutForm"));
}

QTEST_MAIN(WorkoutFormTest)
#include "tst_workoutform.moc"
