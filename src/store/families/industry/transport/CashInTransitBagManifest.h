#pragma once

#include "store/families/industry/transport/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kCashInTransitBagManifestInTransitSealed[] = "in_transit_sealed";
inline constexpr char kCashInTransitBagManifestVarianceFlagged[] = "variance_flagged";
inline constexpr char kCashInTransitBagManifestVaultVerifiedBilled[] = "vault_verified_billed";

// A sealed vault bag an armoured crew collected from a client branch: dispatched in transit,
// counted at the vault by an officer who is not the crew lead, and billed for the run once the
// count agrees with the declared cash or a supervisor overrides.
#define ZUVENIKA_CASH_IN_TRANSIT_BAG_MANIFEST(F)                                                                       \
    ZUVENIKA_FAMILY_KEYS(F)                                                                                            \
    F(Ref, manifest_number) /* "CIT-BAG-0001" */                                                                       \
    F(Text, client_branch_name)                                                                                        \
    F(Text, tamper_seal_serial, "SEAL-KE-99041")                                                                       \
    F(Number, declared_cash_amount, 2500000)                                                                           \
    F(Number, verified_vault_count_amount, 2500000)                                                                    \
    F(Number, armored_run_service_fee, 8500)                                                                           \
    F(Text, custodian_crew_lead, "Crew Commander") /* a rank, as the dispatch form gives every bag */                  \
    F(Text, receiving_vault_officer)                                                                                   \
    F(Text, invoice_doc_number)                                                                                        \
    ZUVENIKA_INDUSTRY_TAIL(F, kCashInTransitBagManifestInTransitSealed)
ZUVENIKA_POLICY_RECORD(CashInTransitBagManifest, cashInTransitBagManifestFromJson, cashInTransitBagManifestToJson,
                       ZUVENIKA_CASH_IN_TRANSIT_BAG_MANIFEST, kCitBagManifests, kCitBagPolicy);

} // namespace zuvenika
