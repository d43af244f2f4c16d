// Opening the sale screen's donor ledger card (its guide banner, the card with its live balance
// line) over 10,000 stored entries (built, first refill, the first screen of rows described, shown
// modal and closed at once) against the entries getter on the same warm list, the two in turn in
// every round. Rows are described only as they show, so the desk may cost little more than reading
// what it lists.
#include "BenchTiming.h"
#include "IndustryDialogBench.h"
#include "OperationsBench.h"
#include "RegisterOpening.h"
#include "TowPhysioDonorBench.h"

#include "pages/pos/industry/TowPhysioDonorDesks.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

constexpr int kDonorDeskOpenEntries = 10000;

} // namespace

int zuvenika_bench_donor_desk_open_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    auto store = OperationsBench::freshStore(QStringLiteral("donor_desk_open"));
    if (!store
        || !IndustryDialogBench::seed<ChurchNgoDonorLedgerEntry>(*store, kChurchNgoDonorEntries, QString(),
                                                                 kDonorDeskOpenEntries, &donorBenchEntry)
        || store->getChurchNgoDonorEntries(QString()).size() != std::size_t(kDonorDeskOpenEntries)) {
        std::printf("setup failed\n");
        return 1;
    }
    QWidget page;
    page.resize(1360, 800);
    int shown = 0;
    const auto open = [&] { runRecordRegister(kChurchNgoDonorLedgerDesk, store.get(), &page); };
    const double first = RegisterOpening::openUs(page, open, &shown) / 1000.0;
    std::size_t seen = 0;
    std::vector<double> deskUs, getterUs;
    for (int round = 0; round < 11; ++round) {
        deskUs.push_back(RegisterOpening::openUs(page, open, &shown));
        getterUs.push_back(medianUsPerCall(1, 1, [&] { seen += store->getChurchNgoDonorEntries(QString()).size(); }));
    }
    if (shown != 12 || seen != 11 * std::size_t(kDonorDeskOpenEntries)) {
        std::printf("the desk did not open over its entries (%d of 12)\n", shown);
        return 1;
    }
    const double d = medianOf(deskUs) / 1000.0, g = medianOf(getterUs) / 1000.0;
    std::printf("donor ledger desk opened over %d entries: %.2f ms (median; the first fill %.2f ms); "
                "getChurchNgoDonorEntries: %.3f ms\n",
                kDonorDeskOpenEntries, d, first, g);
    std::printf("ratio verify_desk_card_first_fill_vs_getter = %.2f (target <= 3)\n", d / g);
    return 0;
}
