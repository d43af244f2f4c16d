#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/EquipmentAmcSlaContract.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kEnrolAmc)(const QString&, EquipmentAmcSlaContract&, FinancialDocument*,
                                              QString*) = &EnergyVault::enrollAndBillEquipmentAmcContract;
inline bool (VaultDatabase::*const kLogVisit)(const QString&, const QString&, bool, double,
                                              QString*) = &EnergyVault::logAmcPreventiveVisitOrCallout;

inline MemberRows equipmentAmcSlaContractRows()
{
    MemberRows m;
    m.families = {
        {"equipment_amc_sla_contracts_",
         industryFamilyCalling(industry::kEquipmentAmcPolicy,
                               [](VaultDatabase& db, const QString& tenant, EquipmentAmcSlaContract& c, bool,
                                  FinancialDocument* out, QString* error) {
                                   return faceOf<EnergyVault>(db).enrollAndBillEquipmentAmcContract(tenant, c, out, error);
                               })},
    };
    m.outsideDefaults = {
        {"equipment_amc_sla_contracts_", "covered_equipment_model", QString::fromUtf8("Passenger Lift · SN-4410")},
        {"equipment_amc_sla_contracts_", "annual_contract_fee", 180000},
        {"equipment_amc_sla_contracts_", "contracted_quarterly_visits", 4},
        {"equipment_amc_sla_contracts_", "sla_max_response_hours", 4},
        {"equipment_amc_sla_contracts_", "last_callout_response_hours", 2},
    };
    m.names = named(&equipmentAmcSlaContractFromJson, &equipmentAmcSlaContractToJson,
                    &EnergyVault::getEquipmentAmcSlaContracts, kEnrolAmc, kLogVisit);
    return m;
}

} // namespace zuvenika::test::conformance
