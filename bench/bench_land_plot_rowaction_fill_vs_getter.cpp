// Opening the land plot register over 10,000 plots still paying, each row with its transfer button
// and its paid share and balance reckoned in the cell (built, first refill, the first screen of rows
// described with their buttons, shown modal and closed at once) against the sales getter on the same
// warm list, the two in turn in every round. Rows, cells and buttons are made only as they come into
// view, over the store's shared records, so the register may cost little more than reading its list.
#include "BenchTiming.h"
#include "IndustryDialogBench.h"
#include "OperationsBench.h"
#include "RegisterOpening.h"

#include "pages/documents/industry/construction/LandPlotsRegister.h"

#include "store/families/industry/construction/ConstructionVault.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

constexpr int kLandPlotBenchSales = 10000;

LandSubdivisionPlotSale benchPlot(int i)
{
    LandSubdivisionPlotSale s;
    s.id = QStringLiteral("plot-%1").arg(i);
    s.plot_sale_number = QStringLiteral("LND-PLT-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    s.buyer_full_name_and_id = QStringLiteral("Buyer %1 ID %2").arg(i % 900).arg(20000000 + i);
    s.project_and_plot_beacon_ref = QStringLiteral("Konza Phase %1 \u00B7 Plot %2 (50x100ft)").arg(i % 4 + 1).arg(i);
    s.agreed_plot_price = 850000 + i % 10 * 25000;
    s.amount_paid_to_date = 350000 + i % 7 * 10000;
    s.last_receipt_doc = QStringLiteral("RCP-%1").arg(i + 1);
    s.created_at = QStringLiteral("2026-12-29T08:00:00Z");
    return s;
}

} // namespace

int zuvenika_bench_land_plot_rowaction_fill_vs_getter_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return IndustryDialogBench::openedAgainstGetter<LandSubdivisionPlotSale>(
        QStringLiteral("land_plot_rowaction_fill_vs_getter"), kLandPlotSales, kLandPlotBenchSales, &benchPlot,
        &ConstructionVault::getLandPlotSales,
        [](VaultDatabase* store, QWidget* page) { runRecordRegister(kLandPlotsRegister, store, page); },
        "the register did not open over its plots",
        "land plot register opened over %d plots still paying: %.2f ms (median; the first %.2f ms); "
        "getLandPlotSales: %.3f ms\n",
        "land_plot_rowaction_fill_vs_getter");
}
