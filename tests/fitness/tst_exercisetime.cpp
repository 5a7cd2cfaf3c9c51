/*
 * Tests the exercisetime helpers. pickerText builds the "h:mm AM" text from the picker's three
 * fields, toTime parses it back, and repTime turns it into 24-hour "HH:mm:ss". toTime must reject
 * any text that is not in exactly that form. sortByTime must order a day's entries by clock time,
 * keep equal times in their order, and put unreadable times last.
 */
#include "data/ExerciseTime.h"

#include <QtTest>

class ExerciseTimeTest final : public QObject {
    Q_OBJECT

private slots:
    void pickerTexts_data();
    void pickerTexts();
    void notATime_data();
    void notATime();
    void sortByTime_data();
    void sortByTime();
};

void ExerciseTimeTest::pickerTexts_data()
{
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("amPm");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("repTime");
    // 12 AM becomes hour 00 and 12 PM stays 12. The other rows check hours without a leading zero
    // and minutes that always have two digits.
    QTest::newRow("midnight") << "12"
                              << "00"
                              << "AM"
                              << "12:00 AM"
                              << "00:00:00";
    QTest::newRow("first picker time") << "1"
                                       << "00"
                                       << "AM"
                                       << "1:00 AM"
                                       << "01:00:00";
    QTest::newRow("before noon") << "11"
                                 << "55"
                                 << "AM"
                                 << "11:55 AM"
                                 << "11:55:00";
    QTest::newRow("noon") << "12"
                          << "00"
                          << "PM"
                          << "12:00 PM"
                          << "12:00:00";
    QTest::newRow("evening") << "9"
                             << "05"
                             << "PM"
                             << "9:05 PM"
                             << "21:05:00";
    QTest::newRow("last") << "11"
                          << "55"
                          << "PM"
                          << "11:55 PM"
                          << "23:55:00";
}

void ExerciseTimeTest::pickerTexts()
{
    QFETCH(QString, hour);
    QFETCH(QString, minutes);
    QFETCH(QString, amPm);
    QFETCH(QString, text);
    QFETCH(QString, repTime);
    QCOMPARE(exercisetime::pickerText(hour, minutes, amPm), text);
    const auto time = exercisetime::toTime(text);
    QVERIFY(time.has_value());
    QCOMPARE(exercisetime::repTime(*time), repTime);
}

void ExerciseTimeTest::notATime_data()
{
    QTest::addColumn<QString>("text");
    // Each row breaks one rule of the form: an hour of 1 to 12 with no leading zero, two-digit
    // minutes from 00 to 59, one blank, upper-case AM or PM, and nothing before or after.
    QTest::newRow("empty") << "";
    QTest::newRow("24-hour") << "19:30";
    QTest::newRow("hour 0") << "0:30 AM";
    QTest::newRow("hour 13") << "13:00 PM";
    QTest::newRow("leading zero") << "07:30 PM";
    QTest::newRow("one-digit minutes") << "7:3 PM";
    QTest::newRow("minutes 60") << "7:60 PM";
    QTest::newRow("no blank") << "7:30PM";
    QTest::newRow("lower case") << "7:30 pm";
    QTest::newRow("final line break") << "2:59 AM\n";
    QTest::newRow("leading line break") << "\n2:59 AM";
    QTest::newRow("blank after") << "2:59 AM ";
}

void ExerciseTimeTest::notATime()
{
    QFETCH(QString, text);
    QVERIFY(!exercisetime::toTime(text).has_value());
}

void ExerciseTimeTest::sortByTime_data()
{
    QTest::addColumn<QStringList>("times");
    QTest::addColumn<QStringList>("sorted");
    QTest::newRow("empty") << QStringList{} << QStringList{};
    QTest::newRow("midnight first")
        << QStringList{"1:00 AM", "12:00 AM"} << QStringList{"12:00 AM", "1:00 AM"};
    QTest::newRow("noon after 11:55")
        << QStringList{"12:00 PM", "11:55 AM"} << QStringList{"11:55 AM", "12:00 PM"};
    // As plain text "10:00 AM" would sort before "9:00 AM", so this row shows the order comes from
    // clock time.
    QTest::newRow("not as text") << QStringList{"10:00 AM", "9:00 AM", "10:00 PM", "2:00 PM"}
                                 << QStringList{"9:00 AM", "10:00 AM", "2:00 PM", "10:00 PM"};
    QTest::newRow("equal times keep their order")
        << QStringList{"8:00 AM#b", "7:00 AM#a", "8:00 AM#c", "8:00 AM#d"}
        << QStringList{"7:00 AM#a", "8:00 AM#b", "8:00 AM#c", "8:00 AM#d"};
    // The unreadable "" and "soon" go after every readable time, in the order they were given.
    QTest::newRow("unreadable last") << QStringList{"", "9:00 PM", "soon", "6:00 AM"}
                                     << QStringList{"6:00 AM", "9:00 PM", "", "soon"};
    QStringList many;
    QStringList manySorted;
    // Hour is i/5 mod 12, with 0 shown as 12, and minutes are i mod 5 times 5. So i=0 gives 12:00
    // AM, i=5 gives 1:00 AM, and i=59 gives 11:20 AM. That is sixty ascending times, reversed to
    // make the input.
    for (int i = 0; i < 60; ++i)
        manySorted << QStringLiteral("%1:%2 %3")
                          .arg(i / 5 % 12 == 0 ? 12 : i / 5 % 12)
                          .arg(i % 5 * 5, 2, 10, QLatin1Char('0'))
                          .arg(QStringLiteral("AM"));
    many = manySorted;
    std::reverse(many.begin(), many.end());
    QTest::newRow("sixty entries, latest first") << many << manySorted;
}

void ExerciseTimeTest::sortByTime()
{
    QFETCH(QStringList, times);
    QFETCH(QStringList, sorted);
    QList<ScheduledExercise> day;
    for (int i = 0; i < times.size(); ++i) {
        // "time#tag" keeps apart entries of equal time.
        const QStringList parts = times[i].split(u'#');
        // The tag goes into name and the time text into time. value(1) gives an empty name when
        // there is no '#'.
        day.append({i + 1, i + 1, parts.value(1), parts[0]});
    }
    exercisetime::sortByTime(day);
    QStringList out;
    for (const ScheduledExercise& e : day)
        out << (e.name.isEmpty() ? e.time : e.time + u'#' + e.name);
    QCOMPARE(out, sorted);
}

QTEST_MAIN(ExerciseTimeTest)
#include "tst_exercisetime.moc"
