#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/services/SignageLedFabOrder.h"

namespace zuvenika::test::shots {

// Sign orders: two certified, one kept from before the check with its sign-off not given.
inline void certifyThreeSignageOrders(VaultDatabase& db)
{
    const char* brands[] = {"Java House \u00B7 Two Rivers Mall", "Naivas Supermarket Westlands", "Safaricom Shop Moi Ave"};
    const double area[] = {18, 6.5, 42};
    for (int i = 0; i < 3; ++i) {
        SignageLedFabOrder o;
        o.brand_or_client_name = QString::fromUtf8(brands[i]);
        o.sign_area_sq_meters = area[i];
        o.engineer_cert_ref = QStringLiteral("Eng. W. Kamau \u00B7 Wind-Load OK");
        o.structural_wind_and_elec_signed = i != 1;
        QVERIFY(faceOf<ServicesVault>(db).certifyAndBillSignageOrder(WindowFixture::kTenantId, o, i != 1, QStringLiteral("M-Pesa"), nullptr,
                                              nullptr));
    }
}

inline const Shot kSignageLedFabDeskShots[] = {
    {.name = "industry-signage-led", .page = "pos", .open = onPos<&PosPage::openSignageLedFabDialog>,
     .fill = certifyThreeSignageOrders, .rows = 3,
     .launchTitle = "Signage, Large-Format Vinyl & LED Billboard Structural Safety Desk (SGN-LED)", .module = "SGN-LED"},
    {.name = "industry-signage-led-certified", .page = "pos", .open = onPos<&PosPage::openSignageLedFabDialog>,
     .fill = certifyThreeSignageOrders, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "SGN-LED"); }},
};

} // namespace zuvenika::test::shots
