/*
 * Builds the shared world for the fitness scheduler tests and drives the WorkoutForm and its
 * TimeDialog picker by object name, as a user would. The constructor creates two accounts and two
 * catalogue exercises with the same name in different categories, then makes "ann" the current
 * user. The control helpers look up widgets on the form that open() shows. add() chains
 * clickExercise, clickRight, choosePickerTime and pressPicker, and checks that the picker
 * appeared. storedRows, count and schedule go straight to the database, either to check what the
 * UI wrote or to seed rows without the UI.
 */
#include "FitnessFixture.h"

#include "data/AccountStore.h"

#include <QCalendarWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QtTest>

namespace {

// Uses the name as both username and first name. If the account cannot be added, qFatal stops the
// whole run, so no test starts with an id of 0.
qint64 addUser(Database& database, const QString& name)
{
    UserProfile p;
    p.username = name;
    p.fname = name;
    p.lname = QStringLiteral("Lee");
    p.sex = QStringLiteral("Female");
    const auto id = AccountStore(database).add(p);
    if (!id)
        qFatal("fixture account not added: %s", qPrintable(id.error()));
    return id.value();
}

} // namespace

FitnessFixture::FitnessFixture()
{
    // The ids are kept so that schedule() can give each row the uID that matches its username.
    m_annId = addUser(m_app.database(), QStringLiteral("ann"));
    m_bobId = addUser(m_app.database(), QStringLiteral("bob"));
    // Both rows have the cName "Twin Stretch" but different catIDs, so a test can tell which one a
    // UI step picked. Only cID 101 has a picture.
    m_app.folder().exec(QStringLiteral(
        "INSERT INTO choices (cID, catID, cName, cTitle, cDesc, cPic) VALUES "
        "(100, 1, 'Twin Stretch', 'Twin Stretch (warm-up)', 'The warm-up one.', ''),"
        "(101, 2, 'Twin Stretch', 'Twin Stretch (stretching)', 'The stretching one.', "
        "'BACK_STRETCH')"));
    m_app.session().setCurrentUser(QStringLiteral("ann"));
}

WorkoutForm* FitnessFixture::open()
{
    m_app.forms().show(QStringLiteral("WorkoutForm"));
    WorkoutForm* window = scheduler();
    if (window) {
        // A fixed size gives every run the same layout for the coordinate-based clicks in
        // clickLine.
        window->resize(1000, 700);
        QApplication::setActiveWindow(window);
        // A failure here only warns. The window is still returned and the test goes on.
        if (!QTest::qWaitForWindowActive(window))
            qWarning("scheduler not active");
    }
    return window;
}

WorkoutForm* FitnessFixture::scheduler()
{
    return m_app.forms().find<WorkoutForm>(QStringLiteral("WorkoutForm"));
}

TimeDialog* FitnessFixture::picker()
{
    return m_app.forms().find<TimeDialog>(QStringLiteral("TimeDialog"));
}

// Returns false when no picker exists, as well as when it exists but is hidden.
bool FitnessFixture::pickerShown()
{
    return picker() && picker()->isVisible();
}

QStringList FitnessFixture::lines(const QString& name)
{
    QStringList out;
    QListWidget* l = list(name);
    // The null check on l sits in the loop condition, so a list that is not found gives an empty
    // result instead of a crash.
    for (int i = 0; l && i < l->count(); ++i)
        out << l->item(i)->text();
    return out;
}

void FitnessFixture::chooseCategory(const QString& name)
{
    auto* box = control<QComboBox>(QStringLiteral("cmbChoice"));
    const int index = box->findText(name);
    // QVERIFY2 returns only from this helper. The caller keeps running after a failure unless it
    // checks QTest::currentTestFailed().
    QVERIFY2(index >= 0, qPrintable(name));
    box->setCurrentIndex(index);
}

void FitnessFixture::clickLine(const QString& name, int row)
{
    QListWidget* l = list(name);
    QVERIFY(row >= 0 && row < l->count());
    // Scrolling first puts the row inside the viewport, so the centre of its visual rect is a
    // point the click can hit.
    l->scrollToItem(l->item(row));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row)).center());
}

void FitnessFixture::clickExercise(const QString& name)
{
    // indexOf gives the first matching row, so when two entries share a name such as "Twin
    // Stretch", the upper one is clicked.
    const int row = static_cast<int>(lines(QStringLiteral("listYoga")).indexOf(name));
    QVERIFY2(row >= 0, qPrintable(name));
    clickLine(QStringLiteral("listYoga"), row);
}

void FitnessFixture::clickRight()
{
    QTest::mouseClick(control<QToolButton>(QStringLiteral("btnRight")), Qt::LeftButton);
}

void FitnessFixture::clickLeft()
{
    QTest::mouseClick(control<QToolButton>(QStringLiteral("btnLeft")), Qt::LeftButton);
}

void FitnessFixture::choosePickerTime(const QString& hour, const QString& minutes,
                                      const QString& amPm)
{
    TimeDialog* dialog = picker();
    QVERIFY(dialog);
    // names and values line up by index: hour, minutes, then AM/PM.
    const QStringList names{"timeHour", "timeMin", "timeAMPM"};
    const QStringList values{hour, minutes, amPm};
    for (int i = 0; i < 3; ++i) {
        auto* box = dialog->findChild<QComboBox*>(names[i]);
        const int index = box->findText(values[i]);
        QVERIFY2(index >= 0, qPrintable(values[i]));
        box->setCurrentIndex(index);
    }
}

void FitnessFixture::pressPicker(const QString& button)
{
    TimeDialog* dialog = picker();
    QVERIFY(dialog);
    QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
    TestApp::settle();
}

void FitnessFixture::add(const QString& exercise, const QString& time)
{
    clickExercise(exercise);
    clickRight();
    QVERIFY2(pickerShown(), qPrintable(exercise));
    // Splits on a colon or a blank: "7:30 PM" gives "7", "30", "PM". "19:30" gives two parts and
    // fails the QCOMPARE.
    const QStringList parts = time.split(QRegularExpression(QStringLiteral("[: ]")));
    QCOMPARE(parts.size(), 3);
    choosePickerTime(parts[0], parts[1], parts[2]);
    pressPicker(QStringLiteral("OKButton"));
}

void FitnessFixture::clickDate(const QDate& day)
{
    // Sets the date directly instead of clicking a calendar cell.
    control<QCalendarWidget>(QStringLiteral("CalYoga"))->setSelectedDate(day);
}

QStringList FitnessFixture::storedRows(const QString& username)
{
    QSqlQuery q(m_app.database().connection());
    // The inner join on choices drops rows whose cID is not in the catalogue. The LEFT JOIN keeps
    // a Dates row that has no tTime row, with its time columns empty.
    q.prepare(QStringLiteral(
        "SELECT choices.cName, tTime.tTime, tTime.tRepTime, Dates.dRepDate, Dates.dDate, "
        "Dates.cID, tTime.cID FROM Dates JOIN choices ON choices.cID = Dates.cID "
        "LEFT JOIN tTime ON tTime.dID = Dates.dID WHERE Dates.username = ? ORDER BY Dates.dID"));
    q.addBindValue(username);
    if (!q.exec())
        return {QStringLiteral("<query failed>")};
    QStringList rows;
    while (q.next()) {
        rows << QStringLiteral("%1|%2|%3|%4")
                    .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                         q.value(3).toString());
        // Flags a row whose dRepDate differs from dDate, or whose tTime cID differs from its Dates
        // cID. A Dates row with no tTime row has a null tTime.cID, so it is flagged too.
        if (q.value(3) != q.value(4) || q.value(5) != q.value(6))
            rows.last() += QStringLiteral("|mismatch");
    }
    return rows;
}

int FitnessFixture::count(const QString& table)
{
    QSqlQuery q(m_app.database().connection());
    // The table name is pasted into the SQL. A return of -1 means the query failed, as distinct
    // from an empty table's 0.
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)) || !q.next())
        return -1;
    return q.value(0).toInt();
}

qint64 FitnessFixture::schedule(const QString& username, const QDate& day, qint64 cId,
                                const QString& time)
{
    NewScheduledExercise entry;
    entry.username = username;
    // Every name other than "bob" gets ann's id.
    entry.userId = username == QLatin1String("bob") ? m_bobId : m_annId;
    entry.day = day;
    entry.cId = cId;
    entry.time = time;
    const auto id = ExerciseStore(m_app.database()).schedule(entry);
    if (!id)
        qFatal("fixture exercise not scheduled: %s", qPrintable(id.error()));
    return id.value();
}
