/*
 * Builds the test rows that tie the diagnostic_radiology_orders_ table to its billing operation,
 * its expected defaults and the symbols its record must offer. Two member-pointer constants fix
 * the operation signatures at compile time, and diagnosticRadiologyOrderRows() gathers everything
 * into one MemberRows value. Building the rows bills nothing: the lambda is only stored, and needs
 * a database handed to it later.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/health/DiagnosticRadiologyOrder.h"
#include "store/families/industry/health/HealthVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kBillScan)(const QString&, DiagnosticRadiologyOrder&, const QString&, FinancialDocument*,
                                              FinancialDocument*, QString*) = &HealthVault::billRadiologyScanAndSplitClaim;
// Listed in names only; the families entry runs the billing call and never this one. Its pointer
// takes no record and no document output, just three strings and the error.
inline bool (VaultDatabase::*const kReleaseRadiologyReport)(const QString&, const QString&, const QString&,
                                                            QString*) = &HealthVault::releaseRadiologistSignedReport;

inline MemberRows diagnosticRadiologyOrderRows()
{
    MemberRows m;
    m.families = {
        {"diagnostic_radiology_orders_",
         industryFamilyCalling(industry::kRadiologyScanPolicy,
                               [](VaultDatabase& db, const QString& tenant, DiagnosticRadiologyOrder& r, bool,
                                  FinancialDocument* out, QString* error) {
                                   // The record comes in by non-const reference, so this
                                   // overwrites the caller's value, including the default of 80
                                   // expected below. Billing through the table therefore starts
                                   // from a zero insurer percentage.
                                   r.insurer_coverage_percent = 0;
                                   // An adapter is needed because this operation has no bool
                                   // parameter and takes two document outputs. The unnamed bool is
                                   // dropped, the first document goes to out, and the second is
                                   // passed as null, so a caller of this row sees one document at
                                   // most.
                                   return faceOf<HealthVault>(db).billRadiologyScanAndSplitClaim(tenant, r, "", out, nullptr, error);
                               })},
    };
    m.outsideDefaults = {
        {"diagnostic_radiology_orders_", "scan_base_fee", 24000},
        {"diagnostic_radiology_orders_", "contrast_media_consumable_fee", 4500},
        {"diagnostic_radiology_orders_", "insurer_coverage_percent", 80},
        {"diagnostic_radiology_orders_", "radiologist_sign_off_ref", ""},
        {"diagnostic_radiology_orders_", "report_released", false},
        {"diagnostic_radiology_orders_", "status", "scan_billed_pending_report"},
    };
    // Taking these addresses makes a renamed or removed member a compile error, whereas the field
    // names in the default rows are plain strings the compiler cannot check.
    m.names = named(&DiagnosticRadiologyOrder::id, &DiagnosticRadiologyOrder::tenant_id,
                    &DiagnosticRadiologyOrder::scan_order_number, &DiagnosticRadiologyOrder::patient_and_modality,
                    &DiagnosticRadiologyOrder::scan_base_fee, &DiagnosticRadiologyOrder::contrast_media_consumable_fee,
                    &DiagnosticRadiologyOrder::insurer_coverage_percent,
                    &DiagnosticRadiologyOrder::radiologist_sign_off_ref, &DiagnosticRadiologyOrder::report_released,
                    &DiagnosticRadiologyOrder::copay_receipt_doc, &DiagnosticRadiologyOrder::insurer_claim_invoice_doc,
                    &DiagnosticRadiologyOrder::status, &DiagnosticRadiologyOrder::currency,
                    &DiagnosticRadiologyOrder::created_at, &diagnosticRadiologyOrderFromJson,
                    &diagnosticRadiologyOrderToJson, &HealthVault::getDiagnosticRadiologyOrders, kBillScan,
                    kReleaseRadiologyReport);
    return m;
}

} // namespace zuvenika::test::conformance
