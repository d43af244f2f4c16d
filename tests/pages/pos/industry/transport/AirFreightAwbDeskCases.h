#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/transport/AirFreightAwbShipment.h"
#include "store/families/industry/transport/TransportVault.h"

namespace zuvenika::test {

inline const BuiltDialog kAirFreightAwbDeskCases[] = {
    // The press attests the X-ray screening and every weight bills something: a shipper typed
    // alone is billed.
    {.code = "AIR-AWB", .open = [](IndustryPages& p) { p.pos->openAirFreightAwbDialog(); },
     .title = "Air Freight & Express Courier Volumetric Weight (LxWxH/5000) & AWB Billing (AIR-AWB)", .size = {1020, 600},
     .headers = {"AWB #", "Shipper & Route", "Chargeable Wt", "Total Charges", "Receipt"},
     .familyPrefix = "air_freight_awb_shipments_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getAirFreightAwbShipments, db, t); },
     .passing = [](QDialog*) {}, .doneTitle = "AWB Uplift Cleared \u2014 ", .numberPrefix = "AIR-AWB-",
     .doneDetail = "Receipt RCP-", .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = 3},
};

} // namespace zuvenika::test
