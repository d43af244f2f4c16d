/*
 * Holds the stage rigging desk's entry, whose gate wants a safety reference and a sign-off before
 * an order passes.
 */
#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/hospitality/ConcertStageRiggingOrder.h"
#include "store/families/industry/hospitality/HospitalityVault.h"

namespace zuvenika::test {

// The amount is read in column 3, "Rig + Crew Fee", counted from 0.
inline const BuiltDialog kConcertStageRiggingDeskCases[] = {
    {"EVN-AVP", [](IndustryPages& p) { p.pos->openConcertStageRiggingDialog(); },
     "Live Concert, Stage Rigging, Audio & Electrical Load-Safety Gate (EVN-AVP)", {1040, 600},
     {"Order #", "Promoter & Stage/LED Rig", "Safety Cert", "Rig + Crew Fee", "Receipt #"}, "concert_stage_rigging_orders_",
     [](VaultDatabase& db, const QString& t) { return countOf(&HospitalityVault::getConcertStageRiggingOrders, db, t); },
     [](QDialog* d) {
         // The field is looked up by the same text that is then typed into it; if none is found,
         // the typing is skipped rather than done through a null pointer.
         if (QLineEdit* reference = inputShowing(d, "EPRA-RIG-SAFE-2026-619"))
             reference->setText(QStringLiteral("EPRA-RIG-SAFE-2026-619"));
         // Takes the first choice for the sign-off; the dialog must have a combo box, as the index
         // is not checked.
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     "Stage Rig Certified \u2014 ", "EVN-AVP-", "Receipt RCP-", "Stage Rigging & Power Safety Gate Blocked",
     "Stage Rigging & Power Safety Gate Blocked: Certified rigger load-test and 3-phase electrical safety sign-off "
     "are required before show handover.", 3},
};

} // namespace zuvenika::test
