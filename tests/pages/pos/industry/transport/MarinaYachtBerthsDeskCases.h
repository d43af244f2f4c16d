#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/transport/MarinaYachtBerthStay.h"
#include "store/families/industry/transport/TransportVault.h"

namespace zuvenika::test {

inline const BuiltDialog kMarinaYachtBerthsDeskCases[] = {
    {.code = "MAR-BRH", .open = [](IndustryPages& p) { p.pos->openMarinaYachtBerthsDialog(); },
     .title = "Marina & Boatyard Yacht Mooring Berth Tariff, Shore-Power & Slipway Billing (MAR-BRH)", .size = {1020, 600},
     .headers = {"Berth #", "Vessel & Slip", "LOA \u00D7 Nights", "Total Charges", "Clearance & Receipt"},
     .familyPrefix = "marina_yacht_berths_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getMarinaYachtBerthStays, db, t); },
     // The clearance by its hint: it starts empty.
     .passing = [](QDialog* d) { inputShowing(d, "KMA-KLF-2026-304")->setText(QStringLiteral("KMA-KLF-HARNESS-9")); },
     .doneTitle = "Vessel Cleared \u2014 ", .numberPrefix = "MAR-BRH-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "Marina Departure Blocked",
     .blockedText = "Marina Port Clearance Gate Blocked: Harbor Master / KMA departure clearance sign-off is required.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test
