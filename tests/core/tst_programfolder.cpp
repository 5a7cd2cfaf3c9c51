// Where the program finds its pages and keeps its database, for the layouts it
// meets: its build tree, a copy of the executable alone, an unpacked folder and
// an installed prefix.
#include "core/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class ProgramFolderTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void layout_data();
    void layout();

private:
    // A temporary home, so the per-user data folder is created inside it.
    QTemporaryDir m_home;
};

void ProgramFolderTest::initTestCase()
{
    QVERIFY(m_home.isValid());
    // The organization and application names become the two trailing parts of the per-user path
    // that layout expects.
    QCoreApplication::setOrganizationName(QStringLiteral("Nutrova"));
    QCoreApplication::setApplicationName(QStringLiteral("Nutrova"));
    // HOME and XDG_DATA_HOME point into the temporary home, so the per-user data location resolves
    // under its data folder.
    qputenv("HOME", m_home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toLocal8Bit());
}

void ProgramFolderTest::layout_data()
{
    // Files to make under a fresh root ("/" at the end: a folder), the executable's
    // folder, and the folders expected; "~" stands for the per-user data folder.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("executable");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("help");
    QTest::addColumn<QString>("flash");
    QTest::addColumn<QString>("data");

    // A build tree keeps help, flash and data beside the executable.
    QTest::newRow("build tree") << QStringList{"build/bin/help/index.html", "build/bin/flash/"}
                                << "build/bin" << false << "build/bin/help"
                                << "build/bin/flash"
                                << "build/bin";
    // With nothing beside the executable, the folders are still named beside it and the data
    // folder is created there.
    QTest::newRow("executable copied alone")
        << QStringList{"copy/"} << "copy" << false << "copy/help"
        << "copy/flash"
        << "copy";
    QTest::newRow("unpacked folder with a database")
        << QStringList{"app/help/index.html", "app/flash/", "app/Nutrova.mdb"} << "app" << false
        << "app/help"
        << "app/flash"
        << "app";
    QTest::newRow("installed prefix")
        << QStringList{"usr/bin/", "usr/share/nutrova/help/index.html", "usr/share/nutrova/flash/"}
        << "usr/bin" << true << "usr/share/nutrova/help"
        << "usr/share/nutrova/flash"
        << "~";
    // A database beside an installed executable does not move the data folder back there, and
    // flash stays under the prefix even though that folder was not made.
    QTest::newRow("installed prefix, a database left beside the executable")
        << QStringList{"usr/bin/Nutrova.mdb", "usr/share/nutrova/help/index.html"} << "usr/bin"
        << true << "usr/share/nutrova/help"
        << "usr/share/nutrova/flash"
        << "~";
    // Help beside the executable takes precedence even though a prefix holding help exists above
    // it.
    QTest::newRow("help beside the executable wins over a prefix")
        << QStringList{"opt/bin/help/index.html", "opt/share/nutrova/help/index.html"} << "opt/bin"
        << false << "opt/bin/help"
        << "opt/bin/flash"
        << "opt/bin";
    // Only help under share marks an installation; a flash folder alone does not.
    QTest::newRow("a share folder without help is no installation")
        << QStringList{"usr/bin/", "usr/share/nutrova/flash/"} << "usr/bin" << false
        << "usr/bin/help"
        << "usr/bin/flash"
        << "usr/bin";
}

void ProgramFolderTest::layout()
{
    QFETCH(QStringList, files);
    QFETCH(QString, executable);
    QFETCH(bool, installed);
    QFETCH(QString, help);
    QFETCH(QString, flash);
    QFETCH(QString, data);

    // Each row gets its own root, so rows never see each other's files.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QDir rootDir(root.path());
    for (const QString& file : files) {
        // A trailing slash marks a folder to create; any other entry becomes an empty file with
        // its parent folders.
        if (file.endsWith(QLatin1Char('/'))) {
            QVERIFY(rootDir.mkpath(file));
            continue;
        }
        QVERIFY(rootDir.mkpath(QFileInfo(file).path()));
        QFile f(rootDir.filePath(file));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // The expected per-user folder under the temporary home's data folder; '~' in the test data
    // expands to it.
    const QString perUser = m_home.filePath(QStringLiteral("data/Nutrova/Nutrova"));
    auto expected = [&](const QString& relative) {
        return relative == QLatin1String("~") ? perUser : rootDir.filePath(relative);
    };

    const QString exeFolder = rootDir.filePath(executable);
    QCOMPARE(programfolder::isInstalled(exeFolder), installed);
    QCOMPARE(programfolder::helpFolder(exeFolder), expected(help));
    // The contents page is index.html inside whichever help folder was chosen.
    QCOMPARE(programfolder::helpContentsPage(exeFolder), expected(help) + "/index.html");
    QCOMPARE(programfolder::flashFolder(exeFolder), expected(flash));
    // cleanPath evens out separators and dot segments in the returned path before the comparison.
    QCOMPARE(QDir::cleanPath(programfolder::dataFolder(exeFolder)), expected(data));
    // The data folder must exist afterwards, the per-user one included.
    QVERIFY(QFileInfo(expected(data)).isDir());
}

QTEST_GUILESS_MAIN(ProgramFolderTest)
#include "tst_programfolder.moc"
