#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/warehouse/ColdChainTempLog.h"
#include "store/families/industry/warehouse/WarehouseVault.h"

namespace zuvenika::test {

inline const BuiltDialog kColdChainTempLogRegisterCases[] = {
    // The client typed goes into the notes; the unit is the first of the list, which a refusal empties.
    {.code = "COLD-LOG", .open = [](IndustryPages& p) { p.inventory->openColdChainTempLogsDialog(); },
     .title = "Cold-Chain Temperature Excursion Log & HACCP Compliance Register (COLD-LOG)", .size = {940, 620},
     .headers = {"Log #", "Cold Unit & Timestamp", "Allowed Band", "Recorded \u00B0C", "HACCP Status & Corrective Action"},
     .familyPrefix = "cold_chain_temp_logs_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&WarehouseVault::getColdChainTempLogs, db, t); },
     // The reading is taken for each log: the form opens without one.
     .passing = [](QDialog* d) { inputs<QDoubleSpinBox>(d)[2]->setValue(4.4); },
     .doneTitle = "Cold-Chain Reading Logged \u2014 ", .numberPrefix = "COLD-LOG-",
     .doneDetail = "COMPLIANT (4.4\u00B0C)", .blockedTitle = "Cold-Chain Error",
     .blockedText = "Enter fridge, freezer, milk-cooler, or cold-room unit name.", .moneyColumn = -1,
     .heading = "Pharmacy Vaccine Fridge, Dairy Cooler & Butchery Chiller", .clientJoin = "\n",
     .refusing = [](QDialog* d) {
         inputs<QComboBox>(d)[0]->setCurrentText(QString());
         inputs<QDoubleSpinBox>(d)[2]->setValue(4.4);
     },
     .clientShown = "Pharmacy Vaccine Fridge #1 (+2..+8\u00B0C)"},
};

} // namespace zuvenika::test
