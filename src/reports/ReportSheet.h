#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

struct ExerciseReport;
struct FoodReport;

// A column of a report table: its heading, its unit (shown under the heading),
// its share of the page's width and whether its cells are right-aligned.
struct SheetColumn {
    QString heading;
    QString unit;
    int share = 1;
    bool right = false;
};

// A line of a report table: an item, a day's heading across the whole width,
// or a line of totals.
struct SheetRow {
    enum class Kind { Item, Day, Total };
    Kind kind = Kind::Item;
    QStringList cells; // a day row has one cell
    // The group an item belongs to (its meal), named in the first cell of the
    // group's first item only; a page that opens inside the group names it again.
    QString section;
};

struct SheetTable {
    QList<SheetColumn> columns;
    QList<SheetRow> rows;
};

// One block of a report, top to bottom: a heading, a paragraph or a table whose
// header repeats at the top of every page it runs onto.
struct SheetBlock {
    enum class Kind { Heading, Paragraph, Table };
    Kind kind = Kind::Paragraph;
    QString text;
    SheetTable table;
};

// A report as it is laid out on pages: the title, the lines under it and the
// blocks. No widget or paint device needed; the preview paints it.
struct ReportSheet {
    QString title;
    QStringList lines;
    QList<SheetBlock> blocks;

    // Every text of the report, a line per heading, paragraph or table row,
    // cells separated by tabs.
    QString plainText() const;
};

namespace reportsheet {

// "Thursday 5 January 2006": the same words whatever the system's language.
QString dayText(const QDate& day);

// A number in its shortest form; an average keeps at most two decimals.
QString number(double value);
QString average(double value);

ReportSheet food(const FoodReport& report);
ReportSheet exercise(const ExerciseReport& report);

} // namespace reportsheet
