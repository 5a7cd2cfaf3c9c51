/*
 * Checks the personal data export: mydataexport::write runs for one account against a fresh
 * program folder that init fills, and unzip reads the resulting ZIP back with libzip. init creates
 * two accounts, ann and bob, and adds rows to every table the export draws on, so any of bob's
 * data in ann's archive would show. Some values test CSV quoting: a leading equals sign, embedded
 * quotes, commas and a line break. init and cleanup run around every test function, so each test
 * gets its own folder and the target mine.zip never carries over. The tests compare parsed CSV
 * tables, file permissions, the archive's file list, the absence of the password hash, and the
 * error text for a missing folder.
 */
#include "backup/MyDataExport.h"
#include "core/Csv.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

#include <zip.h>

namespace {

// Ann's stored password value; the same constant is later searched for as raw bytes in every
// archived file, so any file that copied the password column fails the test.
const QString hash = QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$c2FsdHNhbHQ$aGFzaGhhc2hoYXNo");

// The files of a ZIP archive by name, read back with libzip.
QMap<QString, QByteArray> unzip(const QString& path)
{
    QMap<QString, QByteArray> files;
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    // An archive that cannot be opened yields an empty map, so a missing or broken file shows up
    // as a failed contains() or comparison instead of a crash.
    if (!archive)
        return files;
    // Entries are read by index, and one whose stat fails is skipped, so a test that expects that
    // entry sees it as missing.
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) < 0)
            continue;
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        // The buffer is sized from the uncompressed size reported by zip_stat_index, so a single
        // zip_fread can fill it with the whole entry.
        QByteArray content(static_cast<qsizetype>(stat.size), '\0');
        zip_fread(file, content.data(), stat.size);
        zip_fclose(file);
        // Keys are the entry names as stored in the archive, and QMap keeps them sorted, which is
        // why the file list compared later is in alphabetical order.
        files.insert(QString::fromUtf8(stat.name), content);
    }
    zip_close(archive);
    return files;
}

} // namespace

class TestMyDataExport : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void csvReadsBackToTheStoredValues_data();
    void csvReadsBackToTheStoredValues();
    void archiveIsTheOwnersAloneAndHoldsNoHash();
    void unwritableTargetIsToldAndWritesNothing();

private:
    // Created in init and destroyed in cleanup, so every test function starts from a fresh folder
    // and database file.
    std::unique_ptr<TempProgramFolder> m_folder;
};

void TestMyDataExport::init()
{
    // ok() must hold before any exec, because every insert below needs the folder's open database.
    m_folder = std::make_unique<TempProgramFolder>();
    QVERIFY(m_folder->ok());
    TempProgramFolder& f = *m_folder;
    // The doubled quote stores the last name O'Neil, Jr with its comma; weight is the text
    // '140.5'; calorie_limit is an empty string, which profile.csv must keep as an empty field.
    QVERIFY(f.exec(
        QStringLiteral(
            "INSERT INTO UserInfo (fname, lname, username, password, age, sex, height_feet, "
            "height_inch, weight, waist, Goal, calorie_limit) VALUES ('Ann', 'O''Neil, Jr', 'ann', "
            "'%1', '34', 'Female', '5', '6', '140.5', '28', 'Lose Weight', '')")
            .arg(hash)));
    // Bob only proves that the export filters by account: his rows below share days and foods with
    // ann's.
    QVERIFY(f.exec(QStringLiteral("INSERT INTO UserInfo (fname, username, password) VALUES "
                                  "('Bob', 'bob', 'x')")));
    // Ann's target weight of the Trends tab; Bob's must not become hers.
    QVERIFY(f.exec(QStringLiteral("INSERT INTO weight_target (UserID, target) SELECT UserID, "
                                  "130.5 FROM UserInfo WHERE username = 'ann'")));
    // Bob's target is 200 against ann's 130.5, so a join that picked the wrong row would show in
    // profile.csv's target_weight.
    QVERIFY(f.exec(QStringLiteral("INSERT INTO weight_target (UserID, target) SELECT UserID, "
                                  "200 FROM UserInfo WHERE username = 'bob'")));
    // The first food name starts with '=' and holds quotes and a comma; the expected food-log row
    // shows it written with a leading apostrophe, the guard named in the test data.
    QVERIFY(f.exec(QStringLiteral(
        "INSERT INTO food_Dictionary (name, calories, fat, protein, Carbohydrate, Dietary_Fibre, "
        "sodium, cholestorol, amnt_per_serving, Scale) VALUES "
        "('=Tea \"sweet\", hot', 45.5, 0, 0.25, 11, 0, 3, 0, '1', 'cup'), "
        "('Rye toast', 70, 1, 2.5, 13, 1.5, 120, 0, '1', 'slice')")));
    // Ann logs the tea in the morning slot with amount '2' and rye toast in the evening with
    // '1.5'; the next day names 'Gone food', which food_Dictionary lacks, so its nutrient fields
    // must be empty; bob's row on the same day must not appear.
    QVERIFY(f.exec(QStringLiteral(
        "INSERT INTO schedule (username, date, dRepDate, morning_food, midday_food, evening_food, "
        "amount) VALUES ('ann', '3/04/2026', '2026-03-04', '=Tea \"sweet\", hot', NULL, NULL, "
        "'2'), ('ann', '3/04/2026', '2026-03-04', NULL, NULL, 'Rye toast', '1.5'), "
        "('ann', '3/05/2026', '2026-03-05', NULL, 'Gone food', NULL, '1'), "
        "('bob', '3/04/2026', '2026-03-04', 'Rye toast', NULL, NULL, '9')")));
    // For ann, waist is the text '28', hip is an empty string and thigh is NULL; both of the last
    // two must export as empty fields, and the notes need quoting for their comma and newline.
    QVERIFY(f.exec(QStringLiteral(
        "INSERT INTO calender_info (UserName, date, weight, waist, hip, thigh, notes) VALUES "
        "('ann', '3/04/2026', 139.5, '28', '', NULL, 'walked, then\nswam'), "
        "('bob', '3/04/2026', 200, NULL, NULL, NULL, 'bob''s')")));
    // Dates row 1 links ann to choice 1 of the reference data, which the expected exercises row
    // names as Pulse Check at the Neck in the Warm-up and Pulse category.
    QVERIFY(f.exec(QStringLiteral(
        "INSERT INTO Dates (dID, dDate, dRepDate, cID, uID, username) VALUES "
        "(1, '2026-03-04', '2026-03-04', 1, 1, 'ann'), (2, '2026-03-04', '2026-03-04', 2, 2, "
        "'bob')")));
    // Times are stored both as picked ('7:30 AM') and in 24-hour form; exercises.csv is expected
    // to carry the picked form.
    QVERIFY(f.exec(QStringLiteral("INSERT INTO tTime (tTime, tRepTime, cID, dID) VALUES "
                                  "('7:30 AM', '07:30:00', 1, 1), ('8:00 AM', '08:00:00', 2, 2)")));
}

void TestMyDataExport::cleanup()
{
    // Destroying the folder removes the database and any exported archive before the next test's
    // init.
    m_folder.reset();
}

// Each row names one CSV in the archive and the whole table it must parse back to, header first.
void TestMyDataExport::csvReadsBackToTheStoredValues_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<QStringList>>("rows");

    // The day comes from dRepDate in yyyy-mm-dd form, not from the m/dd/yyyy date column.
    // Nutrients are copied per serving from food_Dictionary and not multiplied by quantity: the
    // tea's 45.5 calories stays 45.5 at quantity 2.
    QTest::newRow("food log: every slot, nutrients per serving, a food gone, the guard")
        << "food-log.csv"
        << QList<QStringList>{
               {"day", "slot", "food", "quantity", "serving", "unit", "calories", "fat", "protein",
                "carbohydrate", "fibre", "sodium", "cholesterol"},
               {"2026-03-04", "morning", "'=Tea \"sweet\", hot", "2", "1", "cup", "45.5", "0",
                "0.25", "11", "0", "3", "0"},
               {"2026-03-04", "evening", "Rye toast", "1.5", "1", "slice", "70", "1", "2.5", "13",
                "1.5", "120", "0"},
               {"2026-03-05", "midday", "Gone food", "1", "", "", "", "", "", "", "", "", ""}};
    // Only ann's row appears; her empty string and NULL both read back as empty text, and the
    // notes keep their line break through a quote-aware parse.
    QTest::newRow("measurements: days as yyyy-mm-dd, notes with a comma and a line break")
        << "measurements.csv"
        << QList<QStringList>{{"day", "weight", "waist", "hip", "thigh", "notes"},
                              {"2026-03-04", "139.5", "28", "", "", "walked, then\nswam"}};
    // The time is the picked form '7:30 AM', not tRepTime.
    QTest::newRow("exercises: time as picked, category named")
        << "exercises.csv"
        << QList<QStringList>{
               {"day", "time", "exercise", "category"},
               {"2026-03-04", "7:30 AM", "Pulse Check at the Neck", "Warm-up and Pulse"}};
}

void TestMyDataExport::csvReadsBackToTheStoredValues()
{
    QFETCH(QString, file);
    QFETCH(QList<QStringList>, rows);
    // Every data row writes the archive afresh; comparing through csv::parse means only the values
    // matter, not how they were quoted.
    const QString target = m_folder->filePath(QStringLiteral("mine.zip"));
    const Status written = mydataexport::write(m_folder->database(), QStringLiteral("ann"), target);
    // The error text is built only when ok() is false, so a failure reports the export's own
    // message.
    QVERIFY2(written.ok(), qPrintable(written.ok() ? QString() : written.error()));
    const auto files = unzip(target);
    QVERIFY(files.contains(file));
    // Comparing whole parsed tables checks header order, row order and row count, so an extra row
    // from bob or a missing row fails here.
    QCOMPARE(csv::parse(QString::fromUtf8(files.value(file))), rows);
}

void TestMyDataExport::archiveIsTheOwnersAloneAndHoldsNoHash()
{
    const QString target = m_folder->filePath(QStringLiteral("mine.zip"));
    QVERIFY(mydataexport::write(m_folder->database(), QStringLiteral("ann"), target).ok());
    // Masking the permissions with every group, other and execute bit must leave nothing: only the
    // owner may read or write the archive.
    QCOMPARE(QFileInfo(target).permissions() &
                 (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                  QFileDevice::WriteOther | QFileDevice::ExeOwner | QFileDevice::ExeGroup |
                  QFileDevice::ExeOther),
             QFileDevice::Permissions());
    // Owner read is checked on its own, since a file with no permissions at all would also pass
    // the mask.
    QVERIFY(QFileInfo(target).permissions().testFlag(QFileDevice::ReadOwner));

    const auto files = unzip(target);
    // QMap keys come back sorted, so this is the complete set of entries in alphabetical order;
    // any extra file fails the comparison.
    QCOMPARE(files.keys(), (QStringList{"README.txt", "exercises.csv", "food-log.csv",
                                        "measurements.csv", "profile.csv"}));
    // Every entry's raw bytes, README included, are searched for the hash, and the failure message
    // names the entry that held it.
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        QVERIFY2(!it.value().contains(hash.toUtf8()), qPrintable(it.key()));
    const QList<QStringList> profile = csv::parse(QString::fromUtf8(files.value("profile.csv")));
    // A header plus exactly one row, so bob's profile is not there.
    QCOMPARE(profile.size(), 2);
    // The password column is left out of the header entirely, not just blanked.
    QVERIFY(!profile.first().contains(QStringLiteral("password")));
    const QStringList header = profile.at(0);
    const QStringList ann = profile.at(1);
    // Fields are found through the header's column names, so these checks do not depend on the
    // order of the columns.
    QCOMPARE(ann.at(header.indexOf("lname")), QStringLiteral("O'Neil, Jr"));
    QCOMPARE(ann.at(header.indexOf("weight")), QStringLiteral("140.5"));
    // The empty calorie_limit stored in init must come back as an empty field.
    QCOMPARE(ann.at(header.indexOf("calorie_limit")), QString());
    // target_weight comes from weight_target for ann's UserID: 130.5, not bob's 200.
    QCOMPARE(ann.at(header.indexOf("target_weight")), QStringLiteral("130.5"));
    // README describes every column of every file.
    const QString readme = QString::fromUtf8(files.value("README.txt"));
    const QStringList csvFiles = {"profile.csv", "food-log.csv", "measurements.csv",
                                  "exercises.csv"};
    // This is a substring check on the README text, so a column name that is part of a longer word
    // there also passes.
    for (const QString& name : csvFiles) {
        const QStringList columns = csv::parse(QString::fromUtf8(files.value(name))).first();
        for (const QString& column : columns)
            QVERIFY2(readme.contains(column), qPrintable(name + ": " + column));
    }
}

void TestMyDataExport::unwritableTargetIsToldAndWritesNothing()
{
    // The folder was never created, so the write cannot place its target.
    const QString folder = m_folder->filePath(QStringLiteral("no-such-folder"));
    const QString target = folder + QStringLiteral("/mine.zip");
    const Status written = mydataexport::write(m_folder->database(), QStringLiteral("ann"), target);
    QVERIFY(!written.ok());
    // The message names the missing folder in native separators, not the full target path.
    QCOMPARE(written.error(),
             QStringLiteral("The folder \"%1\" is not there (perhaps its disk was removed). "
                            "Choose another folder and try again.")
                 .arg(QDir::toNativeSeparators(folder)));
    // Nothing may be left at the target path.
    QVERIFY(!QFileInfo::exists(target));
}

QTEST_GUILESS_MAIN(TestMyDataExport)
#include "tst_mydataexport.moc"
