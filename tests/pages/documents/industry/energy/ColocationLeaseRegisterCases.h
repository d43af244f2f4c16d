#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/energy/ColocationDataCenterLease.h"
#include "store/families/industry/energy/EnergyVault.h"

namespace zuvenika::test {

inline const BuiltDialog kColocationLeaseRegisterCases[] = {
    // No gate: a tenant typed alone is billed.
    {.code = "CLD-DTA", .open = [](IndustryPages& p) { p.documents->openColocationDataCenterDialog(); },
     .title = "Colocation Data Center Rack U-Space, Metered PUE Power & SLA Credit Billing (CLD-DTA)",
     .size = {1020, 600},
     .headers = {"Lease #", "Enterprise Tenant & Rack", "Uptime & SLA Credit", "Net Invoice", "Doc #"},
     .familyPrefix = "colocation_datacenter_leases_",
     .stored = [](VaultDatabase& db, const QString& t) {
         return countOf(&EnergyVault::getColocationDataCenterLeases, db, t); },
     .passing = [](QDialog*) {},
     .doneTitle = "Rack Lease Billed \u2014 ", .numberPrefix = "CLD-DTA-", .doneDetail = "Invoice INV-",
     .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = 3},
};

} // namespace zuvenika::test
