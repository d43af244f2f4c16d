// A pledge forfeited with a serial when the tenant holds 10,000 serial units against 100: the
// serial is checked against every unit the tenant holds before it is registered.
#include "BenchStore.h"
#include "BenchTiming.h"
#include "OperationsBench.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/families/industry/warehouse/CollateralPledgeTicket.h"
#include "store/families/industry/warehouse/WarehouseVault.h"
#include "store/items/InventoryItem.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

// Returns a store holding one serial-tracked item with n registered units, or null as soon as a
// step fails. The store name carries n, so the two sizes open as "pledge_100" and "pledge_10000"
// and do not share a name.
BenchStore storeWithSerials(int n)
{
    auto store = OperationsBench::freshStore(QStringLiteral("pledge_%1").arg(n));
    if (!store)
        return nullptr;
    InventoryItem phone;
    phone.id = VaultCore::newUuid();
    phone.tenant_id = store->currentTenantId();
    phone.name = QStringLiteral("Handset");
    phone.track_serials = true;
    if (!store->upsertInventoryItem(phone, false))
        return nullptr;
    QList<QString> serials;
    for (int i = 0; i < n; ++i)
        serials << QStringLiteral("IMEI-HELD-%1").arg(i);
    // The returned count must equal n. A partly accepted batch yields null, so a printed time
    // never stands for fewer units than its label says.
    if (store->registerSerialUnits(QString(), phone.id, QString(), serials, 12, false) != n)
        return nullptr;
    return store;
}

// Issues a ticket (not timed) and times its forfeit with a serial of its own.
double forfeitOnce(VaultDatabase& store, int round)
{
    CollateralPledgeTicket p;
    p.pledgor_name = QStringLiteral("Otieno Ouma");
    p.collateral_description = QStringLiteral("Samsung A54 Phone");
    // The round number keeps the serials of one store distinct, and the prefix differs from the
    // held "IMEI-HELD-" serials, so the pledged serial matches none of them.
    p.serial_or_hallmark = QStringLiteral("IMEI-PLEDGED-%1").arg(round);
    p.principal_disbursed = 8000;
    QString error;
    // p.id is not assigned here; the forfeit below uses the id that this call leaves in p, so the
    // ticket must be issued first.
    if (!faceOf<WarehouseVault>(store).issueCollateralPledgeTicket(QString(), p, QStringLiteral("Cash"), nullptr,
                                                                   &error)) {
        std::printf("the ticket was refused: %s\n", qPrintable(error));
        return 0;
    }
    return msOf([&] {
        if (!faceOf<WarehouseVault>(store).redeemOrForfeitPledgeTicket(QString(), p.id, QStringLiteral("forfeit"),
                                                                       QString(), nullptr, &error))
            std::printf("the forfeit was refused: %s\n", qPrintable(error));
    });
}

} // namespace

int zuvenika_bench_pledge_forfeit_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    auto small = storeWithSerials(100);
    auto large = storeWithSerials(10000);
    if (!small || !large) {
        std::printf("the serial units could not be written\n");
        return 1;
    }
    std::vector<double> onSmall, onLarge;
    // The stores alternate within each round, so a slow spell of the machine falls on both
    // medians.
    for (int round = 0; round < 15; ++round) {
        onSmall.push_back(forfeitOnce(*small, round));
        onLarge.push_back(forfeitOnce(*large, round));
    }
    const double smallMs = medianOf(onSmall), largeMs = medianOf(onLarge);
    std::printf("redeemOrForfeitPledgeTicket (forfeit with a serial): %.3f ms with 100 serial units; %.3f ms with "
                "10,000\n",
                smallMs, largeMs);
    // There are 100 times as many units, so purely linear growth gives about 100 and the target
    // leaves half as much again, while quadratic growth would give about 10,000.
    std::printf("ratio pledge_forfeit_10000_serials_vs_100 = %.2f (target <= 150)\n", largeMs / smallMs);
    return 0;
}
