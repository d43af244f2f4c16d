#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/SolarEpcCocProject.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kOpenSolar)(const QString&, SolarEpcCocProject&, FinancialDocument*,
                                               QString*) = &EnergyVault::openSolarEpcProjectAndBillDeposit;
inline bool (VaultDatabase::*const kCertifySolar)(const QString&, const QString&, const QString&, const QString&,
                                                  FinancialDocument*,
                                                  QString*) = &EnergyVault::certifySolarCocAndBillCommissioning;

inline MemberRows solarEpcCocProjectRows()
{
    MemberRows m;
    m.families = {
        {"solar_epc_coc_projects_",
         industryFamilyCalling(industry::kSolarEpcPolicy,
                               [](VaultDatabase& db, const QString& tenant, SolarEpcCocProject& p, bool,
                                  FinancialDocument* out, QString* error) {
                                   return faceOf<EnergyVault>(db).openSolarEpcProjectAndBillDeposit(tenant, p, out, error);
                               })},
    };
    m.outsideDefaults = {
        {"solar_epc_coc_projects_", "system_capacity_kwp", 10},
        {"solar_epc_coc_projects_", "inverter_serial_number", "INV-10K-00001"},
        {"solar_epc_coc_projects_", "total_turnkey_contract_amount", 1450000},
        {"solar_epc_coc_projects_", "deposit_billed_amount", 725000},
        {"solar_epc_coc_projects_", "status", "installation_in_progress"},
    };
    m.names = named(&solarEpcCocProjectFromJson, &solarEpcCocProjectToJson, &EnergyVault::getSolarEpcCocProjects,
                    kOpenSolar, kCertifySolar);
    return m;
}

} // namespace zuvenika::test::conformance
