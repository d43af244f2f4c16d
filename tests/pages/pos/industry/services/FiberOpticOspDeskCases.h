#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/services/FiberOpticOspLinkJob.h"
#include "store/families/industry/services/ServicesVault.h"

namespace zuvenika::test {

inline const BuiltDialog kFiberOpticOspDeskCases[] = {
    {.code = "FBR-OSP", .open = [](IndustryPages& p) { p.pos->openFiberOpticOspDialog(); },
     .title = "Underground Fiber-Optic Trenching, Splicing & OTDR Loss Gate (<=0.35 dB/km) (FBR-OSP)", .size = {1040, 600},
     .headers = {"Link #", "Telco & Fiber Trench Spec", "OTDR Loss", "Trench + Splice Fee", "Receipt #"},
     .familyPrefix = "fiber_optic_osp_link_jobs_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ServicesVault::getFiberOpticOspLinkJobs, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("CAK-OSP-OTDR-2026-519"));
         inputs<QDoubleSpinBox>(d)[1]->setValue(0.22);
     },
     .doneTitle = "Fiber Link Accepted \u2014 ", .numberPrefix = "FBR-OSP-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured OTDR Attenuation; nothing was saved.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test
