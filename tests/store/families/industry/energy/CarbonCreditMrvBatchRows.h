/*
 * Describes the carbon credit batch to the conformance tables, from the call that bills it to the
 * total its defaults produce. One function builds the whole description in a local MemberRows and
 * returns it. The operation is reached twice: the families entry hands it to the shared
 * industryFamily helper, while a constant with the signature written out goes into the names list.
 * The defaults and the booked total are separate literals, so nothing here recalculates one from
 * the other.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/energy/CarbonCreditMrvBatch.h"
#include "store/families/industry/energy/EnergyVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kSettleOffsets)(const QString&, CarbonCreditMrvBatch&, bool, FinancialDocument*,
                                                   QString*) = &EnergyVault::verifyMrvAndInvoiceCarbonOffsets;

inline MemberRows carbonCreditMrvBatchRows()
{
    // The lists do not read each other while being filled, so the order of the assignments is
    // free.
    MemberRows m;
    // The operation has the plain billing shape (tenant, record, flag, document, error), so it
    // goes to industryFamily directly with no lambda to adapt it.
    m.families = {
        {"carbon_credit_mrv_batches_",
         industryFamily(industry::kCarbonMrvPolicy, &EnergyVault::verifyMrvAndInvoiceCarbonOffsets)},
    };
    // The spec text holds a middle dot, which is outside ASCII, so fromUtf8 states how its bytes
    // are decoded.
    m.outsideDefaults = {
        {"carbon_credit_mrv_batches_", "vintage_and_registry_spec",
         QString::fromUtf8("2026 Kenya Clean-Cookstove Vintage · Verra VCS")},
        {"carbon_credit_mrv_batches_", "verified_tonnes_co2e", 2500},
        {"carbon_credit_mrv_batches_", "price_per_tonne_co2e", 1400},
        {"carbon_credit_mrv_batches_", "mrv_audit_and_registry_fee", 180000},
        {"carbon_credit_mrv_batches_", "independent_mrv_and_serial_retired", false},
        {"carbon_credit_mrv_batches_", "verra_registry_serial_ref", ""},
        {"carbon_credit_mrv_batches_", "status", "mrv_verified_vintage_settled"},
    };
    // 2500 tonnes at 1400 make 3500000, and the 180000 audit fee is added once, not per tonne,
    // giving 3680000.
    m.bookedDefaults = {{"carbon_credit_mrv_batches_", 3680000, "1100"}};
    // A bare member address fixes the name but not the type: renaming verified_tonnes_co2e breaks
    // this list, while changing its number type would not by itself. The two casts and
    // kSettleOffsets do fix full signatures.
    m.names = named(&CarbonCreditMrvBatch::id, &CarbonCreditMrvBatch::tenant_id,
                    &CarbonCreditMrvBatch::carbon_batch_number, &CarbonCreditMrvBatch::offset_buyer_or_corporate_esg,
                    &CarbonCreditMrvBatch::vintage_and_registry_spec, &CarbonCreditMrvBatch::verified_tonnes_co2e,
                    &CarbonCreditMrvBatch::price_per_tonne_co2e, &CarbonCreditMrvBatch::mrv_audit_and_registry_fee,
                    &CarbonCreditMrvBatch::independent_mrv_and_serial_retired,
                    &CarbonCreditMrvBatch::verra_registry_serial_ref, &CarbonCreditMrvBatch::invoice_doc_number,
                    &CarbonCreditMrvBatch::status, &CarbonCreditMrvBatch::currency, &CarbonCreditMrvBatch::created_at,
                    &carbonCreditMrvBatchFromJson, &carbonCreditMrvBatchToJson,
                    &EnergyVault::getCarbonCreditMrvBatches,
                    static_cast<bool (*)(const CarbonCreditMrvBatch&)>(&industry::passesGate),
                    static_cast<QString (*)(const CarbonCreditMrvBatch&)>(&industry::referenceSample), kSettleOffsets);
    return m;
}

} // namespace zuvenika::test::conformance
