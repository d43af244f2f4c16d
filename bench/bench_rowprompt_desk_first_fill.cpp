// Opening the clearing desk over 10,000 container files at port, each row with its one "Clear &
// Invoice" button (built, first refill, the first screen of rows described with their buttons,
// shown modal and closed at once) against the files getter on the same warm list, the two in turn
// in every round. Rows and their buttons are made only as they come into view, over the store's
// shared records, so the desk may cost little more than reading its list.
#include "IndustryDialogBench.h"

#include "pages/documents/industry/health/ClearingJobsDesk.h"

#include "store/families/industry/health/HealthVault.h"

#include <QApplication>
#include <QWidget>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

constexpr int kClearingBenchFiles = 10000;

ClearingForwardingDemurrageJob benchClearingFile(int i)
{
    ClearingForwardingDemurrageJob j;
    j.id = QStringLiteral("cnf-%1").arg(i);
    j.job_file_number = QStringLiteral("CNF-JOB-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    j.importer_client_name = QStringLiteral("Importer %1 Ltd").arg(i % 700);
    j.bill_of_lading_number = QStringLiteral("BL-MAEU-%1").arg(8000 + i);
    j.container_number = QStringLiteral("MSKU%1").arg(9000000 + i);
    j.free_port_days_allowed = 7 + i % 14;
    j.actual_port_dwell_days = j.free_port_days_allowed;
    j.recoverable_port_disbursements = 145000 + i % 10 * 1000;
    j.agency_clearing_fee = 35000;
    j.created_at = QStringLiteral("2026-12-29T08:00:00Z");
    return j;
}

} // namespace

int zuvenika_bench_rowprompt_desk_first_fill_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return IndustryDialogBench::openedAgainstGetter<ClearingForwardingDemurrageJob>(
        QStringLiteral("rowprompt_desk_first_fill"), kClearingForwardingJobs, kClearingBenchFiles, &benchClearingFile,
        &HealthVault::getClearingForwardingJobs,
        [](VaultDatabase* store, QWidget* page) { runRecordRegister(kClearingJobsDesk, store, page); },
        "the clearing desk did not open over its files",
        "clearing desk opened over %d files at port, a row button each: %.2f ms (median; the first %.2f ms); "
        "getClearingForwardingJobs: %.3f ms\n",
        "rowprompt_desk_first_fill_vs_getter");
}
