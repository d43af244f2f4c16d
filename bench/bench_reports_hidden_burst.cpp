// A sale's change signals reaching the report centre while it is hidden: ten store changes in one
// turn over a one-year sales journal of 100,000 documents, then the page shown, against one build
// of that journal, in one run. The hidden page only notes that it is out of date and rebuilds
// once when shown, so the burst costs about one build.
#include "BenchData.h"
#include "BenchDocuments.h"
#include "BenchStore.h"
#include "BenchTiming.h"
#include "KeptStore.h"

#include "pages/reports/ReportsPage.h"
#include "services/reports/ReportFilterParams.h"
#include "services/reports/TypesetReportEngine.h"
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "store/settings/TenantConfig.h"
#include "store/settings/UserProfile.h"

#include <QApplication>
#include <QDateEdit>

#include <cstdio>
#include <memory>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

const QString kJournalTenant = QStringLiteral("tenant-journal-bench");
constexpr int kJournalDocuments = 100000;
// These two dates bound both the documents written and the range asked of the report.
// fillJournalYear and main must keep using the same pair, or the final row count no longer equals
// kJournalDocuments.
const QDate kJournalFrom(2025, 1, 1);
const QDate kJournalTo(2025, 12, 31);

bool fillJournalYear(VaultDatabase& db, QString* error)
{
    // The step is whole seconds: (31,536,000 - 43,200) / 100,000 gives 314. Counted from 06:00 UTC
    // on 1 January, the last document (i = 99,999) falls on 30 December at about 16:08, so the
    // series stays inside the year with more than a day to spare.
    const QDateTime start(kJournalFrom, QTime(6, 0), Qt::UTC);
    // Spread over the year: one document about every 5 minutes 15 seconds.
    const qint64 step = (365LL * 24 * 3600 - 12 * 3600) / kJournalDocuments;
    return db.runAsOneOperation(
        QString(),
        [&] {
            for (int i = 0; i < kJournalDocuments; ++i) {
                const FinancialDocument d = benchOneLineSale(kJournalTenant, QStringLiteral("journal-doc-"),
                                                             QStringLiteral("journal-item-"), 4000, i,
                                                             start.addSecs(step * i));
                // The first save that fails ends the loop and makes the operation's body return
                // false, with the reason left in error.
                if (!db.saveDocument(d, false, error))
                    return false;
            }
            return true;
        },
        error);
}

BenchStore openJournalYear(QString* error)
{
    return KeptStore::open(QStringLiteral("reports-journal-100000-v2"), QStringLiteral("shop"),
                           [](VaultDatabase& db, QString* why) {
                               // Tenant and owner are saved before the documents, and the && chain
                               // stops at the first step that fails.
                               TenantConfig config;
                               config.id = kJournalTenant;
                               config.name = QStringLiteral("Journal Bench Traders");
                               UserProfile owner;
                               owner.name = QStringLiteral("Amina Wanjiru");
                               std::printf("making the shop: %d documents over 2025\n", kJournalDocuments);
                               std::fflush(stdout);
                               return db.saveTenantConfig(config) && db.saveUserProfile(owner)
                                   && fillJournalYear(db, why);
                           },
                           error);
}

} // namespace

int zuvenika_bench_reports_hidden_burst_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QString error;
    auto db = openJournalYear(&error);
    // The null check has to stay first, since signInOwner dereferences db.
    if (!db || !BenchData::signInOwner(*db, kJournalTenant, QStringLiteral("Journal Bench Traders"),
                                       QStringLiteral("Amina Wanjiru"))) {
        std::printf("the shop could not be made: %s\n", qPrintable(error));
        return 1;
    }

    // The direct build uses the same kind and dates that the page is given below. The page counts
    // compared at the end are comparable only while the two agree.
    ReportFilterParams journal;
    journal.kind = ReportKind::SalesTaxJournal;
    journal.fromDate = kJournalFrom;
    journal.toDate = kJournalTo;

    // The page on the year's journal, shown once and then hidden, as when the cashier goes back
    // to the till.
    ReportsPage page(db.get(), nullptr);
    page.resize(1366, 768);
    page.selectReport(ReportKind::SalesTaxJournal);
    page.findChild<QDateEdit*>(QStringLiteral("ReportToDate"))->setDate(kJournalTo);
    page.findChild<QDateEdit*>(QStringLiteral("ReportFromDate"))->setDate(kJournalFrom);
    page.show();
    QApplication::processEvents();
    page.hide();
    QApplication::processEvents();

    // Kept outside the lambda so that the last report built can be checked after the rounds.
    TypesetDocument built;
    std::vector<double> buildMs, burstMs;
    int burstBuilds = 0;
    const auto timeBuild = [&] {
        buildMs.push_back(msOf([&] { built = TypesetReportEngine::buildReport(db.get(), journal); }));
    };
    // The signals' queued work runs while the page is still hidden, and the show follows, all
    // inside the timed part. Hiding again is left out of the time and restores the state the next
    // burst starts from.
    const auto timeBurst = [&] {
        const int before = page.buildCount();
        burstMs.push_back(msOf([&] {
            for (int i = 0; i < 10; ++i)
                emit db->dataChanged();
            QApplication::processEvents();
            page.show();
            QApplication::processEvents();
        }));
        // Overwritten by each burst, so the summary prints the rebuild count of the last round,
        // not a sum over three.
        burstBuilds = page.buildCount() - before;
        page.hide();
        QApplication::processEvents();
    };
    // Timed in turn, which goes first changing from round to round.
    for (int round = 0; round < 3; ++round) {
        if (round % 2 == 0) {
            timeBuild();
            timeBurst();
        } else {
            timeBurst();
            timeBuild();
        }
    }
    // The table carries one row beyond the documents, so 100,001 rows count as 100,000. A report
    // with no table gives 0 and fails the check below.
    const qsizetype rows = built.tables.isEmpty() ? 0 : built.tables.first().rows.size() - 1;
    // The page was last rebuilt through a burst, so an equal page count ties what it shows to the
    // direct build. On a mismatch the run ends before any ratio is printed.
    if (rows != kJournalDocuments || page.currentDocument().pageCount != built.pageCount) {
        std::printf("wrong journal: %lld rows of %d documents, the page shows %d pages of %d\n",
                    static_cast<long long>(rows), kJournalDocuments, page.currentDocument().pageCount,
                    built.pageCount);
        return 1;
    }
    for (size_t i = 0; i < buildMs.size(); ++i)
        std::printf("  round %zu: buildReport %.0f ms, hidden burst and show %.0f ms\n", i + 1, buildMs[i],
                    burstMs[i]);
    const double b = medianOf(buildMs);
    const double h = medianOf(burstMs);
    std::printf("journal of 2025 (%lld documents, %d pages): %.0f ms; ten changes while hidden, then shown: %.0f ms "
                "(%d rebuild%s; median of 3)\n",
                static_cast<long long>(rows), built.pageCount, b, h, burstBuilds, burstBuilds == 1 ? "" : "s");
    // Ten rebuilds instead of one would push this towards 10; a burst of 1,200 ms against a build
    // of 1,000 ms gives 1.20.
    std::printf("ratio reports_hidden_burst_vs_build = %.2f (target <= 1.5)\n", h / b);
    return 0;
}
