#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/StudioGearRentalCheckout.h"

namespace zuvenika::test {

inline const BuiltDialog kStudioGearRentalDeskCases[] = {
    // No gate: a kit emptied out is what the store refuses.
    {"STU-GER", [](IndustryPages& p) { p.pos->openStudioGearRentalDialog(); },
     "Film, Photography & Sound Studio Gear Rental Kit & Deposit Return (STU-GER)", {980, 600},
     {"Rental #", "Client & Serialized Kit", "Base Fee", "Deposit Held", "Status", "Return Settlement"},
     "studio_gear_rentals_",
     [](VaultDatabase& db, const QString& t) { return countOf(&HospitalityVault::getStudioGearRentals, db, t); },
     [](QDialog*) {}, "Kit Checked Out \u2014 ", "STU-GER-", "Receipt RCP-", "Checkout Blocked",
     "Enter production client name, serialized gear kit, rental days, and daily rate.", 2, nullptr, nullptr, false,
     " \u00B7 ", [](QDialog* d) { inputs<QLineEdit>(d)[1]->clear(); }, 46, 1, false, false, 5, "Clean Return"},
};

} // namespace zuvenika::test
