// Opening the bridge span register of the documents page over 10,000 stored spans (built, first
// refill, the first screen of rows described with their marks, shown modal and closed at once)
// against the spans getter on the same warm list, the two in turn in every round. A mark asks the
// family's gate of the record in hand, never the store, so the opening costs about a screen of rows.
#include "BenchTiming.h"
#include "IndustryDialogBench.h"
#include "OperationsBench.h"

#include "pages/documents/industry/construction/BridgeSpanRegister.h"

#include "store/families/industry/construction/ConstructionVault.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

constexpr int kBridgeSpanJobs = 10000;

// Most signed and invoiced; one in seven unsigned, one in eleven without its engineer's reference
// and one in thirteen without its invoice number, so every mark is reckoned both ways.
BridgePostTensionSpanJob benchBridgeSpan(int i)
{
    BridgePostTensionSpanJob r;
    r.id = QStringLiteral("span-%1").arg(i);
    r.bridge_span_job_number = QStringLiteral("TNL-BRG-%1").arg(i + 1, 4, 10, QLatin1Char('0'));
    r.highway_authority_or_epc_client = QStringLiteral("Expressway EPC JV %1").arg(i % 40);
    r.spans_stressed_count = 1 + i % 12;
    r.load_deflection_and_kenha_signed = i % 7 != 0;
    if (i % 11 != 0)
        r.kenha_resident_engineer_ref = QStringLiteral("KENHA-BRG-LDT-2026-%1").arg(i % 900);
    if (i % 13 != 0)
        r.invoice_doc_number = QStringLiteral("INV-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    r.created_at = QStringLiteral("2026-12-01T08:00:00Z");
    return r;
}

} // namespace

int zuvenika_bench_certify_register_first_fill_vs_getter_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return IndustryDialogBench::openedAgainstGetter<BridgePostTensionSpanJob>(
        QStringLiteral("certify_register_first_fill"), kBridgePostTensionJobs, kBridgeSpanJobs, &benchBridgeSpan,
        &ConstructionVault::getBridgePostTensionJobs,
        [](VaultDatabase* store, QWidget* page) { runRecordRegister(kBridgeSpanRegister, store, page); },
        "the register did not open each round",
        "bridge span register opened over %d spans: %.2f ms (median; the first %.2f ms); "
        "getBridgePostTensionJobs: %.3f ms\n",
        "certify_register_first_fill_vs_getter");
}
