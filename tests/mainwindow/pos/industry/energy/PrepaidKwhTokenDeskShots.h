#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/energy/PrepaidSubMeterTokenVend.h"

namespace zuvenika::test::shots {

// Tokens for three units, a small top-up and a large one among them.
inline void vendThreeKwhTokens(VaultDatabase& db)
{
    const char* units[] = {"Block C Unit 4", "Kahawa Estate House 17", "Shop 2, Mini-Grid Market"};
    const double tendered[] = {1650, 250000, 200};
    for (int i = 0; i < 3; ++i) {
        PrepaidSubMeterTokenVend vend;
        vend.meter_serial_number = QStringLiteral("STS-3728-99%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        vend.tenant_or_unit_name = QString::fromUtf8(units[i]);
        vend.amount_tendered = tendered[i];
        vend.currency = QStringLiteral("KES");
        QVERIFY(faceOf<EnergyVault>(db).vendPrepaidElectricityToken(WindowFixture::kTenantId, vend, QStringLiteral("M-Pesa")));
    }
}

inline const Shot kPrepaidKwhTokenDeskShots[] = {
    {.name = "industry-kwh-tokens", .page = "pos", .open = onPos<&PosPage::openPrepaidKwhTokenVendingDialog>,
     .fill = vendThreeKwhTokens, .rows = 3,
     .launchTitle = "Solar Mini-Grid & Estate Prepaid Sub-Meter Token Vending (KWH-VND)", .module = "KWH-VND"},
    {.name = "industry-kwh-tokens-vended", .page = "pos", .open = onPos<&PosPage::openPrepaidKwhTokenVendingDialog>,
     .fill = vendThreeKwhTokens, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "KWH-VND"); }},
};

} // namespace zuvenika::test::shots
