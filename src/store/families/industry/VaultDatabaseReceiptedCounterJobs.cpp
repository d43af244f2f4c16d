// Air waybills, marina berths, lodge folios, EV charging, aviation handling, school bus passes,
// roadside tows and donor entries: data for the verify-and-bill kit, each receipted at the counter.
#include "store/families/industry/IndustryKit.h"
#include "store/families/industry/ReceiptedCounterJobs.h"

namespace zuvenika {

using namespace industry;

namespace {

// Turns a negative weight, rate or fee into 0 and passes larger values through, so one mistyped
// minus cannot pull down the rest of a bill. The sums below apply it to the factors before they
// multiply: -2 times -3 would give a billable 6, while the two clamped values give 0.
double counterPos(double v)
{
    return std::max(v, 0.0);
}

// The heavier of gross weight and volume weight is charged, the latter being the cubic centimetres
// over 5000. A box of 120 x 100 x 80 cm holds 960000, hence 192 kg, so at 100 kg gross the bill
// runs on 192. With one dimension missing or negative the volume is 0 and the gross weight
// decides.
double awbChargeableKg(const AirFreightAwbShipment& w)
{
    return std::max(counterPos(w.actual_gross_weight_kg), counterPos(w.length_cm) * counterPos(w.width_cm) * counterPos(w.height_cm) / 5000);
}
// The surcharge is a percentage of the freight alone; the screening fee is added after it and
// carries none. 192 kg at 2.50 is 480, 20 percent adds 96, and a fee of 30 brings the total to
// 606.
double awbTotal(const AirFreightAwbShipment& w)
{
    const double freight = counterPos(w.rate_per_chargeable_kg) * awbChargeableKg(w);
    // The percentage is held between 0 and 50, so an entry of 80 bills as 50 and a negative one
    // gives no discount.
    return freight + freight * std::clamp(w.fuel_surcharge_percent, 0.0, 50.0) / 100 + counterPos(w.security_screening_fee);
}

double berthTotal(const MarinaYachtBerthStay& b)
{
    return std::max(b.vessel_length_overall_ft, 1.0) * std::max(b.mooring_nights, 1) * counterPos(b.rate_per_foot_per_night)
        + counterPos(b.shore_power_kwh_used) * counterPos(b.rate_per_shore_kwh) + counterPos(b.slipway_haul_out_fee);
}

// A folio has at least one adult even when none was entered, while children may be 0. lodgeStay
// repeats both minimums, so a change to either belongs in both places or the levy would count
// other guests than the room charge.
int lodgeGuests(const SafariLodgeGuestFolio& f)
{
    return std::max(f.adult_guests_count, 1) + std::max(f.child_guests_count, 0);
}
// Adults and children have their own nightly rates, and the sum is multiplied by at least one
// night. Two adults at 200 and one child at 100 for 3 nights come to 1500.
double lodgeStay(const SafariLodgeGuestFolio& f)
{
    return (std::max(f.adult_guests_count, 1) * counterPos(f.adult_per_night_sharing_rate)
            + std::max(f.child_guests_count, 0) * counterPos(f.child_per_night_rate))
        * std::max(f.nights_stayed, 1);
}
// The levy falls on each person for each night, children at the same rate as adults: 3 guests for
// 3 nights at 20 pay 180.
double lodgeLevy(const SafariLodgeGuestFolio& f)
{
    return counterPos(f.conservancy_park_levy_per_person_night) * std::max(f.nights_stayed, 1) * lodgeGuests(f);
}
double lodgeExtras(const SafariLodgeGuestFolio& f)
{
    return counterPos(f.game_drive_and_bush_dinner_extras);
}
// Adds the same three functions that price the folio's receipt lines, which keeps the lines and
// the total in step. A new charge needs a term here and a line in kLodgeFolioPolicy. 1500 for the
// stay, 180 levy and 70 extras give 1750.
double lodgeTotal(const SafariLodgeGuestFolio& f)
{
    return lodgeStay(f) + lodgeLevy(f) + lodgeExtras(f);
}

double evKwh(const EvChargingStationSession& s)
{
    return counterPos(s.kwh_energy_delivered);
}
double evTariff(const EvChargingStationSession& s)
{
    return counterPos(s.tariff_per_kwh);
}
// Only minutes beyond the grace period are billed: 45 idle with 15 of grace leaves 30, and 10 idle
// with 15 of grace leaves 0 rather than a credit. A negative grace is first raised to 0, since
// subtracting it would add minutes the car never stood there.
double evIdleMinutes(const EvChargingStationSession& s)
{
    return std::max(s.idle_overstay_minutes - std::max(s.idle_grace_minutes, 0), 0);
}
double evPenaltyRate(const EvChargingStationSession& s)
{
    return counterPos(s.idle_penalty_per_minute);
}
// Built from the four functions that kEvChargingPolicy also gives its receipt lines as quantity
// and price, so both sides work on the same clamped figures. 40 kWh at 0.50 is 20, and 30 billable
// minutes at 0.20 add 6, giving 26.
double evTotal(const EvChargingStationSession& s)
{
    return evKwh(s) * evTariff(s) + evIdleMinutes(s) * evPenaltyRate(s);
}

// Hangar nights may be 0, unlike berth and lodge nights, so an aircraft on a quick turnaround pays
// for fuel and handling alone. 1000 litres at 1.10 is 1100, two nights at 300 add 600, and a
// handling fee of 500 makes 2200.
double fboTotal(const AviationFboGroundHandlingTicket& t)
{
    return counterPos(t.vip_apron_handling_fee)
        + (counterPos(t.jet_a1_liters_uplifted) * counterPos(t.jet_a1_rate_per_liter)
           + counterPos(t.hangar_nightly_rate) * std::max(t.hangar_parking_nights, 0));
}

// The tariff of the mode written exactly "one_way", else the two-way one.
double busTariff(const SchoolBusTransportPass& p)
{
    // The mode picks the tariff before the clamp, so a one-way pass with a negative one-way tariff
    // costs 0 and does not fall back to the two-way price.
    return counterPos(p.trip_direction_mode == u"one_way" ? p.one_way_term_tariff : p.two_way_term_tariff);
}
// What is still owed, never below 0. A tariff of 300 with 120 paid leaves 180, and with 350 paid
// leaves 0. A negative payment counts as nothing paid, so it cannot raise the debt above the
// tariff.
double busBalance(const SchoolBusTransportPass& p)
{
    return counterPos(busTariff(p) - counterPos(p.amount_paid));
}
// An overpayment is change given, not receipted.
double busReceipted(const SchoolBusTransportPass& p)
{
    // Together with busBalance this makes up the whole tariff: of 300 with 120 paid, 120 is
    // receipted and 180 owed; with 350 paid, 300 is receipted and nothing owed.
    return std::min(busTariff(p), counterPos(p.amount_paid));
}

// Each charge is clamped by itself, so a negative winch fee cannot eat into the hook-up fee. Only
// the loaded distance is priced: 50 hook-up, 80 winch and 12 km at 3 make 166.
double towTotal(const RoadsideTowRecoveryDispatch& d)
{
    return counterPos(d.base_hookup_fee) + counterPos(d.winch_extraction_fee) + counterPos(d.loaded_tow_distance_km) * counterPos(d.rate_per_loaded_km);
}

double donorGift(const ChurchNgoDonorLedgerEntry& e)
{
    return counterPos(e.amount_given_to_date);
}
// The unpaid part of the pledge, 0 once gifts reach or pass it: 1000 pledged and 400 given leaves
// 600. A gift without a pledge leaves 0, which the policy's status then reports as fulfilled.
double donorBalance(const ChurchNgoDonorLedgerEntry& e)
{
    return counterPos(e.pledged_amount - donorGift(e));
}
// Either amount as entered counts for the check; a pledge alone is stored without a receipt.
double donorChecked(const ChurchNgoDonorLedgerEntry& e)
{
    // The raw fields are compared without a clamp, so two negative entries stay negative here,
    // while donorGift would turn the given amount into 0.
    return std::max(e.amount_given_to_date, e.pledged_amount);
}
// The certificate part is left out when no certificate is held.
QString donorFundAndCert(const ChurchNgoDonorLedgerEntry& e)
{
    QString out = e.restricted_fund ? QStringLiteral("Restricted Fund") : QStringLiteral("Unrestricted Fund");
    // Trimming serves the test alone: a reference of blanks counts as none, but a real one is
    // appended exactly as entered, outer blanks included.
    if (!e.tax_exempt_cert_ref.trimmed().isEmpty())
        out += QStringLiteral(" · Cert ") + e.tax_exempt_cert_ref;
    return out;
}

} // namespace

using AwbShip = AirFreightAwbShipment;
// Ties the list getter, the shared getter and the billing method to one policy. The policy is
// named here ahead of its definition, which works because the header has already declared it. The
// entries bound with this macro each carry a gate with a refusal text; those bound with
// ZUVENIKA_INDUSTRY_RECEIPT have none.
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getAirFreightAwbShipments, VaultDatabase::sharedAirFreightAwbShipments,
                       VaultDatabase::screenAndBillAirFreightAwb, kAirWaybillPolicy);
// Designated initializers must follow the order in which Policy declares its fields, so a new
// entry goes in its declared place or the file does not compile. The numbers in each text follow
// the argument list beside it, so inserting an argument means renumbering the text. The chargeable
// weight is reckoned anew by awbChargeableKg wherever it is printed, so the wording agrees with
// the billed weight.
const Policy<AwbShip> industry::kAirWaybillPolicy{
    .party = &AwbShip::shipper_or_consignee_name, .amount = {.reckon = awbTotal},
    .gate = {.flag = &AwbShip::xray_security_cleared,
             .text = "Air Cargo Security Gate Blocked: Aviation X-Ray / KCAA dangerous-goods screening clearance is "
                     "mandatory before AWB uplift."},
    .variant = Variant::Receipt, .document = &AwbShip::receipt_doc_number,
    .notes = {"Air Freight AWB %1 (%2 · Chg Wt %3 kg · X-Ray Cleared)",
              {&AwbShip::awb_number, &AwbShip::route_and_commodity, {awbChargeableKg, 1}}},
    .lines = {{{"%1 — Air Freight Chargeable %2 kg + Fuel & Security", {&AwbShip::awb_number, {awbChargeableKg, 1}}},
               "awb"}},
    .summary = {"Cleared %1 (%2 kg chargeable · %3 %4)",
                {&AwbShip::awb_number, {awbChargeableKg, 1}, &AwbShip::currency, Arg<AwbShip>::amount(0)}},
    .firstCheck = "Enter shipper/consignee name and valid cargo weight/dimensions.",
    .failure = "Failed to issue air freight AWB receipt.", .auditType = "air_freight_awb_billed"};

using BerthStay = MarinaYachtBerthStay;
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getMarinaYachtBerthStays, VaultDatabase::sharedMarinaYachtBerthStays,
                       VaultDatabase::settleMarinaBerthAndClearDeparture, kMarinaBerthPolicy);
// The gate rests on a reference, not a tick box, and the notes print that same reference as %5, so
// the receipt shows which clearance let the vessel go.
const Policy<BerthStay> industry::kMarinaBerthPolicy{
    .party = &BerthStay::vessel_name_and_captain, .amount = {.reckon = berthTotal},
    .gate = {.reference = &BerthStay::harbor_master_clearance_ref,
             .text = "Marina Port Clearance Gate Blocked: Harbor Master / KMA departure clearance sign-off is "
                     "required."},
    .variant = Variant::Receipt, .document = &BerthStay::receipt_doc_number,
    .notes = {"Marina Berth & Shore Power %1 (%2 · %3ft × %4n · Clearance %5)",
              {&BerthStay::berth_ticket_number, &BerthStay::berth_pier_and_slip, {&BerthStay::vessel_length_overall_ft, 0},
               &BerthStay::mooring_nights, &BerthStay::harbor_master_clearance_ref}},
    .lines = {{{"%1 — Yacht Mooring, Shore Power (%2 kWh) & Slipway",
                {&BerthStay::berth_ticket_number, {&BerthStay::shore_power_kwh_used, 0}}}, "stay"}},
    .summary = {"Cleared %1 (%2 · %3 %4)", {&BerthStay::berth_ticket_number, &BerthStay::vessel_name_and_captain,
                                            &BerthStay::currency, Arg<BerthStay>::amount(0)}},
    .firstCheck = "Enter vessel/captain name and valid berth/slipway tariff.",
    .failure = "Failed to issue marina berth departure receipt.", .auditType = "marina_vessel_cleared_departed"};

using LodgeFolio = SafariLodgeGuestFolio;
ZUVENIKA_INDUSTRY_RECEIPT(VaultDatabase::getSafariLodgeFolios, VaultDatabase::sharedSafariLodgeFolios,
                          VaultDatabase::settleSafariLodgeFolio, kLodgeFolioPolicy);
// The three lines take their prices from the parts that lodgeTotal adds up. Levy and extras carry
// a threshold of 0.01 because either may be 0; the stay has none.
const Policy<LodgeFolio> industry::kLodgeFolioPolicy{
    .party = &LodgeFolio::guest_name_and_origin, .amount = {.reckon = lodgeTotal}, .variant = Variant::Receipt,
    .document = &LodgeFolio::receipt_doc_number,
    .notes = {"Safari Lodge Guest Folio %1 (%2 · %3A/%4C × %5n)",
              {&LodgeFolio::folio_number, &LodgeFolio::tent_or_cottage_label, &LodgeFolio::adult_guests_count,
               &LodgeFolio::child_guests_count, &LodgeFolio::nights_stayed}},
    .lines = {{.name = {"%1 — Half-Board Sharing Accommodation (%2)", {&LodgeFolio::folio_number, &LodgeFolio::tent_or_cottage_label}},
               .unit = "stay", .priceOf = lodgeStay},
              {.name = {"%1 — Statutory Park / Conservancy Conservation Levy", {&LodgeFolio::folio_number}}, .unit = "levy",
               .above = 0.01, .priceOf = lodgeLevy},
              {.name = {"%1 — Game Drives & Bush Dinner Extras", {&LodgeFolio::folio_number}}, .unit = "extras",
               .above = 0.01, .priceOf = lodgeExtras}},
    .summary = {"Settled %1 (%2 · %3 %4)",
                {&LodgeFolio::folio_number, &LodgeFolio::guest_name_and_origin, &LodgeFolio::currency, Arg<LodgeFolio>::amount(0)}},
    .firstCheck = "Enter guest name/origin and valid safari lodge room/conservancy tariff.",
    .failure = "Failed to issue safari lodge guest folio receipt.", .auditType = "safari_lodge_folio_settled"};

using EvCharge = EvChargingStationSession;
ZUVENIKA_INDUSTRY_RECEIPT(VaultDatabase::getEvChargingSessions, VaultDatabase::sharedEvChargingSessions,
                          VaultDatabase::settleEvChargingSession, kEvChargingPolicy);
// The notes print evIdleMinutes rather than the entered overstay, so a driver sees the 30 minutes
// billed and not the 45 stood. The penalty line sets aboveOnAmount beside its threshold, as it has
// a quantity as well as a price. This is the one policy in the file that sets its money kind to
// Goods.
const Policy<EvCharge> industry::kEvChargingPolicy{
    .party = &EvCharge::driver_or_fleet_rfid_tag, .amount = {.reckon = evTotal}, .variant = Variant::Receipt,
    .document = &EvCharge::receipt_doc_number,
    .notes = {"EV Fast-Charge Session %1 (%2 · %3 kWh · %4 billable idle min)",
              {&EvCharge::session_number, &EvCharge::charger_bay_and_connector, {&EvCharge::kwh_energy_delivered, 1},
               {evIdleMinutes, 0}}},
    .lines = {{.name = {"%1 — EV DC Energy Delivered (%2)", {&EvCharge::session_number, &EvCharge::charger_bay_and_connector}},
               .unit = "kWh", .quantityOf = evKwh, .priceOf = evTariff},
              {.name = {"%1 — Post-Charge Idle Overstay Penalty", {&EvCharge::session_number}}, .unit = "min",
               .above = 0.01, .quantityOf = evIdleMinutes, .priceOf = evPenaltyRate, .aboveOnAmount = true}},
    .summary = {"Settled %1 (%2 kWh · %3 %4)", {&EvCharge::session_number, {&EvCharge::kwh_energy_delivered, 1},
                                                &EvCharge::currency, Arg<EvCharge>::amount(0)}},
    .firstCheck = "Enter driver/fleet RFID tag and valid EV kWh session energy.",
    .failure = "Failed to issue EV charging station receipt.", .auditType = "ev_charging_settled",
    .money = FamilyMoney::Kind::Goods};

using FboTicket = AviationFboGroundHandlingTicket;
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getAviationFboTickets, VaultDatabase::sharedAviationFboTickets,
                       VaultDatabase::clearAndBillAviationFboHandling, kFboHandlingPolicy);
// Two proofs stand behind one refusal text: the water test flag and the flight-plan reference. The
// fallback payment method is a bank transfer, which no other policy in this file sets.
const Policy<FboTicket> industry::kFboHandlingPolicy{
    .party = &FboTicket::aircraft_tail_and_operator, .amount = {.reckon = fboTotal},
    .gate = {.flag = &FboTicket::fuel_water_test_passed, .reference = &FboTicket::caa_flight_plan_clearance_ref,
             .text = "Aviation FBO Safety Gate Blocked: Jet-A1 water-detection test pass and valid KCAA/CAA "
                     "flight-plan clearance reference are mandatory."},
    .variant = Variant::Receipt, .fallbackMethod = "Bank Transfer", .document = &FboTicket::receipt_doc_number,
    .notes = {"Aviation FBO Ground Handling %1 (CAA %2 · %3L Jet-A1 · %4n Hangar)",
              {&FboTicket::handling_number, &FboTicket::caa_flight_plan_clearance_ref, {&FboTicket::jet_a1_liters_uplifted, 0},
               &FboTicket::hangar_parking_nights}},
    .lines = {{{"%1 — Jet-A1 Fuel Uplift, Hangar & VIP Apron Handling", {&FboTicket::handling_number}}, "flt"}},
    .summary = {"Cleared %1 (%2 · CAA %3 · %4 %5)",
                {&FboTicket::handling_number, &FboTicket::aircraft_tail_and_operator, &FboTicket::caa_flight_plan_clearance_ref,
                 &FboTicket::currency, Arg<FboTicket>::amount(0)}},
    .firstCheck = "Enter aircraft tail/operator and valid Jet-A1/hangar/handling tariff.",
    .failure = "Failed to issue aviation FBO handling receipt.", .auditType = "aviation_fbo_cleared"};

using BusPass = SchoolBusTransportPass;
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getSchoolBusTransportPasses, VaultDatabase::sharedSchoolBusTransportPasses,
                       VaultDatabase::issueSchoolBusPassAndVerifyBoarding, kSchoolBusPolicy);
// The amount is the full tariff, while documentTotal limits the receipt to the money taken. The
// gate holds up to a balance of 0.01, so a rounding remainder does not keep a child off the bus,
// and statusOf uses the same limit: change both together, or a pass could be refused and yet read
// as cleared.
const Policy<BusPass> industry::kSchoolBusPolicy{
    .party = &BusPass::student_and_parent_name, .amount = {.reckon = busTariff},
    .gate = {.text = "School Bus Boarding Gate Blocked: Term transport balance %1 %2 remains unpaid.",
             .holds = [](const BusPass& p) { return !(busBalance(p) > 0.01); },
             .refusal = [](const BusPass& p) {
                 // The wording repeats the gate's text and needs the same edits. Giving both
                 // values to one arg call fills them in a single pass, so a percent sign in the
                 // currency is not taken for a placeholder. With 300 due and 120 paid the message
                 // names 180.
                 return QStringLiteral("School Bus Boarding Gate Blocked: Term transport balance %1 %2 remains unpaid.")
                     .arg(p.currency, fixed(busBalance(p), 0));
             }},
    .variant = Variant::Receipt, .document = &BusPass::receipt_doc_number,
    .notes = {"School Bus Term Pass %1 (%2 · %3 · %4)",
              {&BusPass::pass_number, &BusPass::route_zone_and_bus, &BusPass::term_label, &BusPass::trip_direction_mode}},
    .lines = {{{"%1 — School Bus Termly Pass (%2)", {&BusPass::pass_number, &BusPass::route_zone_and_bus}}, "term"}},
    .summary = {"Cleared %1 (%2 · %3)", {&BusPass::pass_number, &BusPass::student_and_parent_name, &BusPass::route_zone_and_bus}},
    .firstCheck = "Enter student/parent name and valid zone transport tariff.",
    .failure = "Failed to issue school bus pass receipt.", .auditType = "school_bus_pass_issued",
    .statusOf = [](const BusPass& p) { return busBalance(p) > 0.01 ? "balance_pending" : "boarding_cleared"; },
    .documentTotal = busReceipted};

using TowJob = RoadsideTowRecoveryDispatch;
ZUVENIKA_INDUSTRY_RECEIPT(VaultDatabase::getRoadsideTowDispatches, VaultDatabase::sharedRoadsideTowDispatches,
                          VaultDatabase::dispatchAndBillTowRecovery, kTowRecoveryPolicy);
// The document may be a receipt or an insurer's invoice, so its number goes to doc_number where
// the other policies here fill receipt_doc_number. An invoiced job carries its own method name, as
// no counter payment has been made.
const Policy<TowJob> industry::kTowRecoveryPolicy{
    .party = &TowJob::vehicle_owner_or_insurer, .amount = {.reckon = towTotal}, .variant = Variant::Receipt,
    .document = &TowJob::doc_number,
    .notes = {"Roadside Flatbed Recovery %1 (%2 · %3 km)",
              {&TowJob::dispatch_number, &TowJob::broken_vehicle_plate_and_location, {&TowJob::loaded_tow_distance_km, 1}}},
    .lines = {{{"%1 — Flatbed Hook-Up, Winch & Loaded Tow (%2 km)",
                {&TowJob::dispatch_number, {&TowJob::loaded_tow_distance_km, 1}}}, "tow"}},
    .summary = {"Recovered %1 (%2 · %3 %4)", {&TowJob::dispatch_number, &TowJob::broken_vehicle_plate_and_location,
                                              &TowJob::currency, Arg<TowJob>::amount(0)}},
    .firstCheck = "Enter vehicle owner/insurer and valid hook-up / tow distance tariff.",
    .failure = "Failed to issue roadside recovery billing document.", .auditType = "roadside_tow_dispatched",
    // Exactly this mode, case and blanks as written, bills the insurer.
    .invoiced = [](const TowJob& d) { return d.settlement_mode == u"insurer_claim_invoice"; },
    .invoiceMethod = "Insurer Rescue Claim"};

using DonorGift = ChurchNgoDonorLedgerEntry;
ZUVENIKA_INDUSTRY_RECEIPT(VaultDatabase::getChurchNgoDonorEntries, VaultDatabase::sharedChurchNgoDonorEntries,
                          VaultDatabase::recordDonorContributionOrPledge, kDonorLedgerPolicy);
const Policy<DonorGift> industry::kDonorLedgerPolicy{
    .party = &DonorGift::donor_or_member_name, .amount = {.reckon = donorChecked},
    .gate = {.sample = "KRA-EXEMPT-NGO-2026"}, .variant = Variant::Receipt, .document = &DonorGift::receipt_doc_number,
    .notes = {"Tax-Exempt Donor Receipt %1 (%2 · %3)", {&DonorGift::donor_receipt_number, &DonorGift::fund_category, donorFundAndCert}},
    .lines = {{{"%1 — %2 Contribution (Tax-Exempt)", {&DonorGift::donor_receipt_number, &DonorGift::fund_category}}, "gift"}},
    .summary = {"Logged %1 (%2 · Given %3 · Bal %4)",
                {&DonorGift::donor_receipt_number, &DonorGift::fund_category, {donorGift, 0}, {donorBalance, 0}}},
    .firstCheck = "Enter donor/member name and valid contribution or pledge amount.",
    .failure = "Failed to issue tax-exempt donor receipt.", .auditType = "donor_contribution_logged",
    .statusOf = [](const DonorGift& e) { return donorBalance(e) > 0.01 ? "pledge_active" : "pledge_fulfilled"; },
    .documentTotal = donorGift};

} // namespace zuvenika
