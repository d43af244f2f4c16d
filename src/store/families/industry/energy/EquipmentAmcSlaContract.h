#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/energy/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kEquipmentAmcSlaContractActiveSlaCompliant[] = "active_sla_compliant";

// A client's equipment under an annual maintenance contract: its fee invoiced at enrolment, its
// preventive visits counted and each visit's or call-out's response time held to the agreed maximum.
#define ZUVENIKA_EQUIPMENT_AMC_SLA_CONTRACT(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, amc_number) /* "AMC-SLA-0001" */ \
    F(Text, client_facility_name) \
    F(Text, covered_equipment_model, "Passenger Lift · SN-4410") \
    F(Number, annual_contract_fee, 180000) \
    F(Whole, contracted_quarterly_visits, 4, 1) \
    F(Whole, completed_visits_count, 0, 0) \
    F(Number, sla_max_response_hours, 4) \
    F(Number, last_callout_response_hours, 2) \
    F(Text, invoice_doc_number) \
    F(Text, status, kEquipmentAmcSlaContractActiveSlaCompliant) /* or "sla_breach_flagged" */ \
    F(Text, currency, AppConstants::kDefaultCurrency) \
    F(Text, created_at)
ZUVENIKA_POLICY_RECORD(EquipmentAmcSlaContract, equipmentAmcSlaContractFromJson, equipmentAmcSlaContractToJson,
                       ZUVENIKA_EQUIPMENT_AMC_SLA_CONTRACT, kEquipmentAmcSlaContracts, kEquipmentAmcPolicy);

} // namespace zuvenika
