/*
 * Bills dispensed isotope doses with a receipt instead of an invoice, from a table that a macro
 * binds to the HealthVault members. The table supplies the amount, the gate that must be met first
 * and the texts of the receipt and its summary. No billing step is written out here, so a change
 * of terms is a change to kIsotopeDosePolicy.
 */
#include "store/families/industry/health/HealthOperations.h"
#include "store/families/industry/health/NuclearMedicineDoseOrder.h"

namespace zuvenika {

using Dose = NuclearMedicineDoseOrder;
ZUVENIKA_INDUSTRY_BILL(HealthVault::getNuclearMedicineDoseOrders, HealthVault::sharedNuclearMedicineDoseOrders,
                       HealthVault::verifyKnraAssayAndBillIsotope, kIsotopeDosePolicy);
// Variant::Receipt goes with receipt_doc_number as the document field; the two must stay in step.
// The shielding and physicist fee is charged once per order: at the defaults 5 x 64000 + 30000 =
// 350000. Designated initializers must follow the order in which Policy declares its members.
const Policy<Dose> industry::kIsotopeDosePolicy{
    .party = &Dose::oncology_hospital_or_patient_name, .amount = {.count = &Dose::isotope_doses_dispensed,
               .rate = &Dose::fee_per_isotope_dose, .fee = &Dose::cyclotron_shielding_and_physicist_fee},
    .gate = {.flag = &Dose::knra_assay_and_physicist_signed, .reference = &Dose::knra_radiation_physicist_ref,
             .text = "KNRA Radiation Safety Gate Blocked: Calibrated MBq dose-calibrator assay and KNRA medical "
                     "radiation physicist sign-off are required before isotope administration.",
             .sample = "KNRA-RAD-PET-2026-119"},
    .variant = Variant::Receipt, .document = &Dose::receipt_doc_number,
    .notes = {"Nuclear Med %1 (%2 · %3 doses · %4)",
              {&Dose::isotope_order_number, &Dose::isotope_and_scan_protocol_spec, &Dose::isotope_doses_dispensed,
               &Dose::knra_radiation_physicist_ref}},
    .lines = {{{"%1 — PET-CT Radiopharmaceutical Isotope Dispensing (%2 doses)",
                {&Dose::isotope_order_number, &Dose::isotope_doses_dispensed}}, "order"}},
    .summary = {"Dispensed %1 (%2 · %3 doses · %4 %5)",
                {&Dose::isotope_order_number, &Dose::oncology_hospital_or_patient_name, &Dose::isotope_doses_dispensed,
                 &Dose::currency, Arg<Dose>::amount(0)}},
    .firstCheck = "Enter oncology hospital/patient and valid radiopharmaceutical dose rate.",
    .failure = "Failed to issue nuclear medicine isotope receipt.", .auditType = "nuclear_med_knra_cleared",
    .money = FamilyMoney::Kind::Goods};

} // namespace zuvenika
