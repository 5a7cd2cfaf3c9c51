// The reports over a year of daily logs (three meals, two foods in each): the
// preview's pages, the PDF, the CSV text, and the whole run up to a shown preview.
#include "app/AppContext.h"
#include "app/AppStyle.h"
#include "app/Forms.h"
#include "core/Clock.h"
#include "core/DayText.h"
#include "core/Messages.h"
#include "core/Session.h"
#include "data/Database.h"
#include "data/FoodLogStore.h"
#include "data/ReportStore.h"
#include "reports/FoodReport.h"
#include "reports/ReportCsv.h"
#include "reports/ReportDocument.h"
#include "reports/ReportPageView.h"
#include "reports/ReportPages.h"
#include "reports/ReportPreview.h"
#include "reports/ReportSheet.h"
#include "reports/ReportWindows.h"
#include "reports/RunReport.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Answers every message with the message's own default answer without showing it, so RunReport
// never waits on a dialog.
class SilentMessages final : public Messages {
public:
    MessageAnswer show(const Message& message) override { return message.defaultAnswer; }
};

const QString user = QStringLiteral("bench");
const QDate first(2009, 1, 1);
// 2009 is not a leap year, so first to last covers 365 days, and six rows a day give 2190 rows.
const QDate last(2009, 12, 31);

// A program folder with a year of logs: two foods in each meal of every day.
class World {
public:
    // The clock sits at 10:00 on the last logged day; m_dir is declared first, so its path exists
    // before the database opens.
    World() : m_clock(QDateTime(last, QTime(10, 0)))
    {
        m_database = std::move(Database::open(m_dir.path()).value());
        FoodLogStore log(*m_database);
        const QStringList foods = {"Apple",     "Oatmeal", "Chicken Salad",
                                   "Rye Bread", "Salmon",  "Green Tea"};
        (void)m_database->transaction([&]() -> Status {
            for (QDate day = first; day <= last; day = day.addDays(1)) {
                for (int i = 0; i < 6; ++i) {
                    ScheduleRow row;
                    row.username = user;
                    row.day = day;
                    row.dateText = daytext::dateText(day);
                    // i / 2 places foods two per meal: i = 0 and 1 go to the first slot, 2 and 3
                    // to the second, 4 and 5 to the third.
                    row.slot = allMealSlots[static_cast<size_t>(i / 2)];
                    row.food = foods[i];
                    row.amount = QStringLiteral("1.5");
                    // The first two values vary with i through 2.5 + i and 120 + 10i, so i = 3
                    // gives 5.5 and 150.
                    row.totals = Nutrients{2.5 + i, 120.0 + 10 * i, 8, 3.2, 12.4, 100, 10};
                    if (auto added = log.add(row); !added)
                        return Error{added.error()};
                }
            }
            return {};
        });
        m_session.setCurrentUser(user);
        m_context =
            std::make_unique<AppContext>(*m_database, m_messages, m_clock, m_session, m_dir.path());
        registerReportWindows(m_context->forms());
    }
    ~World()
    {
        m_context->forms().unloadAll();
        settle();
    }

    // Flushes deferred deletions and then runs pending events, three rounds in a row, so that
    // deletions and events posted while earlier ones were handled also get their turn.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    Database& database() { return *m_database; }
    AppContext& context() { return *m_context; }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Database> m_database;
    SilentMessages m_messages;
    FixedClock m_clock;
    Session m_session;
    std::unique_ptr<AppContext> m_context;
};

World& world()
{
    static World w;
    return w;
}

// valueOr turns a failed read into an empty row list, so a sheet is still built.
ReportSheet yearSheet()
{
    const auto rows = ReportStore(world().database()).foods(user, first, last);
    return reportsheet::food(FoodReport::build(user, first, last, rows.valueOr({})));
}

// The rows alone, as the store reads them.
void BM_ReadRows(benchmark::State& state)
{
    // The first call to world() happens here, before the timed loop, so the year's fill stays out
    // of the figures.
    ReportStore store(world().database());
    for (auto _ : state) {
        auto rows = store.foods(user, first, last);
        benchmark::DoNotOptimize(rows);
    }
}

// Rows, days and sums, the sheet, and its pages laid out as the preview lays them.
void BM_PreviewDocument(benchmark::State& state)
{
    ReportStore store(world().database());
    int pages = 0;
    for (auto _ : state) {
        const auto rows = store.foods(user, first, last);
        const FoodReport report = FoodReport::build(user, first, last, rows.valueOr({}));
        const ReportSheet sheet = reportsheet::food(report);
        // The page count from the last iteration becomes the pages counter.
        pages = ReportPages(sheet, reportdocument::defaultPageSize()).pageCount();
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = pages;
}

void BM_Csv(benchmark::State& state)
{
    ReportStore store(world().database());
    for (auto _ : state) {
        const auto rows = store.foods(user, first, last);
        QString csv = reportcsv::food(FoodReport::build(user, first, last, rows.valueOr({})));
        benchmark::DoNotOptimize(csv);
    }
}

void BM_Pdf(benchmark::State& state)
{
    const ReportSheet sheet = yearSheet();
    const QString file = world().filePath(QStringLiteral("year.pdf"));
    for (auto _ : state) {
        // Layout is redone inside the timed loop, so each PDF time covers paging the sheet as well
        // as writing the file.
        const ReportPages pages(sheet, reportdocument::defaultPageSize());
        auto written = reportdocument::writePdf(pages, QStringLiteral("FOOD Report"), file);
        if (!written)
            state.SkipWithError(qPrintable(written.error()));
    }
}

// One page drawn on the screen at the preview's usual width: what a page coming
// into view costs.
void BM_DrawOnePage(benchmark::State& state)
{
    const ReportPages pages(yearSheet(), reportdocument::defaultPageSize());
    // Scales page units so the full page rect is 780 pixels wide, and the image is sized by the
    // same factor.
    const qreal scale = 780.0 / pages.fullRect().width();
    QImage image((pages.fullRect().size() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    int page = 0;
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        // The translation is applied before the scale, so the offset is in image pixels and the
        // page then draws in page units.
        painter.translate(pages.paintRect().topLeft() * scale);
        painter.scale(scale, scale);
        pages.paintPage(painter, page);
        // Cycles through the pages: with N pages the iterations draw 0, 1, …, N−1 and then 0
        // again.
        page = (page + 1) % pages.pageCount();
    }
}

// Every page of the year recorded as pictures, as a preview that draws all its
// pages before it shows one would.
void BM_RecordEveryPage(benchmark::State& state)
{
    const ReportPages pages(yearSheet(), reportdocument::defaultPageSize());
    for (auto _ : state) {
        for (int page = 0; page < pages.pageCount(); ++page) {
            QPicture picture;
            QPainter painter(&picture);
            // 96 / unitsPerInch converts page units to pixels at 96 per inch.
            painter.scale(96.0 / ReportPages::unitsPerInch, 96.0 / ReportPages::unitsPerInch);
            pages.paintPage(painter, page);
        }
    }
    state.counters["pages"] = pages.pageCount();
}

// RunReport up to a shown preview with the pages in view drawn.
void BM_RunReportToShownPreview(benchmark::State& state)
{
    AppContext& context = world().context();
    int drawn = 0;
    for (auto _ : state) {
        reports::RunReport(context, ReportKind::Food, first, last, user);
        // Runs the deferred deletions and pending events left by RunReport before the preview is
        // looked up.
        World::settle();
        auto* preview = context.forms().find<ReportPreview>(ReportPreview::windowName());
        if (!preview || !preview->isVisible()) {
            state.SkipWithError("no preview shown");
            // Without a shown preview nothing further can be measured, so the loop stops once the
            // error is set.
            break;
        }
        // The pages in view are drawn before the figure is taken.
        auto* view = preview->findChild<ReportPageView*>(QStringLiteral("previewPages"));
        // repaint paints the viewport at once instead of queueing the paint, so pagesDrawn
        // reflects this run's drawing.
        view->viewport()->repaint();
        drawn = view->pagesDrawn();
    }
    state.counters["pages drawn"] = drawn;
}

} // namespace

BENCHMARK(BM_ReadRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Csv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawOnePage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordEveryPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunReportToShownPreview)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Falls back to the offscreen platform when none is set, so the widgets need no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AppStyle::install();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
