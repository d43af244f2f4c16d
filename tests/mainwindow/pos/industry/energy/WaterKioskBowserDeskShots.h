#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/energy/WaterKioskAndBowserShiftLog.h"

namespace zuvenika::test::shots {

// Three kiosk shifts: tap and bowser, a bowser beyond the meter, a long tap-only day.
inline void reconcileThreeShifts(VaultDatabase& db)
{
    const char* kiosks[] = {"Kiosk #1 Community Tap", "Bowser KCX 441T (Ruiru Estate Bulk Delivery)", "Kiosk #3 Market"};
    const double runs[][2] = {{30, 10}, {5, 8}, {62.5, 0}};
    for (int i = 0; i < 3; ++i) {
        WaterKioskAndBowserShiftLog s;
        s.kiosk_or_tap_name = QString::fromUtf8(kiosks[i]);
        s.opening_meter_cubic_m = 1200 + 100 * i;
        s.closing_meter_cubic_m = s.opening_meter_cubic_m + runs[i][0];
        s.bowser_bulk_cubic_m = runs[i][1];
        FinancialDocument receipt;
        QVERIFY(faceOf<EnergyVault>(db).reconcileWaterKioskAndBowserShift(WindowFixture::kTenantId, s, QStringLiteral("M-Pesa"), &receipt));
    }
}

// The kiosk refused: its closing reading back at the opening one.
inline void afterShiftRefused(QDialog* d)
{
    inputs<QDoubleSpinBox>(d)[1]->setValue(inputs<QDoubleSpinBox>(d)[0]->value());
    press(d);
}

inline const Shot kWaterKioskBowserDeskShots[] = {
    {.name = "industry-water-kiosk", .page = "pos", .open = onPos<&PosPage::openWaterKioskBowserDialog>,
     .fill = reconcileThreeShifts, .rows = 3,
     .launchTitle = "Borehole Water Kiosk Tap & Bowser Bulk Tariff Reconciliation (WTR-KSK)", .module = "WTR-KSK"},
    {.name = "industry-water-kiosk-refused", .page = "pos", .open = onPos<&PosPage::openWaterKioskBowserDialog>,
     .fill = reconcileThreeShifts, .rows = 3, .act = afterShiftRefused},
};

} // namespace zuvenika::test::shots
