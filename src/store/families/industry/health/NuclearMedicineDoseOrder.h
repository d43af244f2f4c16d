#pragma once

#include "store/families/industry/health/Records.h"

namespace zuvenika {

// Isotope doses dispensed (at least one billed) at the fee each plus the cyclotron, shielding and
// physicist fee, paid at once, once the dose-calibrator assay and the physicist's sign-off are in hand.
#define ZUVENIKA_NUCLEAR_MEDICINE_DOSE_ORDER(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, isotope_order_number) \
    F(Text, oncology_hospital_or_patient_name) \
    F(Text, isotope_and_scan_protocol_spec, "18F-FDG 370 MBq Whole-Body Oncology PET-CT + Calibration Assay") \
    F(Whole, isotope_doses_dispensed, 5) \
    F(Number, fee_per_isotope_dose, 64000) \
    F(Number, cyclotron_shielding_and_physicist_fee, 30000) \
    F(Flag, knra_assay_and_physicist_signed) \
    F(Text, knra_radiation_physicist_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "knra_isotope_assay_cleared")
ZUVENIKA_INDUSTRY_RECORD(NuclearMedicineDoseOrder, nuclearMedicineDoseOrderFromJson, nuclearMedicineDoseOrderToJson,
                         ZUVENIKA_NUCLEAR_MEDICINE_DOSE_ORDER, kNuclearMedicineDoseOrders, nuclearMedicineDoseOrders,
                         kIsotopeDosePolicy);

} // namespace zuvenika
