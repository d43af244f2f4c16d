#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/health/AudiologyHearingAidOrder.h"
#include "store/families/industry/health/HealthVault.h"

namespace zuvenika::test {

inline const BuiltDialog kAudiologyHearingAidDeskCases[] = {
    {"AUD-HRG", [](IndustryPages& p) { p.pos->openAudiologyHearingAidDialog(); },
     "Audiology, Hearing-Aid Fitting & Pure-Tone Audiogram Gate (AUD-HRG)", {1040, 600},
     {"Order #", "Patient & Hearing-Aid Spec", "Audiologist Ref", "Aids + REM Fee", "Receipt #"},
     "audiology_hearing_aid_orders_",
     [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getAudiologyHearingAidOrders, db, t); },
     [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KMPDC-AUD-CLIN-2026-418"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     "Hearing Aids Dispensed \u2014 ", "AUD-HRG-", "Receipt RCP-", "Audiology Calibration Gate Blocked",
     "Audiology Calibration Gate Blocked: Signed pure-tone audiogram and registered audiologist sign-off are "
     "required before dispensing.", 3},
};

} // namespace zuvenika::test
