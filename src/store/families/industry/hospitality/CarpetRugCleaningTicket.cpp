/*
 * Bills the cleaning of a rug by its area and issues a receipt, provided the pre-wash inspection
 * has been signed. The macro links the HospitalityVault methods to the policy below, and the
 * policy points at the record's fields for the price, the gate and the texts. The ticket is taken
 * in and billed in the same call.
 */
#include "store/families/industry/hospitality/CarpetRugCleaningTicket.h"
#include "store/families/industry/hospitality/HospitalityOperations.h"

namespace zuvenika {

using RugTicket = CarpetRugCleaningTicket;
ZUVENIKA_INDUSTRY_BILL(HospitalityVault::getCarpetRugCleaningTickets, HospitalityVault::sharedCarpetRugCleaningTickets,
                       HospitalityVault::intakeVerifyAndBillCarpetRug, kCarpetRugPolicy);
// The defaults give 120 x 85 + 1500 = 11700. The area may be fractional and has a floor of 1, so a
// 0.4 sq-ft piece is charged as one: 85 + 1500 = 1585.
const Policy<RugTicket> industry::kCarpetRugPolicy{
    .party = &RugTicket::client_name_and_phone, .amount = {.quantity = &RugTicket::area_sq_feet, .floor = 1,
               .rate = &RugTicket::rate_per_sq_foot, .fee = &RugTicket::stain_treatment_addon},
    .gate = {.flag = &RugTicket::pre_wash_inspection_signed,
             .text = "Rug Pre-Inspection Gate Blocked: Signed pre-wash stain & fabric condition inspection is required "
                     "before intake."},
    .variant = Variant::Receipt, .document = &RugTicket::receipt_doc_number,
    .notes = {"Carpet & Rug Cleaning %1 (%2 · %3 sq-ft)", {&RugTicket::ticket_number,
              &RugTicket::rug_material_and_roll_tag, {&RugTicket::area_sq_feet, 0}}},
    .lines = {{{"%1 — Rug Wash & Stain Treatment (%2)", {&RugTicket::ticket_number,
                &RugTicket::rug_material_and_roll_tag}}, "job"}},
    .summary = {"Logged %1 (%2 · %3 sq-ft · %4 %5)", {&RugTicket::ticket_number, &RugTicket::client_name_and_phone,
                {&RugTicket::area_sq_feet, 0}, &RugTicket::currency, Arg<RugTicket>::amount(0)}},
    .firstCheck = "Enter client name and valid carpet/rug cleaning area and rate.",
    .failure = "Failed to issue carpet cleaning receipt.", .auditType = "carpet_rug_cleaning_billed"};

} // namespace zuvenika
