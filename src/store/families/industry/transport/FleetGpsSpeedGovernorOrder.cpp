/*
 * Bills the fitting of speed governors and their yearly telematics through one policy table, which
 * the macro connects to the list methods and to the sealing method. Price, gate, receipt text and
 * audit text all come from that table, so this code has no calculation of its own.
 */
#include "store/families/industry/transport/FleetGpsSpeedGovernorOrder.h"
#include "store/families/industry/transport/TransportOperations.h"

namespace zuvenika {

using GovernorOrder = FleetGpsSpeedGovernorOrder;
// The fitting is the amount's rate (one unit), the subscription its fee: each counts at least 0.
ZUVENIKA_INDUSTRY_BILL(TransportVault::getFleetGpsGovernorOrders, TransportVault::sharedFleetGpsGovernorOrders,
                       TransportVault::sealGovernorAndBillTelematics, kSpeedGovernorPolicy);
// No quantity is named, so the price is simply the two fees: 24000 plus 12000 is 36000 by default,
// and a fitting fee of -500 would leave 12000. The gate needs both the verified seal flag and the
// certificate reference. The money kind is set to Goods here, where the charter, relocation and
// forensic policies leave it at its default.
const Policy<GovernorOrder> industry::kSpeedGovernorPolicy{
    .party = &GovernorOrder::fleet_operator_name,
    .amount = {.rate = &GovernorOrder::hardware_fitting_fee, .fee = &GovernorOrder::annual_sim_telematics_sub_fee},
    .gate = {.flag = &GovernorOrder::ntsa_tamper_seal_verified, .reference = &GovernorOrder::ntsa_calibration_cert_ref,
             .text = "NTSA Speed-Governor Gate Blocked: Verified tamper-proof seal and NTSA calibration certificate ref "
                     "are required.", .sample = "NTSA-GOV-2026-6620"},
    .variant = Variant::Receipt, .document = &GovernorOrder::receipt_doc_number,
    .notes = {"GPS & Speed-Governor %1 (%2 · NTSA %3)", {&GovernorOrder::seal_cert_number,
              &GovernorOrder::vehicle_plate_and_unit_spec, &GovernorOrder::ntsa_calibration_cert_ref}},
    .lines = {{{"%1 — NTSA Sealed Speed-Governor & 4G GPS Telematics", {&GovernorOrder::seal_cert_number}}, "unit"}},
    .summary = {"Sealed %1 (%2 · %3 · %4 %5)",
                {&GovernorOrder::seal_cert_number, &GovernorOrder::fleet_operator_name,
                 &GovernorOrder::ntsa_calibration_cert_ref, &GovernorOrder::currency, Arg<GovernorOrder>::amount(0)}},
    .firstCheck = "Enter fleet operator name and valid speed-governor/telematics fee.",
    .failure = "Failed to issue GPS & speed-governor receipt.", .auditType = "fleet_gps_governor_sealed",
    .money = FamilyMoney::Kind::Goods};

} // namespace zuvenika
