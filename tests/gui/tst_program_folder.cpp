// The executable copied alone into an empty folder makes its database there; put
// into an installed layout (bin/ beside share/nutrova/help/) it makes it in the
// per-user data folder and writes nothing under the prefix.
#include "data/Database.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QtTest>

class ProgramFolderTest final : public QObject {
    Q_OBJECT

private slots:
    void copiedExecutableCreatesItsDatabase_data();
    void copiedExecutableCreatesItsDatabase();
};

void ProgramFolderTest::copiedExecutableCreatesItsDatabase_data()
{
    QTest::addColumn<QString>("binFolder");
    QTest::addColumn<bool>("installed");
    QTest::newRow("alone in a folder") << "" << false;
    QTest::newRow("installed layout") << "usr/bin" << true;
}

void ProgramFolderTest::copiedExecutableCreatesItsDatabase()
{
    QFETCH(QString, binFolder);
    QFETCH(bool, installed);
    QTemporaryDir dir;
    const QDir root(dir.path());
    const QString bin = binFolder.isEmpty() ? dir.path() : root.filePath(binFolder);
    QVERIFY(root.mkpath(bin));
    if (installed)
        QVERIFY(root.mkpath(QStringLiteral("usr/share/nutrova/help")));
    const QString exe = QDir(bin).filePath(QStringLiteral("nutrova"));
    QVERIFY(QFile::copy(QStringLiteral(NUTROVA_EXECUTABLE), exe));
    QFile::setPermissions(exe, QFile::permissions(exe) | QFileDevice::ExeOwner);

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("home/data")));
    program.setProcessEnvironment(env);
    program.start(exe, {});
    QVERIFY(program.waitForStarted());
    const QString dataFolder =
        installed ? dir.filePath(QStringLiteral("home/data/Nutrova/Nutrova")) : bin;
    const QString dbPath = QDir(dataFolder).filePath(Database::fileName());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dbPath), 20000);
    // Give the first run time to finish writing the reference data, then stop it.
    QTest::qWait(1500);
    program.kill();
    program.waitForFinished();

    if (installed) {
        // Nothing but the executable itself beside it: no database, journal or probe.
        QCOMPARE(QDir(bin).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("nutrova")});
    }

    auto opened = Database::open(dataFolder);
    QVERIFY2(opened.ok(), opened.ok() ? "" : qPrintable(opened.error()));
    QSqlQuery q(opened.value()->connection());
    QVERIFY(q.exec(QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM tips), (SELECT COUNT(*) FROM food_Dictionary), "
        "(SELECT COUNT(DISTINCT cPic) FROM choices WHERE cPic <> ''), "
        "(SELECT COUNT(*) FROM sqlite_master WHERE name = 'ExerciseSchd')")));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 28);
    QVERIFY(q.value(1).toInt() >= 200);
    QCOMPARE(q.value(2).toInt(), 38);
    QCOMPARE(q.value(3).toInt(), 1);
}

QTEST_GUILESS_MAIN(ProgramFolderTest)
#include "tst_program_folder.moc"
