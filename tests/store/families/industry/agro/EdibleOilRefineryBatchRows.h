/*
 * Gives the expectations for a refined oil batch that is billed against a receipt number instead
 * of an invoice number. Its policy and free fatty acid operation form the billing entry, and the
 * default rows supply the figures from which the booked amount follows. All entries use one table
 * name, which has to match exactly. The member list adds a compile-time hold on the record, its
 * JSON functions and its vault access.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/EdibleOilRefineryBatch.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kDispatchOil)(const QString&, EdibleOilRefineryBatch&, bool, const QString&,
                                                 FinancialDocument*, QString*) = &AgroVault::verifyFfaAndBillRefinedOil;

inline MemberRows edibleOilRefineryBatchRows()
{
    MemberRows m;
    // The operation's extra text argument before the document needs no lambda here; industryFamily
    // takes this form of member pointer too.
    m.families = {
        {"edible_oil_refinery_batches_",
         industryFamily(industry::kOilRefineryPolicy, &AgroVault::verifyFfaAndBillRefinedOil)},
    };
    // Numbers are given as numbers and the certificate reference as an empty string, so a blank
    // reference is itself an expected default and not an omitted row.
    m.outsideDefaults = {
        {"edible_oil_refinery_batches_", "refined_oil_and_tanker_spec",
         QString::fromUtf8("RBD Palm Olein Fortified (Vit A) · 25-MT Bulk Food-Grade Tanker")},
        {"edible_oil_refinery_batches_", "metric_tonnes_refined", 25},
        {"edible_oil_refinery_batches_", "price_per_refined_tonne", 168000},
        {"edible_oil_refinery_batches_", "bleaching_and_ffa_lab_fee", 100000},
        {"edible_oil_refinery_batches_", "free_fatty_acid_percent", 0.08},
        {"edible_oil_refinery_batches_", "kebs_fortification_cert_ref", ""},
        {"edible_oil_refinery_batches_", "status", "ffa_kebs_fortified_dispatched"},
    };
    // 25 tonnes x 168000 = 4200000, plus the 100000 lab fee, gives 4300000. The account code is
    // text; the rows for records with a receipt_doc_number carry "1010", those with an
    // invoice_doc_number "1100".
    m.bookedDefaults = {{"edible_oil_refinery_batches_", 4300000, "1010"}};
    // Each gate helper is cast to the signature taking an EdibleOilRefineryBatch, which selects
    // one overload. Without the cast the call to named() would not compile.
    m.names = named(&EdibleOilRefineryBatch::id, &EdibleOilRefineryBatch::tenant_id,
                    &EdibleOilRefineryBatch::refinery_batch_number,
                    &EdibleOilRefineryBatch::fmcg_distributor_or_soap_maker,
                    &EdibleOilRefineryBatch::refined_oil_and_tanker_spec,
                    &EdibleOilRefineryBatch::metric_tonnes_refined, &EdibleOilRefineryBatch::price_per_refined_tonne,
                    &EdibleOilRefineryBatch::bleaching_and_ffa_lab_fee,
                    &EdibleOilRefineryBatch::free_fatty_acid_percent,
                    &EdibleOilRefineryBatch::kebs_fortification_cert_ref, &EdibleOilRefineryBatch::receipt_doc_number,
                    &EdibleOilRefineryBatch::status, &EdibleOilRefineryBatch::currency,
                    &EdibleOilRefineryBatch::created_at, &edibleOilRefineryBatchFromJson,
                    &edibleOilRefineryBatchToJson, &AgroVault::getEdibleOilRefineryBatches,
                    static_cast<bool (*)(const EdibleOilRefineryBatch&)>(&industry::passesGate),
                    static_cast<QString (*)(const EdibleOilRefineryBatch&)>(&industry::referenceSample), kDispatchOil);
    return m;
}

} // namespace zuvenika::test::conformance
