/*
 * Puts together the sugar batch's rows: how it is billed, what a default batch holds and what that
 * batch comes to. Unlike a yes-or-no sign-off, the quality value among its defaults is a measured
 * percentage, kept as a fraction. The rows are plain data built on request, and the vault's
 * operation is referred to by address without being called.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/SugarMillCrushingBatch.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kDispatchSugar)(const QString&, SugarMillCrushingBatch&, bool, FinancialDocument*,
                                                   QString*) = &HealthVault::verifyPolSucroseAndInvoiceSugar;

// The caller owns the returned value, so changing it does not affect the rows another call gives.
inline MemberRows sugarMillCrushingBatchRows()
{
    MemberRows m;
    // The operation takes the record, a bool and the document with no payment string, and is
    // passed straight to industryFamily.
    m.families = {
        {"sugar_mill_crushing_batches_",
         industryFamily(industry::kSugarMillPolicy, &HealthVault::verifyPolSucroseAndInvoiceSugar)},
    };
    // The percentage is written as 13.2 and the counts and prices as whole numbers. The
    // certificate reference is expected to be empty on a default batch, even though the status
    // default already reads as cleared.
    m.outsideDefaults = {
        {"sugar_mill_crushing_batches_", "cane_zone_and_sugar_grade_spec", QString::fromUtf8("50kg Brown Mill-White Sugar · 600 Bags (30 MT) · Zone B Cane")},
        {"sugar_mill_crushing_batches_", "fifty_kg_bags_produced", 600},
        {"sugar_mill_crushing_batches_", "mill_gate_price_per_bag", 6200},
        {"sugar_mill_crushing_batches_", "cane_lab_and_afa_levy_fee", 80000},
        {"sugar_mill_crushing_batches_", "pol_sucrose_percent", 13.2},
        {"sugar_mill_crushing_batches_", "afa_sugar_directorate_cert_ref", ""},
        {"sugar_mill_crushing_batches_", "status", "pol_sucrose_afa_cleared"},
    };
    // 600 bags x 6200 = 3720000, plus the levy fee of 80000, makes 3800000. The percentage plays
    // no part in this sum.
    m.bookedDefaults = {{"sugar_mill_crushing_batches_", 3800000, "1100"}};
    // Dropping or renaming one of these members stops the build at this list, so a change to the
    // record has to be carried over here. The casts pick the gate and reference functions for this
    // record out of those sharing the name.
    m.names = named(&SugarMillCrushingBatch::id, &SugarMillCrushingBatch::tenant_id,
                    &SugarMillCrushingBatch::sugar_batch_number,
                    &SugarMillCrushingBatch::wholesale_distributor_or_outgrower,
                    &SugarMillCrushingBatch::cane_zone_and_sugar_grade_spec,
                    &SugarMillCrushingBatch::fifty_kg_bags_produced, &SugarMillCrushingBatch::mill_gate_price_per_bag,
                    &SugarMillCrushingBatch::cane_lab_and_afa_levy_fee, &SugarMillCrushingBatch::pol_sucrose_percent,
                    &SugarMillCrushingBatch::afa_sugar_directorate_cert_ref,
                    &SugarMillCrushingBatch::invoice_doc_number, &SugarMillCrushingBatch::status,
                    &SugarMillCrushingBatch::currency, &SugarMillCrushingBatch::created_at,
                    &sugarMillCrushingBatchFromJson, &sugarMillCrushingBatchToJson,
                    &HealthVault::getSugarMillCrushingBatches,
                    static_cast<bool (*)(const SugarMillCrushingBatch&)>(&industry::passesGate),
                    static_cast<QString (*)(const SugarMillCrushingBatch&)>(&industry::referenceSample),
                    kDispatchSugar);
    return m;
}

} // namespace zuvenika::test::conformance
