/*
 * Builds the conformance rows for the cold-store family keyed "craft_brewery_excise_batches_". One
 * function fills a MemberRows with the operation that bills a batch, the defaults expected of a
 * fresh record, and the addresses of the record's fields and functions. The operation's address
 * sits in a typed constant, so a changed signature stops the build before any row is used.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/warehouse/CraftBreweryExciseBatch.h"
#include "store/families/industry/warehouse/WarehouseVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kRackBrewery)(const QString&, CraftBreweryExciseBatch&, bool,
                                                 QString*) = &WarehouseVault::stampExciseAndRackBreweryBatch;

// Returns a fresh MemberRows by value on each call, so a caller may change its copy without
// touching another's.
inline MemberRows craftBreweryExciseBatchRows()
{
    MemberRows m;
    // Racking is handed over as a member pointer with the stock policy, so no lambda adapts its
    // arguments here. The style is blank in this entry, while the defaults below expect a full
    // style text.
    m.families = {
        {"craft_brewery_excise_batches_", stockedFamily(industry::kCraftBreweryPolicy,
                                                        &WarehouseVault::stampExciseAndRackBreweryBatch,
                                                        {{"beer_or_wine_style", ""}})},
    };
    // Each row is family key, field name, expected value. The keys and names are plain strings, so
    // a misspelt one still compiles. The same family key has to stand in all rows.
    m.outsideDefaults = {
        {"craft_brewery_excise_batches_", "beer_or_wine_style", QString::fromUtf8("Savannah Pale Ale · 30L Kegs")},
        {"craft_brewery_excise_batches_", "original_gravity", 1.056},
        {"craft_brewery_excise_batches_", "final_gravity", 1.012},
        {"craft_brewery_excise_batches_", "bright_tank_volume_liters", 600},
        {"craft_brewery_excise_batches_", "keg_or_case_volume_liters", 30},
        {"craft_brewery_excise_batches_", "egms_excise_stamp_batch_ref", ""},
        {"craft_brewery_excise_batches_", "excise_duty_per_liter", 142.44},
        {"craft_brewery_excise_batches_", "unit_cost_per_keg", 7500},
        {"craft_brewery_excise_batches_", "wholesale_price_per_keg", 13500},
        {"craft_brewery_excise_batches_", "status", "excise_stamped_stocked"},
    };
    // Taking an address makes a renamed or removed field or function a compile error. passesGate
    // is cast because it is overloaded: the cast picks the one that takes this record.
    m.names = named(&CraftBreweryExciseBatch::id, &CraftBreweryExciseBatch::tenant_id,
                    &CraftBreweryExciseBatch::batch_number, &CraftBreweryExciseBatch::beer_or_wine_style,
                    &CraftBreweryExciseBatch::original_gravity, &CraftBreweryExciseBatch::final_gravity,
                    &CraftBreweryExciseBatch::bright_tank_volume_liters,
                    &CraftBreweryExciseBatch::keg_or_case_volume_liters,
                    &CraftBreweryExciseBatch::egms_excise_stamp_batch_ref,
                    &CraftBreweryExciseBatch::excise_duty_per_liter, &CraftBreweryExciseBatch::unit_cost_per_keg,
                    &CraftBreweryExciseBatch::wholesale_price_per_keg, &CraftBreweryExciseBatch::keg_stock_item_id,
                    &CraftBreweryExciseBatch::status, &CraftBreweryExciseBatch::currency,
                    &CraftBreweryExciseBatch::created_at, &craftBreweryExciseBatchFromJson,
                    &craftBreweryExciseBatchToJson, &WarehouseVault::getCraftBreweryBatches, &breweryAbv, &breweryKegs,
                    static_cast<bool (*)(const CraftBreweryExciseBatch&)>(&industry::passesGate), kRackBrewery);
    return m;
}

} // namespace zuvenika::test::conformance
