/*
 * Receipts the hire of a concert stage by the show day, after the rigging and its power supply
 * have been signed off. The macro connects the HospitalityVault methods to a single policy, which
 * names the fields used for the price, the safety gate and the wording. The certificate reference
 * that the gate asks for is also quoted in the receipt notes and the audit summary.
 */
#include "store/families/industry/hospitality/ConcertStageRiggingOrder.h"
#include "store/families/industry/hospitality/HospitalityOperations.h"

namespace zuvenika {

using RiggingOrder = ConcertStageRiggingOrder;
ZUVENIKA_INDUSTRY_BILL(HospitalityVault::getConcertStageRiggingOrders,
                       HospitalityVault::sharedConcertStageRiggingOrders,
                       HospitalityVault::certifyLoadAndBillStageRigging, kStageRiggingPolicy);
// The days multiply the rate, while the generator and crew fee is added once: 2 days at 150000
// with a 40000 fee come to 340000. The gate needs the signature and the certificate reference
// together; one does not replace the other. Bank Transfer is the fallback payment method.
const Policy<RiggingOrder> industry::kStageRiggingPolicy{
    .party = &RiggingOrder::promoter_or_event_client,
    .amount = {.count = &RiggingOrder::show_days_booked, .rate = &RiggingOrder::rate_per_show_day,
               .fee = &RiggingOrder::generator_and_crew_fee},
    .gate = {.flag = &RiggingOrder::rigger_load_and_power_safe_signed, .reference = &RiggingOrder::safety_cert_ref,
             .text = "Stage Rigging & Power Safety Gate Blocked: Certified rigger load-test and 3-phase electrical "
                     "safety sign-off are required before show handover.", .sample = "EPRA-RIG-SAFE-2026-619"},
    .variant = Variant::Receipt, .fallbackMethod = "Bank Transfer", .document = &RiggingOrder::receipt_doc_number,
    .notes = {"Concert Stage Rig %1 (%2 · %3d · Safety %4)",
              {&RiggingOrder::rigging_order_number, &RiggingOrder::stage_audio_and_led_spec,
               &RiggingOrder::show_days_booked, &RiggingOrder::safety_cert_ref}},
    .lines = {{{"%1 — Stage Rigging, Audio & LED Wall Rental (%2 days)",
                {&RiggingOrder::rigging_order_number, &RiggingOrder::show_days_booked}}, "event"}},
    .summary = {"Certified %1 (%2 · %3 · %4 %5)",
                {&RiggingOrder::rigging_order_number, &RiggingOrder::promoter_or_event_client,
                 &RiggingOrder::safety_cert_ref, &RiggingOrder::currency, Arg<RiggingOrder>::amount(0)}},
    .firstCheck = "Enter event promoter client and valid show-day stage rigging rate.",
    .failure = "Failed to issue concert stage rigging receipt.", .auditType = "concert_stage_rigging_certified"};

} // namespace zuvenika
