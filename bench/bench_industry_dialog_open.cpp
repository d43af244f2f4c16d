// Opening the quarry-blast register of the documents page over 10,000 stored blasts (built, first
// refill, the first screen of rows described, shown modal and closed at once) against the blasts
// getter on the same warm list, the two in turn in every round. The register may cost little more
// than reading what it lists.
#include "BenchTiming.h"
#include "IndustryDialogBench.h"
#include "OperationsBench.h"
#include "RegisterOpening.h"

#include "pages/documents/industry/construction/QuarryBlastRegister.h"
#include "store/VaultFaces.h"
#include "store/families/industry/construction/ConstructionVault.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

constexpr int kDialogOpenBlasts = 10000;

// Everything follows from i, so each run stores the same list. Ids, job numbers and invoice
// numbers are distinct, while operators repeat after 40 and permits after 900. The width in arg is
// a minimum: i = 0 gives MNR-BLS-0001 and i = 9999 gives MNR-BLS-10000.
QuarryBlastingOperationJob benchBlast(int i)
{
    QuarryBlastingOperationJob r;
    r.id = QStringLiteral("blast-%1").arg(i);
    r.blast_job_number = QStringLiteral("MNR-BLS-%1").arg(i + 1, 4, 10, QLatin1Char('0'));
    r.quarry_or_mine_operator = QStringLiteral("Athi River Aggregates %1").arg(i % 40);
    // Dividing by 10.0 keeps the fraction: the values run from 4.0 to 11.9, and i = 85 gives 4.5.
    r.peak_vibration_mm_per_sec = 4 + (i % 80) / 10.0;
    r.licensed_blaster_permit_ref = QStringLiteral("MIN-EXP-BLST-2026-%1").arg(i % 900);
    r.invoice_doc_number = QStringLiteral("INV-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    r.created_at = QStringLiteral("2026-12-01T08:00:00Z");
    return r;
}

} // namespace

int zuvenika_bench_industry_dialog_open_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    auto store = OperationsBench::freshStore(QStringLiteral("industry_dialog_open"));
    // The order matters: the store is tested before it is dereferenced, and filled before it is
    // counted. Reading the list back also means it has been read once before the timing starts.
    if (!store
        || !IndustryDialogBench::seed<QuarryBlastingOperationJob>(*store, kQuarryBlastingOperationJobs, QString(),
                                                                  kDialogOpenBlasts, &benchBlast)
        || faceOf<ConstructionVault>(*store).getQuarryBlastingOperationJobs(QString()).size()
            != std::size_t(kDialogOpenBlasts)) {
        std::printf("setup failed\n");
        return 1;
    }
    QWidget page;
    page.resize(1360, 800);
    int shown = 0;
    const auto open = [&] { runRecordRegister(kQuarryBlastRegister, store.get(), &page); };
    // The first opening is timed apart and kept out of the median, as it can carry set-up that
    // later ones do not repeat.
    const double first = RegisterOpening::openUs(page, open, &shown) / 1000.0;
    std::size_t seen = 0;
    std::vector<double> registerUs, getterUs;
    for (int round = 0; round < 11; ++round) {
        registerUs.push_back(RegisterOpening::openUs(page, open, &shown));
        // Adding up the sizes gives the getter's result a use, and the sum is printed at the end.
        getterUs.push_back(medianUsPerCall(
            1, 1, [&] { seen += faceOf<ConstructionVault>(*store).getQuarryBlastingOperationJobs(QString()).size(); }));
    }
    // Twelve is the first opening plus the 11 rounds, so a change to the round count must change
    // it here and in the message. Without this check, openings that showed nothing could pass as
    // fast ones.
    if (shown != 12) {
        std::printf("the register did not open (%d of 12)\n", shown);
        return 1;
    }
    const double r = medianOf(registerUs) / 1000.0, g = medianOf(getterUs) / 1000.0;
    std::printf("quarry-blast register opened over %d blasts: %.2f ms (median; the first %.2f ms); "
                "getQuarryBlastingOperationJobs: %.3f ms (%zu read)\n",
                kDialogOpenBlasts, r, first, g, seen);
    // Both medians are in milliseconds, so the unit drops out: 1.5 ms against 0.6 ms gives 2.50,
    // within the target.
    std::printf("ratio industry_dialog_open_vs_getter = %.2f (target <= 3)\n", r / g);
    return 0;
}
