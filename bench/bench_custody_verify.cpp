// Verifying the oldest sealed bag of 10,000 cash-in-transit manifests, its invoice saved, against
// the bare write of the same manifests' value at the same size, the two in turn in every round:
// the rewrite of the value is what the change costs; the operation must add little to it. The
// same on 100 manifests is printed for the growth.
#include "BenchStore.h"
#include "BenchTiming.h"
#include "OperationsBench.h"
#include "VaultDatabaseTestAccess.h"

#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/transport/CashInTransitBagManifest.h"
#include "store/families/industry/transport/TransportVault.h"
#include "store/frame/FamilyList.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

using namespace zuvenika;

struct CustodyStore
{
    bench::BenchStore store;
    QStringList ids; // oldest first
    QString value;   // the stored manifests, for the bare write
    int verified = 0;
};

CustodyStore custodyStore(int n)
{
    CustodyStore s;
    s.store = bench::OperationsBench::freshStore(QStringLiteral("cit_bags_%1").arg(n));
    if (!s.store)
        return s;
    VaultDatabaseTestAccess::writeTransaction(*s.store, [&] {
        FamilyList<CashInTransitBagManifest> bags(*s.store, kCitBagManifests, QString());
        for (int i = 0; i < n; ++i) {
            CashInTransitBagManifest b;
            b.id = VaultCore::newUuid();
            b.tenant_id = QStringLiteral("bench-tenant");
            b.manifest_number = QStringLiteral("CIT-BAG-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
            b.client_branch_name = QStringLiteral("Client Branch %1 Westlands").arg(i, 6, 10, QLatin1Char('0'));
            b.tamper_seal_serial = QStringLiteral("SEAL-KE-%1").arg(i, 8, 10, QLatin1Char('0'));
            b.created_at = QStringLiteral("2026-01-01T08:00:00.000Z");
            bags.insertFront(b); // the first made ends up last: the oldest
            s.ids << b.id;
        }
        return bags.save(*s.store);
    });
    s.value = s.store->getSecret(QStringLiteral("cit_bag_manifests_bench-tenant"));
    faceOf<TransportVault>(*s.store).getCashInTransitBagManifests(QString());
    return s;
}

double verifyOldestBag(CustodyStore& s)
{
    const QString id = s.ids.at(s.verified++);
    return bench::msOf([&] {
        faceOf<TransportVault>(*s.store).verifyDualCustodyVaultBagAndBill(
            QString(), id, QStringLiteral("Chief Vault Officer"), 2500000, false, nullptr, nullptr);
    });
}

double bareWriteOfBags(CustodyStore& s)
{
    return bench::msOf([&] { s.store->setSecret(QStringLiteral("bench_copy_of_bags"), s.value); });
}

} // namespace

int zuvenika_bench_custody_verify_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    CustodyStore small = custodyStore(100), large = custodyStore(10000);
    if (!small.store || !large.store)
        return 1;
    std::vector<double> opSmall, opLarge, bareSmall, bareLarge;
    for (int round = 0; round < 25; ++round) {
        opSmall.push_back(verifyOldestBag(small));
        opLarge.push_back(verifyOldestBag(large));
        bareSmall.push_back(bareWriteOfBags(small));
        bareLarge.push_back(bareWriteOfBags(large));
    }
    const double os = bench::medianOf(opSmall), ol = bench::medianOf(opLarge);
    const double bs = bench::medianOf(bareSmall), bl = bench::medianOf(bareLarge);
    const qsizetype billed =
        large.store->getDocuments(QStringLiteral("bench-tenant"), QStringLiteral("invoice")).size();
    std::printf("verifyDualCustodyVaultBagAndBill (oldest sealed bag, invoice saved): %.3f ms on 100 manifests; "
                "%.3f ms on 10,000 (10,000 vs 100: %.2f); %lld invoices on 10,000\n",
                os, ol, ol / os, static_cast<long long>(billed));
    std::printf("bare setSecret of the value: %.3f ms for 100 manifests; %.3f ms for 10,000 (10,000 vs 100: %.2f)\n",
                bs, bl, bl / bs);
    std::printf("on 100 manifests against the bare write: %.2f\n", os / bs);
    std::printf("ratio custody_verify_vs_bare_write = %.2f (target <= 1.5)\n", ol / bl);
    return 0;
}
