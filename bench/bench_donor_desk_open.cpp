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

#include "pages/pos/industry/construction/ChurchNgoDonorLedgerDesk.h"

#include "store/families/industry/construction/ConstructionVault.h"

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
    return IndustryDialogBench::openedAgainstGetter<ChurchNgoDonorLedgerEntry>(
        QStringLiteral("donor_desk_open"), kChurchNgoDonorEntries, kDonorDeskOpenEntries, &donorBenchEntry,
        &ConstructionVault::getChurchNgoDonorEntries,
        [](VaultDatabase* store, QWidget* page) { runRecordRegister(kChurchNgoDonorLedgerDesk, store, page); },
        "the desk did not open over its entries",
        "donor ledger desk opened over %d entries: %.2f ms (median; the first fill %.2f ms); "
        "getChurchNgoDonorEntries: %.3f ms\n",
        "verify_desk_card_first_fill_vs_getter");
}
