#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/transport/AviationFboGroundHandlingTicket.h"
#include "store/families/industry/transport/TransportVault.h"

namespace zuvenika::test {

inline const BuiltDialog kAviationFboHandlingDeskCases[] = {
    // The flight plan by its hint: it starts empty, so an aircraft typed alone is the gate's refusal.
    {.code = "AVI-FBO", .open = [](IndustryPages& p) { p.pos->openAviationFboHandlingDialog(); },
     .title = "Private Aviation FBO Jet-A1 Fuel Uplift, Hangar Parking & CAA Handling (AVI-FBO)", .size = {1020, 600},
     .headers = {"Handling #", "Aircraft & CAA Flight Plan", "Jet-A1 + Hangar", "Total Charges", "Receipt"},
     .familyPrefix = "aviation_fbo_handling_tickets_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getAviationFboTickets, db, t); },
     .passing = [](QDialog* d) {
         if (QLineEdit* plan = inputShowing(d, "KCAA-FP-2026-771"))
             plan->setText(QStringLiteral("KCAA-FP-HARNESS-4"));
     },
     .doneTitle = "Aircraft Cleared \u2014 ", .numberPrefix = "AVI-FBO-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "FBO Safety Blocked",
     .blockedText = "Aviation FBO Safety Gate Blocked: Jet-A1 water-detection test pass and valid KCAA/CAA flight-plan "
                    "clearance reference are mandatory.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test
