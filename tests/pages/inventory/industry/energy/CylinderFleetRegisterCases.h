#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/SerializedCylinderAssetRecord.h"

namespace zuvenika::test {

inline const BuiltDialog kCylinderFleetRegisterCases[] = {
    // No gate on the registration: any serial typed registers; the row's dispatch asks the customer.
    {.code = "CYL-FLT", .open = [](IndustryPages& p) { p.inventory->openCylinderFleetHydroDialog(); },
     .title = "Cylinder / Drum / IBC Tote Serialized Fleet & Hydro-Test Gate (CYL-FLT)", .size = {1000, 640},
     .headers = {"Fleet #", "Stamped Serial", "Vessel Type", "Custody Holder", "Hydro-Test Expiry", "Fleet Action"},
     .familyPrefix = "serialized_cylinder_fleet_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&EnergyVault::getSerializedCylinderFleet, db, t); },
     .passing = [](QDialog*) {}, .doneTitle = "Vessel Registered \u2014 ", .numberPrefix = "CYL-FLT-",
     .doneDetail = "HARNESS CLIENT LTD", .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = -1,
     .heading = "Stamped LPG Cylinders, Beer Kegs & IBC Totes", .clientJoin = "", .rowHeight = 44, .stretched = 2,
     .iconless = true, .rowColumn = 5, .rowButton = "Dispatch Client", .rowAnswers = {"Harness Hotel"},
     .rowPainted = true, .clientShown = "HARNESS CLIENT LTD"},
};

} // namespace zuvenika::test
