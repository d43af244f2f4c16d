#pragma once

#include "store/families/industry/health/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kOpticalRefractionLabOrderDispensedCollected[] = "dispensed_collected";
inline constexpr char kOpticalRefractionLabOrderInOpticalLab[] = "in_optical_lab";

// A patient's spectacle order: both eyes' prescription, the PD and the frame and lens package,
// its deposit receipted when it goes to the lens lab; handed over once the lenses pass their
// quality check and the price is paid, the balance receipted.
#define ZUVENIKA_OPTICAL_REFRACTION_LAB_ORDER(F)                                                                       \
    ZUVENIKA_FAMILY_KEYS(F)                                                                                            \
    F(Ref, order_number) /* "OPT-LEN-0001" */                                                                          \
    F(Text, patient_name)                                                                                              \
    F(Text, od_rx_spec, "OD: -1.75 / -0.50 x 180")                                                                     \
    F(Text, os_rx_spec, "OS: -2.00 / -0.25 x 175")                                                                     \
    F(Number, pupillary_distance_mm, 63)                                                                               \
    F(Text, frame_and_lens_package, "Titanium Rimless + Blue-Cut Progressive")                                         \
    F(Number, total_order_price, 14500)                                                                                \
    F(ReadNumber, deposit_paid, 6000,                                                                                  \
      0) /* the deposit, later plus the balance; a stored order without one paid none */                               \
    F(Flag, lab_ready_verified, false)                                                                                 \
    F(Text, deposit_receipt_doc)                                                                                       \
    F(Text, balance_receipt_doc)                                                                                       \
    ZUVENIKA_INDUSTRY_TAIL(F, kOpticalRefractionLabOrderInOpticalLab)
ZUVENIKA_POLICY_RECORD(OpticalRefractionLabOrder, opticalRefractionLabOrderFromJson, opticalRefractionLabOrderToJson,
                       ZUVENIKA_OPTICAL_REFRACTION_LAB_ORDER, kOpticalLabOrders, kOpticalLabOrderPolicy);

} // namespace zuvenika
