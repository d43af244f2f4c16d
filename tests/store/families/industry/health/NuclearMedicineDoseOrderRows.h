/*
 * Gives the conformance tests their view of isotope dose orders, from the operation that bills
 * them to the total their defaults should book. The operation takes a bool and an extra string
 * ahead of the document output, and industryFamily accepts that shape without an adapter.
 * nuclearMedicineDoseOrderRows() fills the MemberRows parts one by one; they do not read each
 * other, so keeping the prefix, field names and amounts in agreement is left to whoever edits
 * them.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/NuclearMedicineDoseOrder.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kDispenseIsotope)(const QString&, NuclearMedicineDoseOrder&, bool, const QString&,
                                                     FinancialDocument*,
                                                     QString*) = &HealthVault::verifyKnraAssayAndBillIsotope;

// Returns data and callables only. The stored member pointer needs a database object before it can
// run, so calling this function has no billing effect.
inline MemberRows nuclearMedicineDoseOrderRows()
{
    MemberRows m;
    m.families = {
        {"nuclear_medicine_dose_orders_",
         industryFamily(industry::kIsotopeDosePolicy, &HealthVault::verifyKnraAssayAndBillIsotope)},
    };
    // The assay flag defaults to false and the physicist reference to empty, while the default
    // status text reads as cleared. A change to the dose count or to either fee here also moves
    // the booked amount below.
    m.outsideDefaults = {
        {"nuclear_medicine_dose_orders_", "isotope_and_scan_protocol_spec", "18F-FDG 370 MBq Whole-Body Oncology PET-CT + Calibration Assay"},
        {"nuclear_medicine_dose_orders_", "isotope_doses_dispensed", 5},
        {"nuclear_medicine_dose_orders_", "fee_per_isotope_dose", 64000},
        {"nuclear_medicine_dose_orders_", "cyclotron_shielding_and_physicist_fee", 30000},
        {"nuclear_medicine_dose_orders_", "knra_assay_and_physicist_signed", false},
        {"nuclear_medicine_dose_orders_", "knra_radiation_physicist_ref", ""},
        {"nuclear_medicine_dose_orders_", "status", "knra_isotope_assay_cleared"},
    };
    // Five doses at 64000 come to 320000, and the single 30000 shielding and physicist fee makes
    // 350000. Charging that fee per dose would give 470000 instead, so this row tells the two
    // readings apart.
    m.bookedDefaults = {{"nuclear_medicine_dose_orders_", 350000, "1020"}};
    // Each cast names the exact parameter and return type, which selects one overload and lets
    // named() deduce its argument.
    m.names = named(&NuclearMedicineDoseOrder::id, &NuclearMedicineDoseOrder::tenant_id,
                    &NuclearMedicineDoseOrder::isotope_order_number,
                    &NuclearMedicineDoseOrder::oncology_hospital_or_patient_name,
                    &NuclearMedicineDoseOrder::isotope_and_scan_protocol_spec,
                    &NuclearMedicineDoseOrder::isotope_doses_dispensed,
                    &NuclearMedicineDoseOrder::fee_per_isotope_dose,
                    &NuclearMedicineDoseOrder::cyclotron_shielding_and_physicist_fee,
                    &NuclearMedicineDoseOrder::knra_assay_and_physicist_signed,
                    &NuclearMedicineDoseOrder::knra_radiation_physicist_ref,
                    &NuclearMedicineDoseOrder::receipt_doc_number, &NuclearMedicineDoseOrder::status,
                    &NuclearMedicineDoseOrder::currency, &NuclearMedicineDoseOrder::created_at,
                    &nuclearMedicineDoseOrderFromJson, &nuclearMedicineDoseOrderToJson,
                    &HealthVault::getNuclearMedicineDoseOrders,
                    static_cast<bool (*)(const NuclearMedicineDoseOrder&)>(&industry::passesGate),
                    static_cast<QString (*)(const NuclearMedicineDoseOrder&)>(&industry::referenceSample),
                    kDispenseIsotope);
    return m;
}

} // namespace zuvenika::test::conformance
