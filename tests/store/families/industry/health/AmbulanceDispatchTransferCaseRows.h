#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/health/AmbulanceDispatchTransferCase.h"
#include "store/families/industry/health/HealthVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kBillTransfer)(const QString&, AmbulanceDispatchTransferCase&, const QString&,
                                                  FinancialDocument*,
                                                  QString*) = &HealthVault::dispatchAndBillAmbulanceTransfer;

inline MemberRows ambulanceDispatchTransferCaseRows()
{
    MemberRows m;
    m.families = {
        {"ambulance_dispatch_cases_",
         industryFamilyCalling(industry::kAmbulanceTransferPolicy,
                               [](VaultDatabase& db, const QString& tenant, AmbulanceDispatchTransferCase& c, bool,
                                  FinancialDocument* out, QString* error) {
                                   return faceOf<HealthVault>(db).dispatchAndBillAmbulanceTransfer(tenant, c, "", out, error);
                               })},
    };
    m.outsideDefaults = {
        {"ambulance_dispatch_cases_", "patient_or_insurer_name", ""},
        {"ambulance_dispatch_cases_", "ambulance_reg_and_crew", QString::fromUtf8("ICU-AMB-04 · KDJ 910A")},
        {"ambulance_dispatch_cases_", "base_dispatch_fee", 8500},
        {"ambulance_dispatch_cases_", "loaded_patient_km", 42},
        {"ambulance_dispatch_cases_", "rate_per_loaded_km", 250},
        {"ambulance_dispatch_cases_", "oxygen_liters_consumed", 120},
        {"ambulance_dispatch_cases_", "rate_per_oxygen_liter", 15},
        {"ambulance_dispatch_cases_", "icu_paramedic_standby_fee", 4500},
        {"ambulance_dispatch_cases_", "settlement_mode", "insurer_preauth_invoice"},
        {"ambulance_dispatch_cases_", "status", "dispatched_billed"},
    };
    m.names = named(&ambulanceDispatchTransferCaseFromJson, &ambulanceDispatchTransferCaseToJson,
                    &HealthVault::getAmbulanceDispatchCases, &ambulanceTariffTotal, kBillTransfer);
    return m;
}

} // namespace zuvenika::test::conformance
