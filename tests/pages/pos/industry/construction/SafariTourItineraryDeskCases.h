#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/SafariTourItineraryBooking.h"

namespace zuvenika::test {

inline const BuiltDialog kSafariTourItineraryDeskCases[] = {
    {"TRV-SAF", [](IndustryPages& p) { p.pos->openSafariTourItineraryDialog(); },
     "Corporate Travel, Multi-Camp Safari & KATO/TRA Bonded Gate (TRV-SAF)", {1040, 600},
     {"Tour #", "Group & Camp/Park Route", "TRA/KATO Ref", "Package + Park Fee", "Receipt #"}, "safari_tour_itinerary_bookings_",
     [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getSafariTourItineraryBookings, db, t); },
     [](QDialog* d) {
         if (QLineEdit* reference = inputShowing(d, "TRA-KATO-BOND-2026-508"))
             reference->setText(QStringLiteral("TRA-KATO-BOND-2026-508"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     "Safari Confirmed \u2014 ", "TRV-SAF-", "Receipt RCP-", "KATO / TRA Bonded Tour Gate Blocked",
     "KATO / TRA Bonded Tour Gate Blocked: Valid TRA operator license and KATO bonding clearance reference are "
     "required before departure confirmation.", 3},
};

} // namespace zuvenika::test
