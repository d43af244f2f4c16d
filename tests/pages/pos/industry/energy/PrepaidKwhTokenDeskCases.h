#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/PrepaidSubMeterTokenVend.h"

namespace zuvenika::test {

inline const BuiltDialog kPrepaidKwhTokenDeskCases[] = {
    // The meter is the first text and keeps its serial; the unit after it is emptied. The toast's
    // detail is the token itself, which has no fixed start.
    {"KWH-VND", [](IndustryPages& p) { p.pos->openPrepaidKwhTokenVendingDialog(); },
     "Solar Mini-Grid & Estate Prepaid Sub-Meter Token Vending (KWH-VND)", {980, 600},
     {"Vend #", "Meter & Unit", "Vended kWh", "20-Digit STS Token", "Receipt"}, "prepaid_submeter_vends_",
     [](VaultDatabase& db, const QString& t) { return countOf(&EnergyVault::getPrepaidSubMeterTokenVends, db, t); },
     [](QDialog* d) { inputShowing(d, "Tenant / Apartment Unit")->setText(QStringLiteral("Block C Unit 4")); },
     "Token Vended \u2014 ", "KWH-VND-", "", "Token Vend Blocked",
     "Enter meter serial, unit/tenant name, kWh tariff rate, and tendered amount > standing charge.", -1, nullptr,
     nullptr, true, " (", nullptr, 46, 3, false, false, -1, nullptr, {}, false, {1}, "Block C Unit 4"},
};

} // namespace zuvenika::test
