// Billing a radiology scan (its co-pay receipt and its claim invoice) onto 10,000 stored orders
// against 100, in turn in every round: the list rewritten whole and two indexed document inserts
// beside it, with no look-up of stored orders or documents.
#include "BenchTiming.h"
#include "InvoicedBench.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/families/industry/health/DiagnosticRadiologyOrder.h"

#include "store/documents/FinancialDocument.h"
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace {

using zuvenika::DiagnosticRadiologyOrder;

// About 450 bytes of JSON each.
DiagnosticRadiologyOrder scanOrder(int i)
{
    DiagnosticRadiologyOrder o;
    o.id = zuvenika::VaultCore::newUuid();
    o.tenant_id = QStringLiteral("bench-tenant");
    o.scan_order_number = QStringLiteral("RAD-IMG-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    o.patient_and_modality = QStringLiteral("Patient %1 · CT Chest").arg(i, 6, 10, QLatin1Char('0'));
    o.copay_receipt_doc = QStringLiteral("RCP-%1").arg(i + 1, 6, 10, QLatin1Char('0'));
    o.insurer_claim_invoice_doc = QStringLiteral("INV-%1").arg(i + 1, 6, 10, QLatin1Char('0'));
    o.created_at = QStringLiteral("2026-01-01T08:00:00.000Z");
    return o;
}

} // namespace

int zuvenika_bench_split_bill_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    using namespace zuvenika;
    using bench::InvoicedBench;
    const auto bill = [](VaultDatabase& store, int) {
        DiagnosticRadiologyOrder o;
        o.patient_and_modality = QStringLiteral("Walk-in Patient · X-Ray Wrist");
        FinancialDocument receipt, claim;
        const double ms = bench::msOf(
            [&] { store.billRadiologyScanAndSplitClaim(QString(), o, QString(), &receipt, &claim, nullptr); });
        if (receipt.id.isEmpty() || claim.id.isEmpty()) { // a bill without both documents times something else
            std::fprintf(stderr, "the scan was not billed to both payers\n");
            std::exit(1);
        }
        return ms;
    };
    return InvoicedBench::compare({"billRadiologyScanAndSplitClaim (receipt and claim invoice saved)",
                                   "industry_split_bill_10000_vs_100", "diagnostic_radiology_orders_", bill, false, 40},
                                  InvoicedBench::seeded(kDiagnosticRadiologyOrders, 100, &scanOrder),
                                  InvoicedBench::seeded(kDiagnosticRadiologyOrders, 10000, &scanOrder));
}
