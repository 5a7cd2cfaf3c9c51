/*
 * Table-driven checks of three text converters: centimetres to feet and inches, waist centimetres
 * to whole inches, and kilograms to pounds. Each _data function lists the input text, the expected
 * Outcome and the expected output strings. The matching test function fetches one row, calls the
 * converter and compares every field. Rows where conversion fails expect empty output text, so a
 * refused input must also leave the result strings blank.
 */
#include "accounts/UnitConverters.h"

#include <QtTest>

// Registers the enum with Qt's meta-type system; without it QTest::addColumn and QFETCH cannot
// carry an Outcome.
Q_DECLARE_METATYPE(convert::Outcome)

class UnitConvertersTest final : public QObject {
    Q_OBJECT

private slots:
    void height_data();
    void height();
    void waist_data();
    void waist();
    void weight_data();
    void weight();
};

void UnitConvertersTest::height_data()
{
    QTest::addColumn<QString>("centimetres");
    QTest::addColumn<convert::Outcome>("outcome");
    QTest::addColumn<QString>("feet");
    QTest::addColumn<QString>("inches");

    using convert::Outcome;
    // 170 cm is 66.93 inches, so the expected 5 ft 7 in (67 inches) shows that the total is
    // rounded before it is split; truncating would give 5 ft 6.
    QTest::newRow("170") << "170" << Outcome::Converted << "5"
                         << "7";
    // 182 cm is 71.65 inches, which rounds to 72; the rounded 12 inches must carry into the feet
    // rather than show as 5 ft 12.
    QTest::newRow("182 rounds up to 6 ft") << "182" << Outcome::Converted << "6"
                                           << "0";
    // 150 cm is 59.06 inches, which gives 4 ft 11.
    QTest::newRow("150") << "150" << Outcome::Converted << "4"
                         << "11";
    // 6.35 cm is exactly 2.5 inches: the half goes to the even neighbour.
    QTest::newRow("half to even") << "6.35" << Outcome::Converted << "0"
                                  << "2";
    // Surrounding spaces are ignored rather than making the text not a number.
    QTest::newRow("blanks around") << " 170 " << Outcome::Converted << "5"
                                   << "7";
    QTest::newRow("letters") << "abc" << Outcome::NoDigit << ""
                             << "";
    QTest::newRow("nothing") << "" << Outcome::NoDigit << ""
                             << "";
    // NoDigit covers text with no digit at all, the empty string included; NotANumber covers text
    // that has digits but does not parse as one number.
    QTest::newRow("digit and letter") << "5a" << Outcome::NotANumber << ""
                                      << "";
    QTest::newRow("two points") << "1.2.3" << Outcome::NotANumber << ""
                                << "";
    // Past what a whole number carries: refused, never a wrapped or clamped figure.
    QTest::newRow("long digit string") << QString(40, u'9') << Outcome::NotANumber << ""
                                       << "";
    QTest::newRow("negative long digit string")
        << "-" + QString(40, u'9') << Outcome::NotANumber << ""
        << "";
}

void UnitConvertersTest::height()
{
    QFETCH(QString, centimetres);
    QFETCH(convert::Outcome, outcome);
    QFETCH(QString, feet);
    QFETCH(QString, inches);

    // One call yields the outcome, feet and inches together; all three are compared, so a failed
    // conversion that leaves text behind also fails the row.
    const convert::Height result = convert::heightFromCentimetres(centimetres);
    QCOMPARE(result.outcome, outcome);
    QCOMPARE(result.feet, feet);
    QCOMPARE(result.inches, inches);
}

void UnitConvertersTest::waist_data()
{
    QTest::addColumn<QString>("centimetres");
    QTest::addColumn<convert::Outcome>("outcome");
    QTest::addColumn<QString>("inches");

    using convert::Outcome;
    // 80 cm is 31.50 inches, and the expected 31 shows that the waist is truncated, unlike height.
    QTest::newRow("80") << "80" << Outcome::Converted << "31";
    // 81.27 cm is 31.996 inches: the whole part, never rounded up.
    QTest::newRow("81.27 keeps 31") << "81.27" << Outcome::Converted << "31";
    QTest::newRow("letters") << "abc" << Outcome::NoDigit << "";
    QTest::newRow("nothing") << "" << Outcome::NoDigit << "";
    QTest::newRow("5a") << "5a" << Outcome::NotANumber << "";
    QTest::newRow("1.2.3") << "1.2.3" << Outcome::NotANumber << "";
    QTest::newRow("long digit string") << QString(40, u'9') << Outcome::NotANumber << "";
    // This many centimetres gives a count of inches just above 2^53, past which a double no longer
    // holds every whole number exactly; the converter must refuse it.
    QTest::newRow("just past 2^53 inches") << "22878286107042200" << Outcome::NotANumber << "";
    // 310 nines exceed the largest finite double, so the parse gives infinity, which must also be
    // refused.
    QTest::newRow("310 digits: infinity") << QString(310, u'9') << Outcome::NotANumber << "";
}

void UnitConvertersTest::waist()
{
    QFETCH(QString, centimetres);
    QFETCH(convert::Outcome, outcome);
    QFETCH(QString, inches);

    const convert::Value result = convert::waistFromCentimetres(centimetres);
    QCOMPARE(result.outcome, outcome);
    QCOMPARE(result.text, inches);
}

void UnitConvertersTest::weight_data()
{
    QTest::addColumn<QString>("kilograms");
    QTest::addColumn<convert::Outcome>("outcome");
    QTest::addColumn<QString>("pounds");

    using convert::Outcome;
    // 70 kg is about 154.3 pounds, 100 kg about 220.5 and 999 kg about 2202.4; each expected
    // figure is the whole part of these.
    QTest::newRow("70") << "70" << Outcome::Converted << "154";
    QTest::newRow("100") << "100" << Outcome::Converted << "220";
    QTest::newRow("largest the box takes") << "999" << Outcome::Converted << "2202";
    QTest::newRow("letters") << "abc" << Outcome::NoDigit << "";
    QTest::newRow("nothing") << "" << Outcome::NoDigit << "";
    QTest::newRow("5a") << "5a" << Outcome::NotANumber << "";
    QTest::newRow("1.2.3") << "1.2.3" << Outcome::NotANumber << "";
    QTest::newRow("long digit string") << QString(40, u'9') << Outcome::NotANumber << "";
    QTest::newRow("negative long digit string")
        << "-" + QString(40, u'9') << Outcome::NotANumber << "";
}

void UnitConvertersTest::weight()
{
    QFETCH(QString, kilograms);
    QFETCH(convert::Outcome, outcome);
    QFETCH(QString, pounds);

    const convert::Value result = convert::weightFromKilograms(kilograms);
    QCOMPARE(result.outcome, outcome);
    QCOMPARE(result.text, pounds);
}

QTEST_GUILESS_MAIN(UnitConvertersTest)
#include "tst_unitconverters.moc"
