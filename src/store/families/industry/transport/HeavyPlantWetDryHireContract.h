#pragma once

#include "core/AppConstants.h"
#include "store/frame/SharedRecords.h"
#include "store/families/industry/transport/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kHeavyPlantWetDryHireContractCompletedBilled[] = "completed_billed";

class VaultCore;

// A heavy plant hire closed at the end of the job, wet (with operator and fuel) or dry, invoiced
// for the hours or days worked, the low-loader trips and any site diesel charged back.
#define ZUVENIKA_HEAVY_PLANT_WET_DRY_HIRE_CONTRACT(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, hire_contract_number) /* "CRN-HIR-0001" */ \
    F(Text, contractor_client_name) \
    F(Text, machine_and_reg, "CAT 320D Excavator · KHMA-552C") \
    F(Text, hire_mode, "wet_hire") /* any other text is dry hire */ \
    F(Number, worked_hours_or_days, 40) \
    F(Number, rate_per_hour_or_day, 6500) \
    F(Number, low_loader_mobilization_fee, 45000) \
    F(Number, site_diesel_backcharge_amount) \
    F(Text, invoice_doc_number) \
    F(Text, status, kHeavyPlantWetDryHireContractCompletedBilled) \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_POLICY_RECORD(HeavyPlantWetDryHireContract, heavyPlantWetDryHireContractFromJson,
                       heavyPlantWetDryHireContractToJson, ZUVENIKA_HEAVY_PLANT_WET_DRY_HIRE_CONTRACT,
                       kHeavyPlantHireContracts, kHeavyPlantHirePolicy);

// The getter's records as the store's cache keeps them, shared rather than copied (a register's
// fill reads them at every refresh).
SharedRecords<HeavyPlantWetDryHireContract> sharedHeavyPlantHireContracts(const VaultCore& store,
                                                                          const QString& tenantId);

} // namespace zuvenika
