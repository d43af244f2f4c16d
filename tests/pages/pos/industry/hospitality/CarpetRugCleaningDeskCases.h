#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/hospitality/CarpetRugCleaningTicket.h"
#include "store/families/industry/hospitality/HospitalityVault.h"

namespace zuvenika::test {

inline const BuiltDialog kCarpetRugCleaningDeskCases[] = {
    // The desk opens on its blocking choice: the worked values choose the cleared one.
    {.code = "CRP-CLN", .open = [](IndustryPages& p) { p.pos->openCarpetRugCleaningDialog(); },
     .title = "Carpet, Rug & Upholstery Sq-Ft Cleaning Studio & Pre-Inspection Gate (CRP-CLN)", .size = {1040, 600},
     .headers = {"Ticket #", "Client & Rug Roll Tag", "Area (sq-ft)", "Total Wash Fee", "Receipt #"},
     .familyPrefix = "carpet_rug_cleaning_tickets_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HospitalityVault::getCarpetRugCleaningTickets, db, t); },
     .passing = [](QDialog* d) { inputs<QComboBox>(d)[0]->setCurrentIndex(0); },
     .doneTitle = "Rug Logged \u2014 ", .numberPrefix = "CRP-CLN-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "Rug Pre-Inspection Gate Blocked",
     .blockedText = "Rug Pre-Inspection Gate Blocked: Signed pre-wash stain & fabric condition inspection is required "
                    "before intake.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test
