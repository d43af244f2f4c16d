#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/health/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kAmbulanceDispatchTransferCaseDispatchedBilled[] = "dispatched_billed";

// A patient transfer priced from the tariff (base dispatch, loaded km, oxygen and ICU standby),
// receipted to the patient or invoiced to the insurer.
#define ZUVENIKA_AMBULANCE_DISPATCH_TRANSFER_CASE(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, dispatch_number) /* "AMB-DSP-0001" */ \
    F(Text, patient_or_insurer_name) /* the document's customer */ \
    F(Text, ambulance_reg_and_crew, "ICU-AMB-04 · KDJ 910A") \
    F(Number, base_dispatch_fee, 8500) \
    F(Number, loaded_patient_km, 42) \
    F(Number, rate_per_loaded_km, 250) \
    F(Number, oxygen_liters_consumed, 120) \
    F(Number, rate_per_oxygen_liter, 15) \
    F(Number, icu_paramedic_standby_fee, 4500) \
    F(Text, settlement_mode, "insurer_preauth_invoice") /* "direct_patient_receipt" exactly: a receipt */ \
    F(Text, doc_number) \
    F(Text, status, kAmbulanceDispatchTransferCaseDispatchedBilled) \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_POLICY_RECORD(AmbulanceDispatchTransferCase, ambulanceDispatchTransferCaseFromJson,
                       ambulanceDispatchTransferCaseToJson, ZUVENIKA_AMBULANCE_DISPATCH_TRANSFER_CASE,
                       kAmbulanceDispatchCases, kAmbulanceTransferPolicy);

// The tariff: base, km × rate, oxygen × rate and standby, each negative amount counting as 0.
double ambulanceTariffTotal(const AmbulanceDispatchTransferCase& transfer);

} // namespace zuvenika
