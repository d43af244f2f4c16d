// A quarry dispatch invoiced on two lines onto 10,000 stored tickets against onto 100: the whole
// list is rewritten, so the cost may grow with it, but only by what encrypting and storing the
// value takes over the commit.
#include "BenchTiming.h"
#include "InvoicedBench.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/families/industry/construction/QuarryAggregateDispatchTicket.h"

#include <QCoreApplication>

namespace {

using zuvenika::QuarryAggregateDispatchTicket;

QuarryAggregateDispatchTicket dispatchTicket(int i)
{
    QuarryAggregateDispatchTicket t;
    t.id = zuvenika::VaultCore::newUuid();
    t.tenant_id = QStringLiteral("bench-tenant");
    t.ticket_number = QStringLiteral("QRY-BAL-%1").arg(i + 1, 4, 10, QLatin1Char('0'));
    t.contractor_client_name = QStringLiteral("Contractor %1").arg(i, 6, 10, QLatin1Char('0'));
    t.weighbridge_cert_ref = QStringLiteral("WM-%1").arg(i, 6, 10, QLatin1Char('0'));
    t.invoice_doc_number = QStringLiteral("INV-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    t.created_at = QStringLiteral("2026-01-01T08:00:00.000Z");
    return t;
}

} // namespace

int zuvenika_bench_industry_invoice_create_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    using namespace zuvenika;
    using bench::InvoicedBench;
    const auto weigh = [](VaultDatabase& store, int) {
        QuarryAggregateDispatchTicket t;
        t.contractor_client_name = QStringLiteral("Thika Road Builders");
        t.weighbridge_cert_ref = QStringLiteral("WM-CAL-2026-1");
        return bench::msOf([&] { store.weighAndInvoiceQuarryDispatch(QString(), t, true, nullptr, nullptr); });
    };
    return InvoicedBench::compare({"weighAndInvoiceQuarryDispatch (two lines)", "industry_invoice_create_10000_vs_100",
                                   "quarry_aggregate_dispatches_", weigh, false, 40},
                                  InvoicedBench::seeded(kQuarryDispatchTickets, 100, &dispatchTicket),
                                  InvoicedBench::seeded(kQuarryDispatchTickets, 10000, &dispatchTicket));
}
