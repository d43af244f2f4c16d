/*
 * Gathers what the conformance tables need to exercise ColdStoragePalletBillingLog into one
 * MemberRows value. The billing operation's address goes to industryFamily with its policy, and
 * again through kColdStore into named, beside the record's fields, its JSON converters, its list
 * query, its gate and its reference sample. Nothing is billed here: the function takes no database
 * and hands back only data and addresses. The string keys tie the family row to its default rows,
 * so they have to change together.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/construction/ColdStoragePalletBillingLog.h"
#include "store/families/industry/construction/ConstructionVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kColdStore)(const QString&, ColdStoragePalletBillingLog&, bool, FinancialDocument*,
                                               QString*) = &ConstructionVault::verifyCoreTempAndBillColdStorage;

// Inline because the header may be included by several test sources, which would otherwise each
// define the same function. Unlike some sibling records it leaves bookedDefaults as MemberRows
// creates it, so changing a rate below leaves no booked amount to update here.
inline MemberRows coldStoragePalletBillingLogRows()
{
    MemberRows m;
    m.families = {
        {"cold_storage_pallet_logs_",
         industryFamily(industry::kColdStoragePolicy, &ConstructionVault::verifyCoreTempAndBillColdStorage)},
    };
    m.outsideDefaults = {
        {"cold_storage_pallet_logs_", "commodity_and_chamber_id", QString::fromUtf8("Frozen Tilapia Fillets · Chamber B-2")},
        {"cold_storage_pallet_logs_", "pallets_stored_count", 12},
        {"cold_storage_pallet_logs_", "days_in_cold_storage", 14},
        {"cold_storage_pallet_logs_", "rate_per_pallet_day", 450},
        {"cold_storage_pallet_logs_", "blast_freeze_cycle_fee", 9500},
        {"cold_storage_pallet_logs_", "core_temp_celsius", -20.5},
        {"cold_storage_pallet_logs_", "status", "cold_chain_verified_billed"},
    };
    // The two casts choose the passesGate and referenceSample that take this record. These names
    // serve other records too, so a bare address would not tell the compiler which one is meant.
    m.names = named(&ColdStoragePalletBillingLog::id, &ColdStoragePalletBillingLog::tenant_id,
                    &ColdStoragePalletBillingLog::cold_ticket_number,
                    &ColdStoragePalletBillingLog::exporter_or_food_client,
                    &ColdStoragePalletBillingLog::commodity_and_chamber_id,
                    &ColdStoragePalletBillingLog::pallets_stored_count,
                    &ColdStoragePalletBillingLog::days_in_cold_storage,
                    &ColdStoragePalletBillingLog::rate_per_pallet_day,
                    &ColdStoragePalletBillingLog::blast_freeze_cycle_fee,
                    &ColdStoragePalletBillingLog::core_temp_celsius, &ColdStoragePalletBillingLog::invoice_doc_number,
                    &ColdStoragePalletBillingLog::status, &ColdStoragePalletBillingLog::currency,
                    &ColdStoragePalletBillingLog::created_at, &coldStoragePalletBillingLogFromJson,
                    &coldStoragePalletBillingLogToJson, &ConstructionVault::getColdStoragePalletLogs,
                    static_cast<bool (*)(const ColdStoragePalletBillingLog&)>(&industry::passesGate),
                    static_cast<QString (*)(const ColdStoragePalletBillingLog&)>(&industry::referenceSample),
                    kColdStore);
    return m;
}

} // namespace zuvenika::test::conformance
