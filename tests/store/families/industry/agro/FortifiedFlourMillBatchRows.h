/*
 * States how a fortified flour batch is invoiced and what a new one contains. The billing entry
 * links the mill policy to the operation that checks fortification, the default rows describe the
 * untouched record, and the booked row carries the total that follows from them. Since the rows
 * refer to tables and fields by string, the member list at the end supplies the check the compiler
 * can make.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/FortifiedFlourMillBatch.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kDispatchFlour)(const QString&, FortifiedFlourMillBatch&, bool, FinancialDocument*,
                                                   QString*) = &AgroVault::verifyFortificationAndInvoiceFlour;

inline MemberRows fortifiedFlourMillBatchRows()
{
    MemberRows m;
    // The operation matches the common invoicing shape, with the gate flag passed as a bool ahead
    // of the document, so its address is enough.
    m.families = {
        {"fortified_flour_mill_batches_", industryFamily(industry::kFlourMillPolicy, &AgroVault::verifyFortificationAndInvoiceFlour)},
    };
    // The assay default is a bool, where the other gated lots list a measured figure. It is false,
    // so a passing assay has to be set on the record and is not assumed.
    m.outsideDefaults = {
        {"fortified_flour_mill_batches_", "flour_and_fortification_spec", QString::fromUtf8("Grade-1 Fortified Wheat Flour · 24kg Bales · Vitamin-A/Iron")},
        {"fortified_flour_mill_batches_", "metric_tonnes_milled", 25},
        {"fortified_flour_mill_batches_", "price_per_metric_tonne", 82000},
        {"fortified_flour_mill_batches_", "premix_dosing_and_kebs_lab_fee", 50000},
        {"fortified_flour_mill_batches_", "vitamin_a_and_iron_assay_passed", false},
        {"fortified_flour_mill_batches_", "kebs_fortification_lot_ref", ""},
        {"fortified_flour_mill_batches_", "status", "fortification_assay_passed_dispatched"},
    };
    // 25 tonnes x 82000 = 2050000, plus the 50000 premix and lab fee, gives 2100000. The price is
    // per tonne, so the 24kg bale size in the spec text does not enter the sum.
    m.bookedDefaults = {{"fortified_flour_mill_batches_", 2100000, "1100"}};
    // A new field on the record is not picked up by itself: this list reports members that vanish
    // or change name, not ones that are added. A field with a default needs its own row above as
    // well.
    m.names = named(&FortifiedFlourMillBatch::id, &FortifiedFlourMillBatch::tenant_id,
                    &FortifiedFlourMillBatch::mill_batch_number,
                    &FortifiedFlourMillBatch::wholesale_chain_or_distributor,
                    &FortifiedFlourMillBatch::flour_and_fortification_spec,
                    &FortifiedFlourMillBatch::metric_tonnes_milled, &FortifiedFlourMillBatch::price_per_metric_tonne,
                    &FortifiedFlourMillBatch::premix_dosing_and_kebs_lab_fee,
                    &FortifiedFlourMillBatch::vitamin_a_and_iron_assay_passed,
                    &FortifiedFlourMillBatch::kebs_fortification_lot_ref, &FortifiedFlourMillBatch::invoice_doc_number,
                    &FortifiedFlourMillBatch::status, &FortifiedFlourMillBatch::currency,
                    &FortifiedFlourMillBatch::created_at, &fortifiedFlourMillBatchFromJson,
                    &fortifiedFlourMillBatchToJson, &AgroVault::getFortifiedFlourMillBatches,
                    static_cast<bool (*)(const FortifiedFlourMillBatch&)>(&industry::passesGate),
                    static_cast<QString (*)(const FortifiedFlourMillBatch&)>(&industry::referenceSample),
                    kDispatchFlour);
    return m;
}

} // namespace zuvenika::test::conformance
