// Releasing the retention of the oldest certificate still held of 10,000, its invoice saved,
// against the bare write of the same certificates' value at the same size, the two in turn: the
// rewrite of the value is what the change costs; the release must add little to it. The same on
// 100 certificates is printed for the growth.
#include "BenchTiming.h"
#include "InvoicedBench.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/construction/BuildingContractorIpcCert.h"

#include <QCoreApplication>
#include <QHash>

#include <cstdio>
#include <cstdlib>

namespace {

using zuvenika::BuildingContractorIpcCert;

BuildingContractorIpcCert heldCertificate(int i)
{
    BuildingContractorIpcCert c;
    c.id = zuvenika::VaultCore::newUuid();
    c.tenant_id = QStringLiteral("bench-tenant");
    c.ipc_number = QStringLiteral("BLD-IPC-%1").arg(i + 1, 4, 10, QLatin1Char('0'));
    c.client_employer_name = QStringLiteral("Employer %1").arg(i, 6, 10, QLatin1Char('0'));
    c.qs_certifier_name_and_reg = QStringLiteral("QS %1").arg(i, 5, 10, QLatin1Char('0'));
    c.ipc_invoice_doc = QStringLiteral("INV-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    c.created_at = QStringLiteral("2026-01-01T08:00:00.000Z");
    return c;
}

} // namespace

int zuvenika_bench_industry_release_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    using namespace zuvenika;
    using bench::InvoicedBench;
    static QHash<VaultDatabase*, int> released;
    const auto release = [](VaultDatabase& store, int n) {
        const int at = n - 1 - released[&store]++; // the oldest still held
        const QString id = store.getBuildingContractorIpcs(QString()).at(std::size_t(at)).id;
        FinancialDocument invoice;
        const double ms = bench::msOf([&] {
            store.releaseDlpRetentionAndBill(QString(), id, QStringLiteral("DLP-CERT-2026"), &invoice, nullptr);
        });
        if (invoice.id.isEmpty()) { // a release that saved no invoice times something else
            std::fprintf(stderr, "the release of %s saved no invoice\n", qPrintable(id));
            std::exit(1);
        }
        return ms;
    };
    return InvoicedBench::compare({"releaseDlpRetentionAndBill (oldest held certificate, invoice saved)",
                                   "industry_release_vs_bare_write", "building_contractor_ipcs_", release, true, 1.5},
                                  InvoicedBench::seeded(kBuildingContractorIpcs, 100, &heldCertificate),
                                  InvoicedBench::seeded(kBuildingContractorIpcs, 10000, &heldCertificate));
}
