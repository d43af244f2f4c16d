#pragma once

#include "store/frame/FamilySpec.h"

namespace zuvenika {

// An annual maintenance contract: a yearly fee, a promised response time and a number of
// preventive visits a year, counted as they are logged.
#define ZUVENIKA_AMC_SERVICE_CONTRACT(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, contract_number) /* "AMC-0001" */ \
    F(Text, customer_id) \
    F(Text, client_name) \
    F(Text, client_phone) \
    F(Text, covered_equipment) \
    F(Number, annual_fee) \
    F(Whole, sla_response_hours, 4) \
    F(Whole, preventive_visits_per_year, 4) \
    F(Whole, visits_completed) \
    F(Text, next_service_due_date) /* yyyy-MM-dd */ \
    F(Text, contract_end_date) \
    F(Text, invoice_doc_number) \
    F(Text, status, "active") \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_FAMILY_RECORD(AmcServiceContract, amcServiceContractFromJson, amcServiceContractToJson,
                       ZUVENIKA_AMC_SERVICE_CONTRACT, kAmcServiceContracts);

} // namespace zuvenika
