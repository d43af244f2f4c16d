/*
 * Bills cold storage by pallet and day through a policy that the invoice macro binds to the
 * vault's members. Two counts multiply the rate, a flat freezing fee is added, and the measured
 * core temperature alone decides the gate. The temperature is repeated in the notes and the
 * summary, next to the charge it allowed.
 */
#include "store/families/industry/construction/ColdStoragePalletBillingLog.h"
#include "store/families/industry/construction/ConstructionOperations.h"

namespace zuvenika {

using PalletLog = ColdStoragePalletBillingLog;
ZUVENIKA_INDUSTRY_INVOICE(ConstructionVault::getColdStoragePalletLogs, ConstructionVault::sharedColdStoragePalletLogs,
                          ConstructionVault::verifyCoreTempAndBillColdStorage, kColdStoragePolicy);
const Policy<PalletLog> industry::kColdStoragePolicy{
    .party = &PalletLog::exporter_or_food_client,
    .amount = {.count = &PalletLog::pallets_stored_count, .rate = &PalletLog::rate_per_pallet_day,
               .fee = &PalletLog::blast_freeze_cycle_fee, .by = &PalletLog::days_in_cold_storage},
    .gate = {.measure = &PalletLog::core_temp_celsius, .atMost = -18.0,
             .text = "Cold-Chain Core Temp Gate Blocked: Core product temperature must be <= -18.0°C before "
                     "blast-freezer dispatch."},
    .document = &PalletLog::invoice_doc_number,
    .notes = {"Blast-Freezer Storage %1 (%2 · %3 pallets × %4 days · Core %5°C)",
              {&PalletLog::cold_ticket_number, &PalletLog::commodity_and_chamber_id, &PalletLog::pallets_stored_count,
               &PalletLog::days_in_cold_storage, {&PalletLog::core_temp_celsius, 1}}},
    .lines = {{{"%1 — Cold-Storage Pallet-Days & Blast Freeze (%2)",
                {&PalletLog::cold_ticket_number, &PalletLog::commodity_and_chamber_id}}, "lot"}},
    .summary = {"Verified %1 (%2 · Core %3°C · %4 %5)",
                {&PalletLog::cold_ticket_number, &PalletLog::exporter_or_food_client,
                 {&PalletLog::core_temp_celsius, 1}, &PalletLog::currency, Arg<PalletLog>::amount(0)}},
    .firstCheck = "Enter food exporter/client name and valid pallet-day cold storage fee.",
    .failure = "Failed to issue cold-storage pallet invoice.", .auditType = "cold_storage_pallet_billed"};

} // namespace zuvenika
