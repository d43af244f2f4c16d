/*
 * Supplies the expected figures for billing a camel milk powder lot. The function returns a
 * MemberRows by value: it pairs the gate policy with the billing operation, lists the record's
 * default field values, gives the amount those defaults book, and names the members the record and
 * vault must have. The table name string ties the first three together, so it must be spelled the
 * same in each. Nothing is shared or kept between calls.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/CamelMilkSprayDryLot.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kExportMilkPowder)(const QString&, CamelMilkSprayDryLot&, bool, const QString&,
                                                      FinancialDocument*,
                                                      QString*) = &AgroVault::verifyAflatoxinAndBillMilkPowder;

inline MemberRows camelMilkSprayDryLotRows()
{
    MemberRows m;
    // The member pointer goes in directly, although this operation has a text argument between the
    // gate flag and the document that the invoicing records lack; industryFamily accepts both
    // shapes.
    m.families = {
        {"camel_milk_spray_dry_lots_",
         industryFamily(industry::kMilkPowderPolicy, &AgroVault::verifyAflatoxinAndBillMilkPowder)},
    };
    // Field names here are plain strings, so the compiler cannot catch a misspelt one.
    m.outsideDefaults = {
        {"camel_milk_spray_dry_lots_", "species_and_tin_pack_spec", QString::fromUtf8("Instant Whole Camel Milk Powder · 500x 1kg Nitrogen-Flushed Tins")},
        {"camel_milk_spray_dry_lots_", "export_tins_packed", 500},
        {"camel_milk_spray_dry_lots_", "price_per_export_tin", 4200},
        {"camel_milk_spray_dry_lots_", "spray_dry_and_aflatoxin_lab_fee", 100000},
        {"camel_milk_spray_dry_lots_", "aflatoxin_m1_ppb", 0.02},
        {"camel_milk_spray_dry_lots_", "kdb_dairy_export_cert_ref", ""},
        {"camel_milk_spray_dry_lots_", "status", "aflatoxin_kdb_export_cleared"},
    };
    // Follows from the defaults above: 500 tins x 4200 = 2100000, plus the 100000 fee, gives
    // 2200000. Changing the count, price or fee means changing this too.
    m.bookedDefaults = {{"camel_milk_spray_dry_lots_", 2200000, "1010"}};
    // Taking each address makes a removed or renamed member a compile error. The casts pick this
    // record's overload of passesGate and referenceSample, since a bare overloaded name gives
    // named() no single type to deduce.
    m.names = named(&CamelMilkSprayDryLot::id, &CamelMilkSprayDryLot::tenant_id,
                    &CamelMilkSprayDryLot::powder_lot_number, &CamelMilkSprayDryLot::gulf_or_specialty_dairy_buyer,
                    &CamelMilkSprayDryLot::species_and_tin_pack_spec, &CamelMilkSprayDryLot::export_tins_packed,
                    &CamelMilkSprayDryLot::price_per_export_tin,
                    &CamelMilkSprayDryLot::spray_dry_and_aflatoxin_lab_fee, &CamelMilkSprayDryLot::aflatoxin_m1_ppb,
                    &CamelMilkSprayDryLot::kdb_dairy_export_cert_ref, &CamelMilkSprayDryLot::receipt_doc_number,
                    &CamelMilkSprayDryLot::status, &CamelMilkSprayDryLot::currency, &CamelMilkSprayDryLot::created_at,
                    &camelMilkSprayDryLotFromJson, &camelMilkSprayDryLotToJson, &AgroVault::getCamelMilkSprayDryLots,
                    static_cast<bool (*)(const CamelMilkSprayDryLot&)>(&industry::passesGate),
                    static_cast<QString (*)(const CamelMilkSprayDryLot&)>(&industry::referenceSample),
                    kExportMilkPowder);
    return m;
}

} // namespace zuvenika::test::conformance
