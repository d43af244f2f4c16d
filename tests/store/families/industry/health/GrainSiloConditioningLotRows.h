#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/health/GrainSiloConditioningLot.h"
#include "store/families/industry/health/HealthVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kClearSilo)(const QString&, GrainSiloConditioningLot&, bool, FinancialDocument*,
                                               QString*) = &HealthVault::verifyLabAndBillGrainSiloLot;

inline MemberRows grainSiloConditioningLotRows()
{
    MemberRows m;
    m.families = {
        {"grain_silo_conditioning_lots_",
         industryFamily(industry::kGrainSiloPolicy, &HealthVault::verifyLabAndBillGrainSiloLot)},
    };
    m.outsideDefaults = {
        {"grain_silo_conditioning_lots_", "grain_commodity_and_silo", QString::fromUtf8("Grade-1 White Maize · Silo Tower S-03")},
        {"grain_silo_conditioning_lots_", "metric_tons_conditioned", 80},
        {"grain_silo_conditioning_lots_", "drying_and_handling_per_ton", 1600},
        {"grain_silo_conditioning_lots_", "final_moisture_percent", 12.8},
        {"grain_silo_conditioning_lots_", "aflatoxin_ppb_level", 4.2},
        {"grain_silo_conditioning_lots_", "status", "lab_cleared_dispatched"},
    };
    m.names = named(&GrainSiloConditioningLot::id, &GrainSiloConditioningLot::tenant_id,
                    &GrainSiloConditioningLot::silo_lot_number, &GrainSiloConditioningLot::miller_or_trader_client,
                    &GrainSiloConditioningLot::grain_commodity_and_silo,
                    &GrainSiloConditioningLot::metric_tons_conditioned,
                    &GrainSiloConditioningLot::drying_and_handling_per_ton,
                    &GrainSiloConditioningLot::final_moisture_percent, &GrainSiloConditioningLot::aflatoxin_ppb_level,
                    &GrainSiloConditioningLot::invoice_doc_number, &GrainSiloConditioningLot::status,
                    &GrainSiloConditioningLot::currency, &GrainSiloConditioningLot::created_at,
                    &grainSiloConditioningLotFromJson, &grainSiloConditioningLotToJson,
                    &HealthVault::getGrainSiloConditioningLots,
                    static_cast<bool (*)(const GrainSiloConditioningLot&)>(&industry::passesGate),
                    static_cast<QString (*)(const GrainSiloConditioningLot&)>(&industry::referenceSample), kClearSilo);
    return m;
}

} // namespace zuvenika::test::conformance
