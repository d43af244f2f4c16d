#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/transport/TransportVault.h"
#include "store/families/industry/transport/YachtSlipwayDryDockJob.h"

namespace zuvenika::test {

inline const BuiltDialog kYachtSlipwayDryDockDeskCases[] = {
    {"MRN-YCT", [](IndustryPages& p) { p.pos->openYachtSlipwayDryDockDialog(); },
     "Commercial Yacht, Boatyard Slipway Dry-Dock & KMA Seaworthiness Gate (MRN-YCT)", {1040, 600},
     {"Dock #", "Owner & Hull Antifouling Spec", "KMA Survey", "Slipway + Paint Fee", "Receipt #"}, "yacht_slipway_drydock_jobs_",
     [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getYachtSlipwayDryDockJobs, db, t); },
     [](QDialog* d) {
         if (QLineEdit* reference = inputShowing(d, "KMA-SURV-MSA-2026-318"))
             reference->setText(QStringLiteral("KMA-SURV-MSA-2026-318"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     "Vessel Relaunched \u2014 ", "MRN-YCT-", "Receipt RCP-", "KMA Marine Seaworthiness Gate Blocked",
     "KMA Marine Seaworthiness Gate Blocked: Signed KMA marine surveyor hull-integrity report is required before "
     "vessel relaunch.", 3},
};

} // namespace zuvenika::test
