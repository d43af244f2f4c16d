#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/HvacPumpCommissioningJob.h"

namespace zuvenika::test {

inline const BuiltDialog kHvacPumpCommissioningDeskCases[] = {
    {.code = "HVC-CMS", .open = [](IndustryPages& p) { p.pos->openHvacPumpCommissioningDialog(); },
     .title = "Borehole Pump, Generator & Commercial HVAC Commissioning Load-Test Desk (HVC-CMS)", .size = {1040, 600},
     .headers = {"Comm #", "Site Client & Equipment", "EBK Engineer", "Total Handover", "Receipt #"},
     .familyPrefix = "hvac_pump_commissionings_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&EnergyVault::getHvacPumpCommissionings, db, t); },
     .passing = [](QDialog* d) {
         if (QLineEdit* engineer = inputShowing(d, "Eng. J. Doe \u00B7 EBK-A1842"))
             engineer->setText(QStringLiteral("Eng. H. Tester \u00B7 EBK-B2001"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Commissioned \u2014 ", .numberPrefix = "HVC-CMS-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "Commissioning Load-Test Gate Blocked",
     .blockedText = "Commissioning Load-Test Gate Blocked: Passed amp/pressure load-test and EBK engineer sign-off "
                    "are required.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test
