// The food import over an SR-Legacy-sized download (8,000 foods, 650,000 nutrient
// rows, 15,000 portions), written once to a temporary folder and a ZIP archive:
// the whole import into the dictionary of 246 foods, beside the time merely to
// read and split the same files, and the memory the import takes.
#include "core/CsvStream.h"
#include "data/Database.h"
#include "foodimport/FdcReader.h"
#include "foodimport/FoodImporter.h"
#include "foodimport/ImportSource.h"
#include "support/FdcFiles.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

namespace {

// The download, written once for every benchmark of the run.
struct Download {
    QTemporaryDir dir;
    QString folder;
    QString zip;

    Download()
    {
        folder = dir.filePath(QStringLiteral("sr_legacy"));
        zip = dir.filePath(QStringLiteral("sr_legacy.zip"));
        const FdcFiles files = fdcfiles::generated(8000, 650000, 15000);
        fdcfiles::writeFolder(folder, files);
        if (!fdcfiles::writeZip(zip, files))
            qFatal("the benchmark's archive was not written");
    }
};

Download& download()
{
    static Download d;
    return d;
}

// Resident memory of the process, in kB.
long residentKb()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

long peakKb()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

// Reads every file the import reads and splits it into fields, touching each.
void readAndSplit(const QString& path, benchmark::State& state)
{
    auto source = ImportSource::open(path);
    if (!source) {
        state.SkipWithError(qPrintable(source.error()));
        return;
    }
    qint64 fields = 0;
    for (const char* name : {"food.csv", "food_category.csv", "measure_unit.csv",
                             "food_portion.csv", "food_nutrient.csv"}) {
        auto device = source.value()->openFile(QString::fromLatin1(name));
        if (!device)
            continue;
        CsvStream csv(*device.value());
        while (csv.next()) {
            for (int i = 0; i < csv.fieldCount(); ++i)
                fields += csv.field(i).size() > 0 ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(fields);
}

void BM_ReadAndSplit(benchmark::State& state, bool zip)
{
    const QString path = zip ? download().zip : download().folder;
    for (auto _ : state)
        readAndSplit(path, state);
}

void BM_Import(benchmark::State& state, bool zip)
{
    const QString path = zip ? download().zip : download().folder;
    const auto what = FoodImporter::inspect(path);
    if (!what) {
        state.SkipWithError(qPrintable(what.error()));
        return;
    }
    long growth = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh program folder: the 246 foods of the reference data.
        auto dir = std::make_unique<QTemporaryDir>();
        auto database = Database::open(dir->path());
        if (!database) {
            state.SkipWithError(qPrintable(database.error()));
            return;
        }
        // Resets the peak the kernel keeps, so VmHWM tells this import's peak.
        std::ofstream("/proc/self/clear_refs") << "5";
        const long before = residentKb();
        state.ResumeTiming();
        const auto summary = FoodImporter::run(*database.value(), what.value(), {});
        state.PauseTiming();
        if (!summary || summary.value().added != 8000) {
            state.SkipWithError("the import did not add 8,000 foods");
            return;
        }
        growth = std::max(growth, peakKb() - before);
        database.value().reset();
        dir.reset();
        state.ResumeTiming();
    }
    // The highest peak of one import above what the process held before it.
    state.counters["peak_growth_MB"] = double(growth) / 1024.0;
}

// The reading alone: the foods with their values per serving, nothing written.
void BM_ReadFoods(benchmark::State& state)
{
    auto source = ImportSource::open(download().folder);
    for (auto _ : state) {
        const auto foods = FdcReader::read(*source.value(), {});
        benchmark::DoNotOptimize(foods);
    }
}

void BM_Inspect(benchmark::State& state)
{
    for (auto _ : state) {
        const auto what = FoodImporter::inspect(download().zip);
        benchmark::DoNotOptimize(what);
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_ReadAndSplit, folder, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Import, folder, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ReadAndSplit, zip, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Import, zip, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadFoods)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Inspect)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    download();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
