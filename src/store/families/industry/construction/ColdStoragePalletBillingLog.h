#pragma once

#include "store/families/industry/construction/Records.h"

namespace zuvenika {

// Pallet-days in a cold chamber (each count at least 1) plus one blast-freeze cycle, once the core
// temperature is at most -18.0 °C.
#define ZUVENIKA_COLD_STORAGE_PALLET_BILLING_LOG(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, cold_ticket_number) \
    F(Text, exporter_or_food_client) \
    F(Text, commodity_and_chamber_id, "Frozen Tilapia Fillets · Chamber B-2") \
    F(Whole, pallets_stored_count, 12, 1) \
    F(Whole, days_in_cold_storage, 14, 1) \
    F(Number, rate_per_pallet_day, 450) \
    F(Number, blast_freeze_cycle_fee, 9500) \
    F(Number, core_temp_celsius, -20.5) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "cold_chain_verified_billed")
ZUVENIKA_INDUSTRY_RECORD(ColdStoragePalletBillingLog, coldStoragePalletBillingLogFromJson,
                         coldStoragePalletBillingLogToJson, ZUVENIKA_COLD_STORAGE_PALLET_BILLING_LOG,
                         kColdStoragePalletLogs, coldStoragePalletLogs, kColdStoragePolicy);

} // namespace zuvenika
