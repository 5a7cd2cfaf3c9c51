// The page model of the reports: where the pages break, what a page that opens
// inside a day repeats, and that every line lands on exactly one page.
#include "reports/ExerciseReport.h"
#include "reports/FoodReport.h"
#include "reports/ReportDocument.h"
#include "reports/ReportPages.h"
#include "reports/ReportSheet.h"

#include <QPrinter>
#include <QtTest>

namespace {

const QDate day5(2006, 1, 5);

// A day with the given numbers of foods in its three meals, and the days after
// it alike.
ReportSheet foods(int days, int morning, int midday, int evening)
{
    QList<FoodReportRow> rows;
    for (int d = 0; d < days; ++d) {
        const int counts[] = {morning, midday, evening};
        for (int m = 0; m < 3; ++m) {
            for (int i = 0; i < counts[m]; ++i)
                rows << FoodReportRow{day5.addDays(d), allMealSlots[static_cast<size_t>(m)],
                                      QStringLiteral("Food %1-%2").arg(m).arg(i),
                                      QStringLiteral("1"), Nutrients{1, 10, 1, 1, 1, 1, 1}};
        }
    }
    return reportsheet::food(
        FoodReport::build(QStringLiteral("ann"), day5, day5.addDays(days), rows));
}

ReportSheet exercises(int days, int perDay)
{
    QList<ExerciseReportRow> rows;
    for (int d = 0; d < days; ++d) {
        for (int i = 0; i < perDay; ++i)
            rows << ExerciseReportRow{
                day5.addDays(d), QStringLiteral("7:%1 AM").arg(i % 60, 2, 10, QLatin1Char('0')),
                QStringLiteral("07:%1:00").arg(i % 60, 2, 10, QLatin1Char('0')),
                QStringLiteral("Exercise %1").arg(i)};
    }
    return reportsheet::exercise(
        ExerciseReport::build(QStringLiteral("ann"), day5, day5.addDays(days), rows));
}

ReportPages laidOut(const ReportSheet& sheet)
{
    return ReportPages(sheet, QPageSize(QPageSize::A4));
}

// The first cell of each line a page shows after its table header.
QStringList linesAfterHeader(const ReportPages& pages, int page)
{
    QStringList firsts;
    bool inTable = false;
    for (const PagePart& part : pages.page(page).parts) {
        if (part.kind == PagePart::Kind::TableHeader) {
            inTable = true;
            continue;
        }
        if (inTable && part.kind == PagePart::Kind::Row)
            firsts << pages.cells(part).value(0);
    }
    return firsts;
}

const SheetRow& rowOf(const ReportPages& pages, const PagePart& part)
{
    return pages.sheet().blocks[part.block].table.rows[part.index];
}

} // namespace

class ReportPagesTest final : public QObject {
    Q_OBJECT

private slots:
    void aPageOpeningInsideADayNamesItAgain_data();
    void aPageOpeningInsideADayNamesItAgain();
    void pagesBreakCleanly_data();
    void pagesBreakCleanly();
    void chosenPagesOfThePrintDialog_data();
    void chosenPagesOfThePrintDialog();
};

void ReportPagesTest::aPageOpeningInsideADayNamesItAgain_data()
{
    QTest::addColumn<ReportSheet>("sheet");
    QTest::addColumn<QStringList>("secondPageOpens");
    QTest::newRow("inside the morning")
        << foods(1, 90, 1, 1)
        << QStringList{"Thursday 5 January 2006 (continued)", "Morning (continued)", ""};
    QTest::newRow("inside the evening")
        << foods(1, 1, 1, 90)
        << QStringList{"Thursday 5 January 2006 (continued)", "Evening (continued)", ""};
    QTest::newRow("exercises of a day")
        << exercises(1, 120) << QStringList{"Thursday 5 January 2006 (continued)"};
}

void ReportPagesTest::aPageOpeningInsideADayNamesItAgain()
{
    QFETCH(ReportSheet, sheet);
    QFETCH(QStringList, secondPageOpens);
    const ReportPages pages = laidOut(sheet);
    QVERIFY(pages.pageCount() >= 2);
    const QStringList opening = linesAfterHeader(pages, 1).mid(0, secondPageOpens.size());
    QCOMPARE(opening, secondPageOpens);
    // The page's text says it too, and the foot numbers it among all pages.
    const QStringList text = pages.pageText(1);
    QCOMPARE(text.last(), QStringLiteral("Page 2 of %1").arg(pages.pageCount()));
    QVERIFY(text.contains(QStringLiteral("Thursday 5 January 2006 (continued)")));
}

void ReportPagesTest::pagesBreakCleanly_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("fewest");
    QTest::addColumn<int>("most");
    // Every size in the range, so the break falls on each kind of line in turn:
    // a day's heading, a meal's first food, a food, a day's total, the summary.
    QTest::newRow("one long day") << "food" << 1 << 20 << 110;
    QTest::newRow("days of six foods") << "food" << -1 << 1 << 45;
    QTest::newRow("exercise days of five") << "exercise" << -1 << 1 << 40;
    QTest::newRow("one long exercise day") << "exercise" << 1 << 40 << 140;
}

void ReportPagesTest::pagesBreakCleanly()
{
    QFETCH(QString, kind);
    QFETCH(int, days);
    QFETCH(int, fewest);
    QFETCH(int, most);
    for (int n = fewest; n <= most; ++n) {
        const bool food = kind == QLatin1String("food");
        ReportSheet sheet;
        if (food)
            sheet = days == 1 ? foods(1, n, 2, 2) : foods(n, 2, 2, 2);
        else
            sheet = days == 1 ? exercises(1, n) : exercises(n, 5);
        const ReportPages pages = laidOut(sheet);
        const QByteArray where = QByteArray::number(n);
        QList<int> seen; // the table lines shown as themselves, in order
        for (int p = 0; p < pages.pageCount(); ++p) {
            const QList<PagePart>& parts = pages.page(p).parts;
            QVERIFY2(!parts.isEmpty(), where.constData());
            // No page ends with a heading, a table's header or a day's heading.
            const PagePart& last = parts.last();
            QVERIFY2(last.kind != PagePart::Kind::Heading, where.constData());
            QVERIFY2(last.kind != PagePart::Kind::TableHeader, where.constData());
            QVERIFY2(last.kind != PagePart::Kind::Row ||
                         rowOf(pages, last).kind != SheetRow::Kind::Day,
                     where.constData());
            for (qsizetype i = 0; i < parts.size(); ++i) {
                const PagePart& part = parts[i];
                // A heading shares its page with the start of the table it heads.
                if (part.kind == PagePart::Kind::Heading) {
                    bool tableFollows = false;
                    for (qsizetype j = i + 1; j < parts.size(); ++j)
                        tableFollows = tableFollows || (parts[j].kind == PagePart::Kind::Row);
                    QVERIFY2(tableFollows, where.constData());
                }
                if (part.kind != PagePart::Kind::Row)
                    continue;
                const SheetRow& row = rowOf(pages, part);
                if (part.block == 0 && !part.repeated)
                    seen << part.index;
                // The first line of a page inside a day: that day's heading again.
                const bool opensPage = parts[i - 1].kind == PagePart::Kind::TableHeader;
                if (opensPage && p > 0 && row.kind != SheetRow::Kind::Day && part.block == 0) {
                    QFAIL(qPrintable(QStringLiteral("page %1 of size %2 opens without its day")
                                         .arg(p + 1)
                                         .arg(n)));
                }
                if (opensPage && part.repeated) {
                    QCOMPARE(rowOf(pages, part).kind, SheetRow::Kind::Day);
                    QVERIFY(pages.cells(part).value(0).endsWith(QStringLiteral(" (continued)")));
                    // The day repeated is the day the previous page ended in.
                    const QList<PagePart>& before = pages.page(p - 1).parts;
                    int day = -1;
                    for (const PagePart& earlier : before) {
                        if (earlier.kind == PagePart::Kind::Row && earlier.block == part.block &&
                            rowOf(pages, earlier).kind == SheetRow::Kind::Day)
                            day = earlier.index;
                    }
                    if (day >= 0)
                        QCOMPARE(part.index, day);
                }
                // A food that opens a page inside its meal names the meal again.
                const bool firstOnPage =
                    opensPage || (i >= 2 && parts[i - 1].repeated &&
                                  parts[i - 2].kind == PagePart::Kind::TableHeader);
                if (food && firstOnPage && p > 0 && part.block == 0 &&
                    row.kind == SheetRow::Kind::Item) {
                    const QString expected = row.cells[0].isEmpty()
                                                 ? ReportPages::continuedText(row.section)
                                                 : row.cells[0];
                    QCOMPARE(pages.cells(part).value(0), expected);
                }
            }
        }
        // Every line of the main table once, in order: nothing lost, nothing twice.
        const qsizetype lines = pages.sheet().blocks[0].table.rows.size();
        QCOMPARE(seen.size(), lines);
        for (qsizetype i = 0; i < lines; ++i)
            QCOMPARE(seen[i], int(i));
    }
}

void ReportPagesTest::chosenPagesOfThePrintDialog_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QList<int>>("printed");
    QTest::newRow("all pages") << 0 << 0 << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("pages 2 to 3") << 2 << 3 << QList<int>{2, 3};
    QTest::newRow("one page") << 5 << 5 << QList<int>{5};
    QTest::newRow("running past the end") << 4 << 9 << QList<int>{4, 5};
    QTest::newRow("past the end") << 7 << 9 << QList<int>{};
}

void ReportPagesTest::chosenPagesOfThePrintDialog()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QList<int>, printed);
    QPrinter printer;
    printer.setFromTo(from, to);
    QCOMPARE(reportdocument::chosenPages(printer, 5), printed);
}

QTEST_MAIN(ReportPagesTest)
#include "tst_reportpages.moc"
