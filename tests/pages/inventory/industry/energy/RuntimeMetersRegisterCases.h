#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/EquipmentRuntimeMeterLog.h"

namespace zuvenika::test {

inline const BuiltDialog kRuntimeMetersRegisterCases[] = {
    // The initial readings pass; a current reading below the previous one is what the store refuses.
    {.code = "GEN-HRS", .open = [](IndustryPages& p) { p.inventory->openEquipmentRuntimeMetersDialog(); },
     .title = "Borehole / Solar / Generator Preventive Runtime Hours & Service Meter (GEN-HRS)", .size = {1000, 620},
     .headers = {"Log #", "Equipment Asset", "Runtime Delta", "Burn Rate (L/hr)", "Service Status"},
     .familyPrefix = "equipment_runtime_meter_logs_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&EnergyVault::getEquipmentRuntimeMeterLogs, db, t); },
     .passing = [](QDialog*) {}, .doneTitle = "Runtime Logged \u2014 ", .numberPrefix = "GEN-HRS-",
     .doneDetail = "Harness Client Ltd", .blockedTitle = "Meter Log Blocked",
     .blockedText = "Enter equipment name and ensure current hour-meter >= previous reading.", .moneyColumn = -1,
     .heading = "Engine Runtime Hours (hrs)", .clientJoin = "",
     .refusing = [](QDialog* d) {
         for (QDoubleSpinBox* box : inputs<QDoubleSpinBox>(d))
             if (namedAs(box, QStringLiteral("Current Reading")))
                 box->setValue(900);
     }, .rowHeight = 42, .iconless = true},
};

} // namespace zuvenika::test
