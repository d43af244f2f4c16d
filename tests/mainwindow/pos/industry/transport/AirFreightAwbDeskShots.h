#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/transport/AirFreightAwbShipment.h"

namespace zuvenika::test::shots {

// Air waybills: a parcel billed on its volume, a heavy crate on its actual weight, a long carton.
inline void billThreeAirWaybills(VaultDatabase& db)
{
    const char* shippers[] = {"Twiga Fresh Exports (Avocado Samples)", "Kenya Flower Council \u00B7 Naivasha Roses",
                              "Savannah Pharma Distributors"};
    const double weights[] = {18, 42.5, 6};
    const char* routes[] = {"NBO -> LHR \u00B7 Express Commercial", "NBO -> AMS \u00B7 Cut Flowers (Perishable)",
                            "NBO -> DXB \u00B7 Pharma Cold Chain"};
    const double lengths[] = {60, 60, 120};
    for (int i = 0; i < 3; ++i) {
        AirFreightAwbShipment w;
        w.shipper_or_consignee_name = QString::fromUtf8(shippers[i]);
        w.route_and_commodity = QString::fromUtf8(routes[i]);
        w.actual_gross_weight_kg = weights[i];
        w.length_cm = lengths[i];
        w.xray_security_cleared = true;
        QVERIFY(faceOf<TransportVault>(db).screenAndBillAirFreightAwb(WindowFixture::kTenantId, w, true, QStringLiteral("M-Pesa"), nullptr,
                                              nullptr));
    }
}

inline const Shot kAirFreightAwbDeskShots[] = {
    {.name = "industry-air-waybills", .page = "pos", .open = onPos<&PosPage::openAirFreightAwbDialog>,
     .fill = billThreeAirWaybills, .rows = 3,
     .launchTitle = "Air Freight & Express Courier Volumetric Weight (LxWxH/5000) & AWB Billing (AIR-AWB)",
     .module = "AIR-AWB"},
    {.name = "industry-air-waybills-billed", .page = "pos", .open = onPos<&PosPage::openAirFreightAwbDialog>,
     .fill = billThreeAirWaybills, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "AIR-AWB"); }},
};

} // namespace zuvenika::test::shots
