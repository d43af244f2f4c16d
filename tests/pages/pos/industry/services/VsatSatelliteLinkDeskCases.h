#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/services/ServicesVault.h"
#include "store/families/industry/services/VsatSatelliteBackhaulJob.h"

namespace zuvenika::test {

inline const BuiltDialog kVsatSatelliteLinkDeskCases[] = {
    {"SAT-LNK", [](IndustryPages& p) { p.pos->openVsatSatelliteLinkDialog(); },
     "Enterprise VSAT, LEO Satellite & RF Link-Margin Gate (>=6 dB) (SAT-LNK)", {1040, 600},
     {"Link #", "Client & VSAT/LEO Spec", "RF Margin", "Install + CAK Fee", "Receipt #"},
     "vsat_satellite_backhaul_jobs_",
     [](VaultDatabase& db, const QString& t) { return countOf(&ServicesVault::getVsatSatelliteBackhaulJobs, db, t); },
     [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("CAK-VSAT-RF-2026-774"));
         inputs<QDoubleSpinBox>(d)[0]->setValue(8.4);
     },
     "VSAT Link Commissioned \u2014 ", "SAT-LNK-", "Receipt RCP-", "Not Measured",
     "Enter the measured RF Link Margin; nothing was saved.", 3},
};

} // namespace zuvenika::test
