#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/KitchenExhaustDuctJob.h"

namespace zuvenika::test {

inline const BuiltDialog kKitchenDuctCleaningDeskCases[] = {
    {"KTC-DCT", [](IndustryPages& p) { p.pos->openKitchenDuctCleaningDialog(); },
     "Commercial Kitchen Hood, Exhaust Duct & NFPA-96 Fire-Code Gate (KTC-DCT)", {1040, 600},
     {"Job #", "Kitchen & Hood/Trap Spec", "NFPA-96 Cert", "Duct + Trap Fee", "Receipt #"},
     "kitchen_exhaust_duct_jobs_",
     [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getKitchenExhaustDuctJobs, db, t); },
     [](QDialog* d) {
         if (QLineEdit* reference = inputShowing(d, "NFPA96-KNY-2026-410"))
             reference->setText(QString::fromUtf8("NFPA96-KNY-2026-410"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     "Kitchen Duct Certified \u2014 ", "KTC-DCT-", "Receipt RCP-", "NFPA-96 Kitchen Fire-Code Gate Blocked",
     "NFPA-96 Kitchen Fire-Code Gate Blocked: Bare-metal hood degreasing inspection and "
     "NFPA-96/County Fire clearance certificate are required.", 3},
};

} // namespace zuvenika::test
