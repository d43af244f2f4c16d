#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/transport/CashInTransitBagManifest.h"
#include "store/families/industry/transport/TransportVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kDispatchBag)(const QString&, CashInTransitBagManifest&,
                                                 QString*) = &TransportVault::dispatchCashInTransitBag;
inline bool (VaultDatabase::*const kVerifyBag)(const QString&, const QString&, const QString&, double, bool,
                                               FinancialDocument*,
                                               QString*) = &TransportVault::verifyDualCustodyVaultBagAndBill;

inline MemberRows cashInTransitBagManifestRows()
{
    MemberRows m;
    m.families = {
        {"cit_bag_manifests_",
         industryFamilyWithoutDocument(industry::kCitBagPolicy,
                                       [](VaultDatabase& db, const QString& tenant, CashInTransitBagManifest& b,
                                          QString* error) { return faceOf<TransportVault>(db).dispatchCashInTransitBag(tenant, b, error); })},
    };
    m.outsideDefaults = {
        {"cit_bag_manifests_", "manifest_number", ""},
        {"cit_bag_manifests_", "client_branch_name", ""},
        {"cit_bag_manifests_", "tamper_seal_serial", "SEAL-KE-99041"},
        {"cit_bag_manifests_", "declared_cash_amount", 2500000},
        {"cit_bag_manifests_", "verified_vault_count_amount", 2500000},
        {"cit_bag_manifests_", "armored_run_service_fee", 8500},
        {"cit_bag_manifests_", "custodian_crew_lead", "Crew Commander"},
        {"cit_bag_manifests_", "receiving_vault_officer", ""},
        {"cit_bag_manifests_", "invoice_doc_number", ""},
        {"cit_bag_manifests_", "status", "in_transit_sealed"},
        {"cit_bag_manifests_", "currency", "KES"},
    };
    m.names = named(&cashInTransitBagManifestFromJson, &cashInTransitBagManifestToJson,
                    &TransportVault::getCashInTransitBagManifests, kDispatchBag, kVerifyBag);
    return m;
}

} // namespace zuvenika::test::conformance
