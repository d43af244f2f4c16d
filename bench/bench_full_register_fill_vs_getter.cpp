// Opening the cylinder fleet register of the inventory page (the card under its heading, one row
// button a row chosen by its test date) over 10,000 stored vessels (built, first refill, the first
// screen of rows described, shown modal and closed at once) against the fleet getter on the same
// warm list, the two in turn in every round. A date read per row described is all it adds.
#include "BenchTiming.h"
#include "IndustryDialogBench.h"
#include "OperationsBench.h"

#include "pages/inventory/industry/energy/CylinderFleetRegister.h"

#include "store/families/industry/energy/EnergyVault.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

constexpr int kFleetVessels = 10000;

// Most at the depot or out with a customer, one in twenty past its test, one in a hundred unreadable.
SerializedCylinderAssetRecord benchVessel(int i)
{
    SerializedCylinderAssetRecord v;
    v.id = QStringLiteral("vessel-%1").arg(i);
    v.cylinder_code = QStringLiteral("CYL-FLT-%1").arg(i + 1, 4, 10, QLatin1Char('0'));
    v.stamped_serial_number = QStringLiteral("K-LPG-50KG-%1").arg(9000 + i);
    v.vessel_type = i % 4 ? QStringLiteral("50kg Commercial LPG Cylinder") : QStringLiteral("50L Stainless Beer Keg");
    v.next_hydro_test_date = i % 100 == 0 ? QStringLiteral("2025-13-45")
        : i % 20 == 0                     ? QStringLiteral("2024-03-01")
                                          : QStringLiteral("2029-%1-15").arg(1 + i % 12, 2, 10, QLatin1Char('0'));
    if (i % 3 == 0) {
        v.status = QStringLiteral("with_customer");
        v.current_custody_holder = QStringLiteral("Serena Hotel Kitchen %1").arg(i % 40);
    }
    v.created_at = QStringLiteral("2026-12-01T08:00:00Z");
    return v;
}

} // namespace

int zuvenika_bench_full_register_fill_vs_getter_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return IndustryDialogBench::openedAgainstGetter<SerializedCylinderAssetRecord>(
        QStringLiteral("full_register_fill"), kSerializedCylinderFleet, kFleetVessels, &benchVessel,
        &EnergyVault::getSerializedCylinderFleet,
        [](VaultDatabase* store, QWidget* page) { runRecordRegister(kCylinderFleetRegister, store, page); },
        "the register did not open each round",
        "cylinder fleet register opened over %d vessels: %.2f ms (median; the first %.2f ms); "
        "getSerializedCylinderFleet: %.3f ms\n",
        "full_register_fill_vs_getter");
}
