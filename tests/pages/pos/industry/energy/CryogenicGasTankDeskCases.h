#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/energy/CryogenicGasIsoTankOrder.h"
#include "store/families/industry/energy/EnergyVault.h"

namespace zuvenika::test {

inline const BuiltDialog kCryogenicGasTankDeskCases[] = {
    {.code = "LNG-CRY", .open = [](IndustryPages& p) { p.pos->openCryogenicGasTankDialog(); },
     .title = "Cryogenic LNG/LOX ISO-Tank Refill & EPRA PRV Safety Gate (LNG-CRY)", .size = {1040, 600},
     .headers = {"Cryo #", "Client & LOX/LNG ISO-Tank Spec", "EPRA PRV Ref", "Cryo + Lease Fee", "Receipt #"},
     .familyPrefix = "cryogenic_gas_isotank_orders_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&EnergyVault::getCryogenicGasIsoTankOrders, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("EPRA-CRYO-PRV-2026-530"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Cryo ISO-Tank Dispatched \u2014 ", .numberPrefix = "LNG-CRY-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "Cryogenic EPRA PRV Safety Gate Blocked",
     .blockedText = "Cryogenic EPRA PRV Safety Gate Blocked: Calibrated pressure-relief valve (PRV) test and EPRA cryogenic gas "
                    "safety ref are required before tank dispatch.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test
