// Opening the print estimate desk of the sale screen (the card under its heading) over 10,000
// stored estimates, three in four unbilled with both their row buttons (built, first refill, the
// first screen of rows described with their buttons, shown modal and closed at once) against the
// estimates getter on the same warm list, the two in turn in every round. Rows and their buttons
// are made only as they come into view, so the desk may cost little more than reading its list.
#include "BenchTiming.h"
#include "IndustryDialogBench.h"
#include "OperationsBench.h"
#include "RegisterOpening.h"

#include "pages/pos/industry/services/PrintingPressEstimatorDesk.h"

#include "store/families/industry/services/ServicesVault.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

constexpr int kFirstFillEstimates = 10000;

// One in four printed and billed (its receipt alone); the rest awaiting their proof, with both
// their buttons.
PrintingPressJobEstimate benchEstimate(int i)
{
    PrintingPressJobEstimate e;
    e.id = QStringLiteral("estimate-%1").arg(i);
    e.estimate_number = QStringLiteral("PRT-EST-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    e.client_name = QStringLiteral("Client %1 Branding Ltd").arg(i % 400);
    e.job_title = i % 2 ? QStringLiteral("Outdoor Flex Banner") : QStringLiteral("Glossy A5 Brochures");
    e.quantity_or_sqft = 100 + i % 50;
    e.rate_per_unit_or_sqft = 180;
    if (i % 4 == 0) {
        e.proof_approved = true;
        e.status = QStringLiteral("printed_billed");
        e.invoice_or_receipt_number = QStringLiteral("RCP-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    }
    e.created_at = QStringLiteral("2026-12-01T08:00:00Z");
    return e;
}

} // namespace

int zuvenika_bench_desk_first_fill_cards_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return IndustryDialogBench::openedAgainstGetter<PrintingPressJobEstimate>(
        QStringLiteral("desk_first_fill_cards"), kPrintingPressEstimates, kFirstFillEstimates, &benchEstimate,
        &ServicesVault::getPrintingPressEstimates,
        [](VaultDatabase* store, QWidget* page) { runRecordRegister(kPrintingPressEstimatorDesk, store, page); },
        "the desk did not open over its estimates",
        "print estimate desk opened over %d estimates: %.2f ms (median; the first %.2f ms); "
        "getPrintingPressEstimates: %.3f ms\n",
        "desk_first_fill_cards_vs_getter");
}
