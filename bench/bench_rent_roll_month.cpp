// A month's rent roll over 1,000 active lease units against 10: each unit costs one invoice inside
// the run's one commit and the list is written once at the end, so the run grows with the units;
// writing the list once per unit would grow with their square. Each round bills the next month, so
// every unit is due in every run.
#include "BenchStore.h"
#include "BenchTiming.h"
#include "OperationsBench.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/PropertyLeaseUnitRecord.h"
#include <QCoreApplication>
#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>
#include <memory>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

BenchStore storeWithLeases(int n)
{
    auto store = OperationsBench::freshStore(QStringLiteral("rent_roll_%1").arg(n));
    if (!store)
        return nullptr;
    const QString tenant = store->currentTenantId();
    QJsonArray units;
    for (int i = 0; i < n; ++i) {
        PropertyLeaseUnitRecord u;
        u.id = VaultCore::newUuid();
        u.tenant_id = tenant;
        u.unit_code = QStringLiteral("PRP-RNT-%1").arg(n - i, 4, 10, QLatin1Char('0'));
        u.unit_label = QStringLiteral("Shop %1").arg(n - i);
        u.lessee_tenant_name = QStringLiteral("Lessee %1").arg(n - i);
        u.lessee_phone = QStringLiteral("0711 %1").arg(n - i, 6, 10, QLatin1Char('0'));
        u.monthly_base_rent = 20000 + i;
        u.monthly_cam_service_charge = 3500;
        u.created_at = QStringLiteral("2024-12-01T08:00:00.000Z");
        units.append(propertyLeaseUnitRecordToJson(u));
    }
    const QString text = QString::fromUtf8(QJsonDocument(units).toJson(QJsonDocument::Compact));
    return store->setSecret(QStringLiteral("property_lease_units_") + tenant, text) ? std::move(store) : nullptr;
}

double billOnce(VaultDatabase& store, const QString& month, int expected)
{
    int count = 0;
    const double ms =
        msOf([&] { faceOf<ConstructionVault>(store).billPropertyRentRollMonth(QString(), month, &count, nullptr); });
    if (count != expected)
        std::printf("the run for %s billed %d units of %d\n", qPrintable(month), count, expected);
    return ms;
}

} // namespace

int zuvenika_bench_rent_roll_month_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    auto small = storeWithLeases(10);
    auto large = storeWithLeases(1000);
    if (!small || !large) {
        std::printf("the rent rolls could not be written\n");
        return 1;
    }
    // The two in turn in every round, so that both meet the same load of the machine.
    std::vector<double> onSmall, onLarge;
    for (int round = 0; round < 7; ++round) {
        const QString month = QDate(2025, 1, 1).addMonths(round).toString(QStringLiteral("yyyy-MM"));
        onSmall.push_back(billOnce(*small, month, 10));
        onLarge.push_back(billOnce(*large, month, 1000));
    }
    const double smallMs = medianOf(onSmall), largeMs = medianOf(onLarge);
    std::printf("billPropertyRentRollMonth: %.3f ms over 10 units; %.3f ms over 1,000 units\n", smallMs, largeMs);
    std::printf("ratio rent_roll_month_1000_vs_10 = %.2f (target <= 150)\n", largeMs / smallMs);
    return 0;
}
