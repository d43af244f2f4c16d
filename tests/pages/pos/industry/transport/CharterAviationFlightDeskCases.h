#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/transport/CharterAviationFlightJob.h"
#include "store/families/industry/transport/TransportVault.h"

namespace zuvenika::test {

inline const BuiltDialog kCharterAviationFlightDeskCases[] = {
    // The sign-off reference by its hint (it starts empty) and the cleared item chosen.
    {"AVN-CHT", [](IndustryPages& p) { p.pos->openCharterAviationFlightDialog(); },
     "Private Charter Aviation, Safari Bush-Flight & KCAA Airworthiness Gate (AVN-CHT)", {1040, 600},
     {"Flight #", "Client & Aircraft Route", "KCAA CRS Ref", "Charter + Landing", "Receipt #"}, "charter_aviation_flight_jobs_",
     [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getCharterAviationFlightJobs, db, t); },
     [](QDialog* d) {
         if (QLineEdit* reference = inputShowing(d, "KCAA-CRS-5YBSK-2026-712"))
             reference->setText(QStringLiteral("KCAA-CRS-5YBSK-2026-712"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     "Charter Cleared \u2014 ", "AVN-CHT-", "Receipt RCP-", "KCAA Airworthiness Release Gate Blocked",
     "KCAA Airworthiness Release Gate Blocked: Signed Release-to-Service (CRS) and KCAA flight-plan reference are "
     "required before charter dispatch.", 3},
};

} // namespace zuvenika::test
