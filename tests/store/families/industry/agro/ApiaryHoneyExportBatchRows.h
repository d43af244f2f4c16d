/*
 * Builds the conformance rows for one invoiced honey batch record: the operation that bills it,
 * the field defaults, the amount those defaults book, and addresses of its members. Nothing runs
 * against a store here; the single inline function fills a fresh MemberRows and returns it by
 * value. The operation appears twice, in the family entry and through the typed pointer, so a
 * signature change has to be carried to both.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/ApiaryHoneyExportBatch.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kDispatchHoney)(const QString&, ApiaryHoneyExportBatch&, bool, FinancialDocument*,
                                                   QString*) = &AgroVault::verifyMoistureAndInvoiceHoney;

inline MemberRows apiaryHoneyExportBatchRows()
{
    MemberRows m;
    // The stored prefix says extraction although the record is the export batch;
    // ApiaryHoneyExtractionBatch uses "apiary_honey_batches_", so the two are easy to swap.
    m.families = {
        {"apiary_honey_extraction_batches_",
         industryFamily(industry::kHoneyExportPolicy, &AgroVault::verifyMoistureAndInvoiceHoney)},
    };
    m.outsideDefaults = {
        {"apiary_honey_extraction_batches_", "floral_source_and_pack_spec", QString::fromUtf8("Baringo Acacia Raw Honey · 25kg Food-Grade Drums")},
        {"apiary_honey_extraction_batches_", "net_kilograms_packed", 400},
        {"apiary_honey_extraction_batches_", "price_per_kilogram", 850},
        {"apiary_honey_extraction_batches_", "filtering_and_kebs_lab_fee", 18000},
        {"apiary_honey_extraction_batches_", "moisture_percent", 17.6},
        {"apiary_honey_extraction_batches_", "antibiotic_free_kebs_cert_ref", ""},
        {"apiary_honey_extraction_batches_", "status", "kebs_moisture_passed_dispatched"},
    };
    // Follows from the defaults above: 400 kg x 850 = 340000, plus the 18000 fee = 358000.
    // Moisture does not enter the sum; a changed quantity, price or fee changes this figure too.
    m.bookedDefaults = {{"apiary_honey_extraction_batches_", 358000, "1100"}};
    // Naming each member by address makes a rename or removal a compile error. The casts pick the
    // passesGate and referenceSample for this record, since an overloaded name has no single
    // address to deduce from.
    m.names = named(&ApiaryHoneyExportBatch::id, &ApiaryHoneyExportBatch::tenant_id,
                    &ApiaryHoneyExportBatch::honey_batch_number, &ApiaryHoneyExportBatch::buyer_or_export_packer,
                    &ApiaryHoneyExportBatch::floral_source_and_pack_spec,
                    &ApiaryHoneyExportBatch::net_kilograms_packed, &ApiaryHoneyExportBatch::price_per_kilogram,
                    &ApiaryHoneyExportBatch::filtering_and_kebs_lab_fee, &ApiaryHoneyExportBatch::moisture_percent,
                    &ApiaryHoneyExportBatch::antibiotic_free_kebs_cert_ref,
                    &ApiaryHoneyExportBatch::invoice_doc_number, &ApiaryHoneyExportBatch::status,
                    &ApiaryHoneyExportBatch::currency, &ApiaryHoneyExportBatch::created_at,
                    &apiaryHoneyExportBatchFromJson, &apiaryHoneyExportBatchToJson,
                    &AgroVault::getApiaryHoneyExtractionBatches,
                    static_cast<bool (*)(const ApiaryHoneyExportBatch&)>(&industry::passesGate),
                    static_cast<QString (*)(const ApiaryHoneyExportBatch&)>(&industry::referenceSample),
                    kDispatchHoney);
    return m;
}

} // namespace zuvenika::test::conformance
