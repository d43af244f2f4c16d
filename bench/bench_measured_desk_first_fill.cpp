// Opening the sale screen's fibre link desk over 10,000 stored jobs (built, first refill, the first
// screen of rows described, each with its loss marked by the family's gate query, shown modal and
// closed at once) against the jobs getter on the same warm list, the two in turn in every round.
// Rows are described only as they come into view and the gate query reads the record alone, so
// the desk may cost little more than reading its list.
#include "BenchTiming.h"
#include "IndustryDialogBench.h"
#include "PosBench.h"

#include "pages/pos/PosPage.h"
#include "pages/pos/industry/services/FiberOpticOspDesk.h"

#include <QApplication>

#include <cstdio>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

constexpr int kMeasuredFirstFillJobs = 10000;

// Losses either side of the 0.35 dB/km bound, one in nine without its handover reference, so rows
// of both marks come into view.
FiberOpticOspLinkJob measuredFillJob(int i)
{
    FiberOpticOspLinkJob r;
    r.id = QStringLiteral("fibre-%1").arg(i);
    r.fiber_job_number = QStringLiteral("FBR-OSP-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    r.telco_or_isp_client = QStringLiteral("Metro Fibre Carrier %1").arg(i % 300);
    r.trenched_meters = 40 + (i % 97) * 25;
    r.otdr_attenuation_db_per_km = 0.05 + (i % 40) / 100.0;
    r.cak_row_handover_ref = i % 9 ? QStringLiteral("CAK-OSP-OTDR-2026-%1").arg(i % 800) : QString();
    r.receipt_doc_number = QStringLiteral("RCP-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    r.created_at = QStringLiteral("2026-12-01T08:00:00Z");
    return r;
}

} // namespace

int zuvenika_bench_measured_desk_first_fill_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    PosBench shop(QStringLiteral("measured_desk_first_fill"), 10);
    if (!shop.ready()
        || !IndustryDialogBench::seed<FiberOpticOspLinkJob>(shop.store(), kFiberOpticOspLinkJobs, QString(),
                                                            kMeasuredFirstFillJobs, &measuredFillJob)
        || shop.store().getFiberOpticOspLinkJobs(QString()).size() != std::size_t(kMeasuredFirstFillJobs)) {
        std::printf("setup failed\n");
        return 1;
    }
    IndustryDialogBench::Refills opened;
    if (!IndustryDialogBench::openings(
            shop.page(), [&] { shop.page().openFiberOpticOspDialog(); },
            [&] { return shop.store().getFiberOpticOspLinkJobs(QString()).size(); }, kMeasuredFirstFillJobs, opened)) {
        std::printf("the desk did not open over its jobs\n");
        return 1;
    }
    const double d = medianOf(opened.us) / 1000.0, g = medianOf(opened.getterUs) / 1000.0;
    std::printf("fibre link desk opened over %d jobs: %.2f ms (median; the first %.2f ms); "
                "getFiberOpticOspLinkJobs: %.3f ms\n",
                kMeasuredFirstFillJobs, d, opened.firstMs, g);
    std::printf("ratio measured_desk_first_fill_vs_getter = %.2f (target <= 3)\n", d / g);
    return 0;
}
