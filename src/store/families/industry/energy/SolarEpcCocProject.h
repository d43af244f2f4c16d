#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/energy/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kSolarEpcCocProjectCocCommissionedBilled[] = "coc_commissioned_billed";
inline constexpr char kSolarEpcCocProjectInstallationInProgress[] = "installation_in_progress";

// A turnkey solar installation billed in two milestones: the deposit invoiced at opening (held to
// the contract value), the balance invoiced once the certificate of compliance is signed off by a
// licensed engineer.
#define ZUVENIKA_SOLAR_EPC_COC_PROJECT(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, epc_number) /* "EPC-SOL-0001" */ \
    F(Text, client_premises_name) \
    F(Number, system_capacity_kwp, 10) \
    F(Text, inverter_serial_number, "INV-10K-00001") \
    F(Number, total_turnkey_contract_amount, 1450000) \
    F(Number, deposit_billed_amount, 725000) /* after opening: between 0 and the contract value */ \
    F(Text, coc_certificate_ref) \
    F(Text, epra_licensed_engineer) \
    F(Text, deposit_invoice_doc) \
    F(Text, commissioning_invoice_doc) \
    F(Text, status, kSolarEpcCocProjectInstallationInProgress) /* or "coc_commissioned_billed" */ \
    F(Text, currency, AppConstants::kDefaultCurrency) \
    F(Text, created_at)
ZUVENIKA_POLICY_RECORD(SolarEpcCocProject, solarEpcCocProjectFromJson, solarEpcCocProjectToJson,
                       ZUVENIKA_SOLAR_EPC_COC_PROJECT, kSolarEpcCocProjects, kSolarEpcPolicy);

} // namespace zuvenika
