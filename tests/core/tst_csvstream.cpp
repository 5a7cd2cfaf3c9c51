/*
 * Checks that CsvStream's keepOnly, which copies out only chosen columns, splits records, counts
 * lines and detects damage exactly as the walk with an empty keep list, whose fields the test
 * compares as the full set. walk reads the whole text through a QBuffer and records each record's
 * line and fields. It also notes whether the stream ended damaged and the line it stopped on. The
 * test walks each text twice, with an empty keep list and with the chosen columns, and compares
 * the two walks field by field.
 */
#include "core/CsvStream.h"

#include <QBuffer>
#include <QtTest>

namespace {

struct Record {
    // The stream's line() after each record, compared between the two walks.
    qint64 line = 0;
    QList<QByteArray> fields;
};

struct Walk {
    QList<Record> records;
    bool damaged = false;
    // line() after next() has returned false, which places the stop point for damaged input.
    qint64 stoppedAt = 0;
};

// Every record of the text, read in blocks as from a file.
Walk walk(const QByteArray& text, const std::vector<int>& keep)
{
    // Copied because QBuffer needs a non-const array to point at.
    QByteArray bytes = text;
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    CsvStream csv(device);
    csv.keepOnly(keep);
    Walk w;
    while (csv.next()) {
        Record r;
        r.line = csv.line();
        // fieldCount counts every field of the record even when only some are kept; the comparison
        // expects unkept fields to read as empty.
        for (int i = 0; i < csv.fieldCount(); ++i)
            r.fields << csv.field(i).toByteArray();
        w.records << r;
    }
    w.damaged = csv.damaged();
    w.stoppedAt = csv.line();
    return w;
}

} // namespace

// Copying out only some columns (as the food import does with its large files)
// must split, count and refuse lines exactly as copying every field does.
class CsvStreamTest final : public QObject {
    Q_OBJECT

private slots:
    void keptColumnsSplitAsEveryField_data();
    void keptColumnsSplitAsEveryField();
};

void CsvStreamTest::keptColumnsSplitAsEveryField_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<std::vector<int>>("keep");
    const std::vector<int> second{1};
    const std::vector<int> firstAndThird{0, 2};
    QTest::newRow("plain") << QByteArray("a,b,c\n1,2,3\n") << second;
    QTest::newRow("quoted, doubled quotes, line break")
        << QByteArray("\"x\",\"say \"\"hi\"\"\",\"two\nlines\"\r\n\"y\",\"\",z\n") << firstAndThird;
    // 'lonely' has only column 0, so keeping column 1 copies nothing; the record must still count
    // and not be taken for a blank line.
    QTest::newRow("one field the kept column does not hold is no blank line")
        << QByteArray("a,b\nlonely\n\nc,d\n") << second;
    QTest::newRow("blank lines and a last line without its end")
        << QByteArray("\n\na,b\r\n\r\nc,d") << second;
    QTest::newRow("an empty quoted field alone is a record") << QByteArray("\"\"\na,b\n") << second;
    // Here and in the next two rows the damage lies in columns the kept walk does not copy, yet it
    // must be detected at the same line.
    QTest::newRow("damaged in a column not kept: quote inside")
        << QByteArray("a,b,c\nx\"y,2,3\n") << second;
    QTest::newRow("damaged in a column not kept: text after the closing quote")
        << QByteArray("a,b,c\n1,2,\"3\"x\n") << second;
    QTest::newRow("damaged: quote left open in a column not kept")
        << QByteArray("a,b,c\n1,2,\"3\n4\n") << second;
    // Column 3 lies beyond every line; each record must still report its real field count.
    QTest::newRow("kept column beyond the line") << QByteArray("a\nb,c\n") << std::vector<int>{3};
}

void CsvStreamTest::keptColumnsSplitAsEveryField()
{
    QFETCH(QByteArray, text);
    QFETCH(std::vector<int>, keep);
    const Walk all = walk(text, {});
    const Walk some = walk(text, keep);
    QCOMPARE(some.damaged, all.damaged);
    QCOMPARE(some.stoppedAt, all.stoppedAt);
    QCOMPARE(some.records.size(), all.records.size());
    for (qsizetype r = 0; r < all.records.size(); ++r) {
        const Record& a = all.records[r];
        const Record& s = some.records[r];
        QCOMPARE(s.line, a.line);
        // Not copying a column must not drop it from the field count.
        QCOMPARE(s.fields.size(), a.fields.size());
        for (int i = 0; i < a.fields.size(); ++i) {
            const bool kept = std::find(keep.begin(), keep.end(), i) != keep.end();
            // Unkept fields must come back as an empty QByteArray.
            QCOMPARE(s.fields[i], kept ? a.fields[i] : QByteArray());
        }
    }
}

QTEST_GUILESS_MAIN(CsvStreamTest)
#include "tst_csvstream.moc"
