// The CSV writer and reader: any text reads without fault, and a line of
// fields written by the writer reads back as those fields (a field that begins
// like a formula comes back with the guard's leading "'").
#include "FuzzInput.h"

#include "core/Csv.h"
#include "reports/ReportCsv.h"

#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList fields = fuzzFields(data, size);
    (void)csv::parse(fields.join(QChar(u'\0')));

    QStringList written;
    QStringList expected;
    for (const QString& field : fields) {
        written << reportcsv::textField(field);
        const bool formula = !field.isEmpty() && QStringLiteral("=+-@").contains(field.front());
        expected << (formula ? u'\'' + field : field);
    }
    // A line of one empty field is an empty line, which reads as no row.
    if (expected.size() == 1 && expected.front().isEmpty())
        return 0;
    const auto rows = csv::parse(written.join(u',') + QStringLiteral("\r\n"));
    FUZZ_CHECK(rows.size() == 1);
    FUZZ_CHECK(rows.front() == expected);
    return 0;
}
