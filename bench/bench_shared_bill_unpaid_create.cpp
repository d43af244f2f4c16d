// Invoicing a borehole project, unpaid, onto 10,000 stored projects against onto 100: one commit
// with the invoice and the list rewritten whole, so the cost may grow with the list by what
// encrypting and storing it takes, and by nothing per record beyond that (no policy read per
// record, no second parse of the array).
#include "BenchTiming.h"
#include "OperationsBench.h"
#include "VaultDatabaseTestAccess.h"

#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/QuantityRateAndFeeJobs.h"
#include "store/frame/FamilyList.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

using namespace zuvenika;

// A handed-over project as the dialog leaves it, about 420 bytes of JSON.
BoreholeDrillingProject handedOverProject(int i, const QString& tenant)
{
    BoreholeDrillingProject p;
    p.id = VaultDatabase::newUuid();
    p.tenant_id = tenant;
    p.borehole_project_number = QStringLiteral("WTR-DRL-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    p.estate_or_farm_client = QStringLiteral("Estate %1").arg(i, 6, 10, QLatin1Char('0'));
    p.casing_and_yield_spec = QStringLiteral("180m PVC Casing");
    p.wra_permit_and_yield_log_verified = true;
    p.wra_permit_number = QStringLiteral("WRA-%1").arg(i % 10000, 4, 10, QLatin1Char('0'));
    p.invoice_doc_number = QStringLiteral("INV-%1").arg(i, 6, 10, QLatin1Char('0'));
    p.created_at = QStringLiteral("2026-01-01T08:00:00.000Z");
    return p;
}

// A store with n projects seeded in one go through the frame's writer, its cache warm.
std::unique_ptr<VaultDatabase> storeWithProjects(int n)
{
    auto store = bench::OperationsBench::freshStore(QStringLiteral("borehole_%1").arg(n));
    if (!store)
        return nullptr;
    const QString tenant = store->currentTenantId();
    const bool written = VaultDatabaseTestAccess::writeTransaction(*store, [&] {
        FamilyList<BoreholeDrillingProject> list(*store, kBoreholeDrillingProjects, QString());
        for (int i = 0; i < n; ++i)
            list.insertFront(handedOverProject(i, tenant));
        return list.save(*store);
    });
    if (!written || store->getBoreholeDrillingProjects(QString()).size() != std::size_t(n))
        return nullptr;
    return store;
}

// A new project, permit verified, invoiced onto the stored ones.
double invoiceOnce(VaultDatabase& store)
{
    BoreholeDrillingProject p;
    p.estate_or_farm_client = QStringLiteral("Naivasha Flower Estate");
    p.wra_permit_and_yield_log_verified = true;
    p.wra_permit_number = QStringLiteral("WRA-DRL-NKR-2026-512");
    FinancialDocument invoice;
    QString error;
    return bench::msOf([&] {
        if (!store.verifyWraAndInvoiceBorehole(QString(), p, true, &invoice, &error))
            std::printf("the project was refused: %s\n", qPrintable(error));
    });
}

} // namespace

int zuvenika_bench_shared_bill_unpaid_create_main(int argc, char** argv)
{
    using namespace zuvenika::bench;
    QCoreApplication app(argc, argv);
    auto small = storeWithProjects(100), large = storeWithProjects(10000);
    if (!small || !large) {
        std::printf("the projects could not be written\n");
        return 1;
    }
    std::printf("a stored project: %lld bytes of JSON\n",
                static_cast<long long>(QJsonDocument(zuvenika::BoreholeDrillingProject::toJson(
                                                         handedOverProject(0, small->currentTenantId())))
                                           .toJson(QJsonDocument::Compact)
                                           .size()));
    // The two in turn in every round, so that both meet the same load of the machine.
    std::vector<double> onSmall, onLarge;
    for (int round = 0; round < 25; ++round) {
        onSmall.push_back(invoiceOnce(*small));
        onLarge.push_back(invoiceOnce(*large));
    }
    const double smallMs = medianOf(onSmall), largeMs = medianOf(onLarge);
    std::printf("verifyWraAndInvoiceBorehole: %.3f ms onto 100 projects; %.3f ms onto 10,000\n", smallMs, largeMs);
    std::printf("ratio shared_bill_unpaid_create_10000_vs_100 = %.2f (target <= 40)\n", largeMs / smallMs);
    return 0;
}
