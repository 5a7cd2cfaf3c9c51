/*
 * Checks what happens when the data file is found damaged at start: a page of one table is
 * overwritten, then DataOpening runs with damagedfile::offerBackup as its damaged-file handler and
 * scripted message answers. The three rows cover a backup that is taken, one that is declined, and
 * no backup to offer, checking whether the data opens, which messages appear, and that the damaged
 * file is either kept byte for byte under keptName or left as it was.
 */
#include "backup/AutomaticBackups.h"
#include "backup/DamagedFileOffer.h"
#include "data/DataOpening.h"
#include "data/Database.h"
#include "support/RecordingMessages.h"
#include "support/TempProgramFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QtTest>

namespace {

const QDate today(2026, 12, 13);
// A fixed moment, so the handler and the check below derive the same kept name.
const QDateTime now(today, QTime(8, 15, 0));

// Returns the SHA-256 of the file's bytes, or a fixed marker when it cannot be read, so equal
// digests mean unchanged bytes.
QByteArray digestOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("unreadable");
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Returns the first column of the first row as an int, or 0 when the statement fails or yields no
// row.
int pragma(Database& db, const QString& statement)
{
    QSqlQuery q(db.connection());
    return q.exec(statement) && q.next() ? q.value(0).toInt() : 0;
}

QStringList tipNames(Database& db)
{
    QStringList names;
    QSqlQuery q(db.connection());
    // Only ids from 900 up, the rows this test inserts.
    q.exec(QStringLiteral("SELECT tName FROM tips WHERE tID >= 900 ORDER BY tID"));
    while (q.next())
        names.append(q.value(0).toString());
    return names;
}

} // namespace

// A database found damaged at start is offered the newest good automatic backup.
class TestDamagedOffer : public QObject {
    Q_OBJECT

private slots:
    void damagedDatabaseAtStart_data();
    void damagedDatabaseAtStart();
};

void TestDamagedOffer::damagedDatabaseAtStart_data()
{
    QTest::addColumn<bool>("withBackup");
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<bool>("opens");

    QTest::newRow("backup taken") << true << true << true;
    QTest::newRow("backup declined") << true << false << false;
    // answerYes has no effect here: with no backup no question is asked, so only the damage
    // message appears.
    QTest::newRow("no backup") << false << true << false;
}

void TestDamagedOffer::damagedDatabaseAtStart()
{
    QFETCH(bool, withBackup);
    QFETCH(bool, answerYes);
    QFETCH(bool, opens);

    QTemporaryDir state;
    auto folder = std::make_unique<TempProgramFolder>();
    QVERIFY(folder->ok());
    const QString path = folder->filePath(Database::fileName());
    QVERIFY(folder->exec(QStringLiteral("INSERT INTO tips (tID, tName) VALUES (900, 'kept')")));
    if (withBackup)
        QVERIFY(AutomaticBackups(path).makeDaily(folder->database(), today.addDays(-1)).ok());
    QVERIFY(folder->exec(QStringLiteral("INSERT INTO tips (tID, tName) VALUES (901, 'later')")));
    const int pageSize = pragma(folder->database(), QStringLiteral("PRAGMA page_size"));
    const int foodRoot =
        pragma(folder->database(),
               QStringLiteral("SELECT rootpage FROM sqlite_schema WHERE name = 'food_Dictionary'"));
    const QString dataFolder = folder->path();
    folder->close();
    {
        QFile f(path);
        // foodRoot above 1 keeps page 1, which holds the file header, out of the damage.
        QVERIFY(pageSize > 0 && foodRoot > 1);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Pages are numbered from 1, so page n starts at (n - 1) * pageSize; qint64 keeps the
        // product from overflowing int.
        QVERIFY(f.seek(qint64(foodRoot - 1) * pageSize));
        QCOMPARE(f.write(QByteArray(pageSize, '\x55')), qint64(pageSize));
    }
    // Taken after the damage, so later comparisons show whether the damaged bytes were kept
    // unchanged.
    const QByteArray damaged = digestOf(path);

    RecordingMessages messages;
    // The damaged file's message first, then the question.
    messages.queueAnswers({MessageAnswer::Ok, answerYes ? MessageAnswer::Yes : MessageAnswer::No});
    DataOpening::Request request{dataFolder,
                                 state.path(),
                                 today,
                                 [](const QString& file, Messages& asked) {
                                     return damagedfile::offerBackup(file, asked, now);
                                 },
                                 {}};
    const auto data = DataOpening::open(request, messages);

    QCOMPARE(data != nullptr, opens);
    QVERIFY(messages.texts().first().contains(QStringLiteral("is damaged")));
    // A second message, the question, comes only when there is a backup to offer.
    QCOMPARE(messages.texts().size(), withBackup ? 2 : 1);
    const QString kept = damagedfile::keptName(path, now);
    if (opens) {
        // The backup's data, the damaged file kept byte for byte beside it.
        QCOMPARE(tipNames(*data->database), QStringList{QStringLiteral("kept")});
        QCOMPARE(digestOf(kept), damaged);
    } else {
        QVERIFY(!QFileInfo::exists(kept));
        QCOMPARE(digestOf(path), damaged);
    }
}

QTEST_GUILESS_MAIN(TestDamagedOffer)
#include "tst_damagedoffer.moc"
