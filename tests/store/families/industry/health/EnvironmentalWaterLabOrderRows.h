/*
 * Supplies the conformance data for water lab orders, joining a billing policy and the vault's
 * certify-and-invoice method to the defaults and symbols the tests look for. Control passes
 * through environmentalWaterLabOrderRows() once per call and returns a fresh MemberRows by value,
 * with no shared state between calls. The billing method travels as a member pointer and can run
 * only when a database object is supplied.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/health/EnvironmentalWaterLabOrder.h"
#include "store/families/industry/health/HealthVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kCertifyWaterLab)(const QString&, EnvironmentalWaterLabOrder&, bool, FinancialDocument*,
                                                     QString*) = &HealthVault::verifyNemaLimitsAndInvoiceLab;

// Being defined in a header, the function needs inline so that several test sources can include it
// without duplicate definitions at link time.
inline MemberRows environmentalWaterLabOrderRows()
{
    MemberRows m;
    m.families = {
        {"environmental_water_lab_orders_",
         industryFamily(industry::kWaterLabPolicy, &HealthVault::verifyNemaLimitsAndInvoiceLab)},
    };
    // The sample text holds a middle dot, which is outside ASCII, so its bytes are decoded
    // explicitly as UTF-8. The pH of 7.2 has no exact binary form; an exact comparison holds only
    // while both sides round the same decimal to the same type.
    m.outsideDefaults = {
        {"environmental_water_lab_orders_", "sample_type_and_source",
         QString::fromUtf8("Effluent Discharge & Borehole Potability · 6 Params")},
        {"environmental_water_lab_orders_", "samples_analyzed_count", 6},
        {"environmental_water_lab_orders_", "fee_per_sample_suite", 8500},
        {"environmental_water_lab_orders_", "measured_ph_level", 7.2},
        {"environmental_water_lab_orders_", "nema_effluent_limit_passed", false},
        {"environmental_water_lab_orders_", "lead_chemist_sign_off_ref", ""},
        {"environmental_water_lab_orders_", "status", "nema_cleared_invoiced"},
    };
    // Six samples at 8500 each give 51000. No separate fixed fee appears among the defaults, so
    // the product is the whole amount.
    m.bookedDefaults = {{"environmental_water_lab_orders_", 51000, "1100"}};
    // For the fields, named() deduces the pointer types, so a removed or renamed field breaks the
    // build but a changed field type may not. The two casts and kCertifyWaterLab are stricter,
    // since they spell out full signatures.
    m.names = named(&EnvironmentalWaterLabOrder::id, &EnvironmentalWaterLabOrder::tenant_id,
                    &EnvironmentalWaterLabOrder::lab_cert_number,
                    &EnvironmentalWaterLabOrder::client_factory_or_estate,
                    &EnvironmentalWaterLabOrder::sample_type_and_source,
                    &EnvironmentalWaterLabOrder::samples_analyzed_count,
                    &EnvironmentalWaterLabOrder::fee_per_sample_suite, &EnvironmentalWaterLabOrder::measured_ph_level,
                    &EnvironmentalWaterLabOrder::nema_effluent_limit_passed,
                    &EnvironmentalWaterLabOrder::lead_chemist_sign_off_ref,
                    &EnvironmentalWaterLabOrder::invoice_doc_number, &EnvironmentalWaterLabOrder::status,
                    &EnvironmentalWaterLabOrder::currency, &EnvironmentalWaterLabOrder::created_at,
                    &environmentalWaterLabOrderFromJson, &environmentalWaterLabOrderToJson,
                    &HealthVault::getEnvironmentalWaterLabOrders,
                    static_cast<bool (*)(const EnvironmentalWaterLabOrder&)>(&industry::passesGate),
                    static_cast<QString (*)(const EnvironmentalWaterLabOrder&)>(&industry::referenceSample),
                    kCertifyWaterLab);
    return m;
}

} // namespace zuvenika::test::conformance
