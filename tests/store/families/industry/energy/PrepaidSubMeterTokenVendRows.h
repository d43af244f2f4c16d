#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/PrepaidSubMeterTokenVend.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kVendToken)(const QString&, PrepaidSubMeterTokenVend&, const QString&, FinancialDocument*,
                                               QString*) = &EnergyVault::vendPrepaidElectricityToken;

inline MemberRows prepaidSubMeterTokenVendRows()
{
    MemberRows m;
    m.families = {
        {"prepaid_submeter_vends_",
         industryFamilyCalling(industry::kMeterVendPolicy,
                               [](VaultDatabase& db, const QString& tenant, PrepaidSubMeterTokenVend& v, bool,
                                  FinancialDocument* out, QString* error) {
                                   return faceOf<EnergyVault>(db).vendPrepaidElectricityToken(tenant, v, "", out, error);
                               })},
    };
    m.outsideDefaults = {
        {"prepaid_submeter_vends_", "meter_serial_number", "STS-3728-9901"},
        {"prepaid_submeter_vends_", "tenant_or_unit_name", ""},
        {"prepaid_submeter_vends_", "tariff_band", "Domestic Stepped"},
        {"prepaid_submeter_vends_", "amount_tendered", 1500},
        {"prepaid_submeter_vends_", "standing_charge_deducted", 150},
        {"prepaid_submeter_vends_", "rate_per_kwh", 25},
        {"prepaid_submeter_vends_", "token_code_20_digit", ""},
        {"prepaid_submeter_vends_", "currency", "KES"},
    };
    m.names = named(&prepaidSubMeterTokenVendFromJson, &prepaidSubMeterTokenVendToJson,
                    &EnergyVault::getPrepaidSubMeterTokenVends, &meterVendKwh, &meterTokenDigits, kVendToken);
    return m;
}

} // namespace zuvenika::test::conformance
