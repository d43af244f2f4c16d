/*
 * Prepares the rows for optical lab orders, whose table is billed through the opening operation
 * while the later dispensing operation is checked by signature alone. A small lambda adapts the
 * opening call to the common form the tests use. The defaults cover more than the priced fields,
 * reaching the order number, patient name, receipt references and currency.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/OpticalRefractionLabOrder.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kOpenOptical)(const QString&, OpticalRefractionLabOrder&, const QString&,
                                                 FinancialDocument*, QString*) = &HealthVault::openOpticalRefractionLabOrder;
// Dispensing takes two strings, a bool and a double instead of the order record, so it does not
// fit the record-based call used in families. It is referenced again only in names.
inline bool (VaultDatabase::*const kDispenseEyewear)(const QString&, const QString&, bool, double, const QString&,
                                                     FinancialDocument*,
                                                     QString*) = &HealthVault::verifyLensQcAndDispenseEyewear;

inline MemberRows opticalRefractionLabOrderRows()
{
    MemberRows m;
    m.families = {
        {"optical_refraction_lab_orders_",
         industryFamilyCalling(industry::kOpticalLabOrderPolicy,
                               [](VaultDatabase& db, const QString& tenant, OpticalRefractionLabOrder& o, bool,
                                  FinancialDocument* out, QString* error) {
                                   // The opening operation has no bool parameter, so the lambda
                                   // leaves its own unnamed. The empty string fills the remaining
                                   // text argument, and the operation's result and error pass back
                                   // unchanged.
                                   return faceOf<HealthVault>(db).openOpticalRefractionLabOrder(tenant, o, "", out, error);
                               })},
    };
    // The deposit_paid row carries a fourth value, 0, beside its default of 6000; the other rows
    // here stop at three. Keep that extra value when editing the amount.
    m.outsideDefaults = {
        {"optical_refraction_lab_orders_", "order_number", ""},
        {"optical_refraction_lab_orders_", "patient_name", ""},
        {"optical_refraction_lab_orders_", "od_rx_spec", "OD: -1.75 / -0.50 x 180"},
        {"optical_refraction_lab_orders_", "os_rx_spec", "OS: -2.00 / -0.25 x 175"},
        {"optical_refraction_lab_orders_", "pupillary_distance_mm", 63},
        {"optical_refraction_lab_orders_", "frame_and_lens_package", "Titanium Rimless + Blue-Cut Progressive"},
        {"optical_refraction_lab_orders_", "total_order_price", 14500},
        {"optical_refraction_lab_orders_", "deposit_paid", 6000, 0},
        {"optical_refraction_lab_orders_", "lab_ready_verified", false},
        {"optical_refraction_lab_orders_", "deposit_receipt_doc", ""},
        {"optical_refraction_lab_orders_", "balance_receipt_doc", ""},
        {"optical_refraction_lab_orders_", "status", "in_optical_lab"},
        {"optical_refraction_lab_orders_", "currency", "KES"},
    };
    // No field pointers are listed for this record, so renaming a field is not caught by this
    // call. The string keys above must be kept in step by hand.
    m.names = named(&opticalRefractionLabOrderFromJson, &opticalRefractionLabOrderToJson,
                    &HealthVault::getOpticalRefractionLabOrders, kOpenOptical, kDispenseEyewear);
    return m;
}

} // namespace zuvenika::test::conformance
