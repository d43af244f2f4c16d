// Settling a lodge folio (a receipt of three lines) onto 10,000 stored folios against onto 100:
// one commit with the receipt and the list rewritten whole, so the cost may grow with the list by
// what encrypting and storing it takes, while the lines add only a constant.
#include "BenchStore.h"
#include "BenchTiming.h"
#include "OperationsBench.h"
#include "VaultDatabaseTestAccess.h"
#include "store/VaultFaces.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/SafariLodgeGuestFolio.h"

#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "store/frame/FamilyList.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <cstdio>
#include <memory>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

// A settled folio of about 450 bytes of JSON, as the desk leaves one.
SafariLodgeGuestFolio lodgeBenchFolio(int i)
{
    SafariLodgeGuestFolio f;
    f.id = VaultCore::newUuid();
    f.folio_number = QStringLiteral("LDG-SAF-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    f.guest_name_and_origin = QStringLiteral("Guest %1 Wanjiku · Nairobi, Kenya").arg(i, 6, 10, QLatin1Char('0'));
    f.receipt_doc_number = QStringLiteral("RCP-%1").arg(i, 6, 10, QLatin1Char('0'));
    f.created_at = QStringLiteral("2026-01-01T08:00:00.000Z");
    return f;
}

BenchStore storeWithLodgeFolios(int n)
{
    auto store = OperationsBench::freshStore(QStringLiteral("lodge_%1").arg(n));
    if (!store)
        return nullptr;
    const QString tenant = store->currentTenantId();
    const bool written = VaultDatabaseTestAccess::writeTransaction(*store, [&] {
        FamilyList<SafariLodgeGuestFolio> list(*store, kSafariLodgeFolios, QString());
        for (int i = 0; i < n; ++i) {
            SafariLodgeGuestFolio f = lodgeBenchFolio(i);
            f.tenant_id = tenant;
            list.insertFront(f);
        }
        return list.save(*store);
    });
    if (!written)
        return nullptr;
    faceOf<HospitalityVault>(*store).getSafariLodgeFolios(QString()); // the cache warm, as the desk leaves it
    return store;
}

double settleLodgeOnce(VaultDatabase& store)
{
    SafariLodgeGuestFolio f;
    f.guest_name_and_origin = QStringLiteral("Amina Hassan · Mombasa");
    FinancialDocument receipt;
    QString error;
    return msOf([&] {
        if (!store.settleSafariLodgeFolio(QString(), f, QStringLiteral("M-Pesa"), &receipt, &error))
            std::printf("the folio was refused: %s\n", qPrintable(error));
    });
}

} // namespace

int zuvenika_bench_industry_receipt_create_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::printf("a stored folio: %lld bytes of JSON\n",
                static_cast<long long>(
                    QJsonDocument(SafariLodgeGuestFolio::toJson(lodgeBenchFolio(0))).toJson(QJsonDocument::Compact).size()));
    auto small = storeWithLodgeFolios(100);
    auto large = storeWithLodgeFolios(10000);
    if (!small || !large) {
        std::printf("the folios could not be written\n");
        return 1;
    }
    // The two in turn in every round, so that both meet the same load of the machine.
    std::vector<double> onSmall, onLarge;
    for (int round = 0; round < 25; ++round) {
        onSmall.push_back(settleLodgeOnce(*small));
        onLarge.push_back(settleLodgeOnce(*large));
    }
    const double smallMs = medianOf(onSmall), largeMs = medianOf(onLarge);
    std::printf("settleSafariLodgeFolio (three lines): %.3f ms on 100 folios; %.3f ms on 10,000\n", smallMs, largeMs);
    std::printf("ratio industry_receipt_create_10000_vs_100 = %.2f (target <= 40)\n", largeMs / smallMs);
    return 0;
}
