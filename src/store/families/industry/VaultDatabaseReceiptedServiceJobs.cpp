// Carpet cleaning, tee times, kennel stays, studio sessions, signage, commissioning, lift contracts
// and drone missions: data for the verify-and-bill kit, each a paid receipt; the studio's stems
// released later on the client's sign-off.
#include "store/families/industry/IndustryKit.h"
#include "store/families/industry/ReceiptedServiceJobs.h"

namespace zuvenika {

using namespace industry;

using RugTicket = CarpetRugCleaningTicket;
// The three methods named here get their behaviour from kCarpetRugPolicy, declared in the header
// and defined just below. The gated jobs in this file are bound this way; the studio session uses
// ZUVENIKA_INDUSTRY_RECEIPT, since its sign-off comes after billing.
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getCarpetRugCleaningTickets, VaultDatabase::sharedCarpetRugCleaningTickets,
                       VaultDatabase::intakeVerifyAndBillCarpetRug, kCarpetRugPolicy);
// The stain treatment is a flat addition and does not grow with the area: 120 square feet at 2
// plus 30 come to 270. The area carries a floor of 1. The gate needs only the signed inspection,
// and no reference is asked for, so the receipt texts name none.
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

using TeeBooking = GolfCountryClubTeeBooking;
// The notes say "Handicap OK" also when a caller switched the gate off: every desk asks for it.
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getGolfClubTeeBookings, VaultDatabase::sharedGolfClubTeeBookings,
                       VaultDatabase::checkInAndBillGolfTeeTime, kGolfTeePolicy);
// Only the green fee is multiplied by the players; caddie and buggy are one fee for the whole
// group. Four players at 50 with a fee of 60 pay 260, not 440. A caddie priced per player has to
// be entered already multiplied.
const Policy<TeeBooking> industry::kGolfTeePolicy{
    .party = &TeeBooking::member_or_guest_name, .amount = {.count = &TeeBooking::players_count,
               .rate = &TeeBooking::green_fee_per_player, .fee = &TeeBooking::caddie_and_buggy_fee},
    .gate = {.flag = &TeeBooking::handicap_card_verified,
             .text = "Golf Handicap Gate Blocked: Verified member/guest handicap card is required before tee "
                     "check-in."},
    .variant = Variant::Receipt, .document = &TeeBooking::receipt_doc_number,
    .notes = {"Golf Club Tee Ticket %1 (%2 · %3 players · Handicap OK)", {&TeeBooking::tee_ticket_number,
              &TeeBooking::tee_slot_and_course, &TeeBooking::players_count}},
    .lines = {{{"%1 — Green Fees, Caddie & Buggy (%2)", {&TeeBooking::tee_ticket_number,
                &TeeBooking::tee_slot_and_course}}, "tee"}},
    .summary = {"Checked-in %1 (%2 · %3 players · %4 %5)", {&TeeBooking::tee_ticket_number,
                &TeeBooking::member_or_guest_name, &TeeBooking::players_count, &TeeBooking::currency,
                Arg<TeeBooking>::amount(0)}},
    .firstCheck = "Enter member/guest group name and valid green-fee billing.",
    .failure = "Failed to issue golf tee check-in receipt.", .auditType = "golf_tee_checked_in"};

using KennelStay = PetBoardingKennelStay;
// Billing happens at check-in, so it rests on the nights booked, not on the nights the animal ends
// up staying.
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getPetBoardingKennelStays, VaultDatabase::sharedPetBoardingKennelStays,
                       VaultDatabase::checkInAndBillPetBoarding, kPetBoardingPolicy);
// Grooming is charged once per stay, not per night: 3 nights at 20 plus 15 make 75. Nights are a
// whole count, hence count here and not a quantity with a floor. The vaccination gate is a flag
// without a reference.
const Policy<KennelStay> industry::kPetBoardingPolicy{
    .party = &KennelStay::owner_and_pet_name, .amount = {.count = &KennelStay::nights_booked,
               .rate = &KennelStay::nightly_boarding_rate, .fee = &KennelStay::grooming_spa_addon},
    .gate = {.flag = &KennelStay::vaccination_cert_verified,
             .text = "Pet Vaccination Gate Blocked: Valid Rabies/DHPP vaccination clearance is required before kennel "
                     "check-in."},
    .variant = Variant::Receipt, .document = &KennelStay::receipt_doc_number,
    .notes = {"Pet Boarding & Spa %1 (%2 · %3 nights · Vaccinations Verified)", {&KennelStay::kennel_number,
              &KennelStay::breed_and_kennel_suite, &KennelStay::nights_booked}},
    .lines = {{{"%1 — Kennel Boarding & Grooming Spa (%2)", {&KennelStay::kennel_number,
                &KennelStay::breed_and_kennel_suite}}, "stay"}},
    .summary = {"Checked-in %1 (%2 · %3 nights · %4 %5)", {&KennelStay::kennel_number, &KennelStay::owner_and_pet_name,
                &KennelStay::nights_booked, &KennelStay::currency, Arg<KennelStay>::amount(0)}},
    .firstCheck = "Enter pet owner/name and valid boarding nights and rate.",
    .failure = "Failed to issue pet boarding receipt.", .auditType = "pet_boarding_checked_in"};

using StudioSession = MusicStudioSessionBooking;
// Billing a session asks for no sign-off, so a client can pay before the mix is finished. The
// check sits in releaseSignedMasterStems, which is called later on the stored session.
ZUVENIKA_INDUSTRY_RECEIPT(VaultDatabase::getMusicStudioSessions, VaultDatabase::sharedMusicStudioSessions,
                          VaultDatabase::bookAndBillMusicStudioSession, kStudioSessionPolicy);
// The producer's split is printed in the notes but takes no part in the amount, which is hours
// times rate plus one mastering fee: 3.5 hours at 40 plus 60 make 200. The field named under
// cleared is the one releaseSignedMasterStems sets to true, so renaming or replacing it touches
// both places.
const Policy<StudioSession> industry::kStudioSessionPolicy{
    .party = &StudioSession::artist_or_podcast_client, .amount = {.quantity = &StudioSession::session_hours_booked,
               .floor = 1, .rate = &StudioSession::hourly_studio_rate, .fee = &StudioSession::mastering_stem_fee},
    .variant = Variant::Receipt, .document = &StudioSession::receipt_doc_number,
    .notes = {"Recording Studio Session %1 (%2 · %3 hrs · Producer Split %4%)", {&StudioSession::session_number,
              &StudioSession::studio_room_and_engineer, {&StudioSession::session_hours_booked, 1},
              {&StudioSession::producer_royalty_split_pct, 0}}},
    .lines = {{{"%1 — Recording Studio & Mastering Session (%2)", {&StudioSession::session_number,
                &StudioSession::studio_room_and_engineer}}, "session"}},
    .summary = {"Booked %1 (%2 · %3 hrs · %4 %5)", {&StudioSession::session_number,
                &StudioSession::artist_or_podcast_client, {&StudioSession::session_hours_booked, 1},
                &StudioSession::currency, Arg<StudioSession>::amount(0)}},
    .firstCheck = "Enter artist/podcast client name and valid studio hours & rate.",
    .failure = "Failed to issue music studio session receipt.", .auditType = "music_studio_session_billed",
    .cleared = &StudioSession::master_stems_released};

// The stems go out on the client's sign-off, asked before the session is looked up; a release
// made again replaces the reference, the audit log keeping both.
bool VaultDatabase::releaseSignedMasterStems(const QString& tenantId, const QString& recordId,
                                             const QString& referenceText, QString* error)
{
    // Trimmed once, so the test below and the stored reference use the same text. A reference of
    // nothing but blanks becomes empty and is refused.
    const QString signOff = referenceText.trimmed();
    // Returning here leaves the session and its audit trail untouched, as the update has not
    // started yet.
    if (signOff.isEmpty())
        return failWith(error, QStringLiteral("Studio Stem Sign-Off Gate Blocked: Artist/client final mix & master "
                                              "sign-off is required before releasing stems."));
    // The step holds signOff by reference, so it must not be kept beyond this call. It leaves the
    // list parameter unnamed because it changes just the one session, and it returns true on every
    // path, having no refusal of its own.
    const auto release = [&signOff](FamilyList<StudioSession>&, StudioSession& s) {
        // Reference, flag and status describe one event and are set together in the step given to
        // a single update. Setting the flag without the reference would show stems as released
        // with nothing to prove the client's consent.
        s.client_stem_sign_off_ref = signOff;
        s.master_stems_released = true;
        s.status = QStringLiteral("master_stems_released");
        return true;
    };
    // The summary captures nothing and reads the reference back from the session, so it has to see
    // the session after the step has run; before that it would show the earlier reference, or
    // none.
    const FamilyAudit<StudioSession> audit{.type = "music_master_stems_released", .summary = [](const StudioSession& s) {
        // One arg call with both values fills the text in a single pass. Chained calls could treat
        // a percent sign and digit inside the session number as a placeholder and put the
        // reference in the wrong spot.
        return QStringLiteral("Released master stems for %1 signed %2").arg(s.session_number, s.client_stem_sign_off_ref);
    }};
    // Step and audit travel in the same update, so the release and its log entry are asked for
    // together. The result goes straight back to the caller, with error passed along for the
    // reason.
    return FamilyList<StudioSession>::update(*this, kMusicStudioSessions, tenantId, recordId, nullptr, error,
                                             {.step = release, .audit = audit});
}

using SignOrder = SignageLedFabOrder;
// Fabrication and installation are billed through this one method, after the safety sign-off and
// not when the order is placed.
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getSignageLedFabOrders, VaultDatabase::sharedSignageLedFabOrders,
                       VaultDatabase::certifyAndBillSignageOrder, kSignagePolicy);
// The area floor is 0.5 square metres, lower than the floor of 1 on the other quantities in this
// file, so small signs keep a price nearer their size. The LED fee is added once: 6 square metres
// at 100 plus 250 make 850. Both the signed flag and the engineer's reference belong to the gate,
// and the notes carry the reference as the certificate. It is the only policy here with its money
// kind set to Goods.
const Policy<SignOrder> industry::kSignagePolicy{
    .party = &SignOrder::brand_or_client_name, .amount = {.quantity = &SignOrder::sign_area_sq_meters, .floor = 0.5,
               .rate = &SignOrder::rate_per_sq_meter, .fee = &SignOrder::led_module_and_power_bom_fee},
    .gate = {.flag = &SignOrder::structural_wind_and_elec_signed, .reference = &SignOrder::engineer_cert_ref,
             .text = "Signage Structural Safety Gate Blocked: Wind-load and electrical safety sign-off are required "
                     "before turnkey handover.", .sample = "Eng. J. Doe · Wind-Load OK"},
    .variant = Variant::Receipt, .document = &SignOrder::receipt_doc_number,
    .notes = {"Signage & LED Turnkey %1 (%2 · %3 sqm · Cert %4)", {&SignOrder::sign_order_number,
              &SignOrder::sign_type_and_location, {&SignOrder::sign_area_sq_meters, 1}, &SignOrder::engineer_cert_ref}},
    .lines = {{{"%1 — Certified LED Signage & Install (%2)", {&SignOrder::sign_order_number,
                &SignOrder::sign_type_and_location}}, "job"}},
    .summary = {"Certified %1 (%2 · %3 sqm · %4 %5)", {&SignOrder::sign_order_number, &SignOrder::brand_or_client_name,
                {&SignOrder::sign_area_sq_meters, 1}, &SignOrder::currency, Arg<SignOrder>::amount(0)}},
    .firstCheck = "Enter brand/client name and valid signage sq-m & LED BOM fee.",
    .failure = "Failed to issue signage turnkey receipt.", .auditType = "signage_led_order_billed",
    .money = FamilyMoney::Kind::Goods};

using PlantJob = HvacPumpCommissioningJob;
// The labour is the amount's rate (one job), the consumables its fee: each counts at least 0.
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getHvacPumpCommissionings, VaultDatabase::sharedHvacPumpCommissionings,
                       VaultDatabase::verifyLoadTestAndBillCommissioning, kCommissioningPolicy);
// With neither quantity nor count, nothing is multiplied: labour of 300 and consumables of 120
// make 420. A visit covering several machines therefore needs its labour entered as one sum. The
// gate asks for the passed load test and for the engineer's reference, which the notes print as
// the signature.
const Policy<PlantJob> industry::kCommissioningPolicy{
    .party = &PlantJob::site_client_name, .amount = {.rate = &PlantJob::commissioning_labor_fee,
               .fee = &PlantJob::consumables_and_switchgear_fee},
    .gate = {.flag = &PlantJob::load_test_amp_pressure_passed, .reference = &PlantJob::commissioning_engineer_ref,
             .text = "Commissioning Load-Test Gate Blocked: Passed amp/pressure load-test and EBK engineer sign-off "
                     "are required.", .sample = "Eng. J. Doe · EBK-A1842"},
    .variant = Variant::Receipt, .document = &PlantJob::receipt_doc_number,
    .notes = {"MEP Commissioning %1 (%2 · Signed %3)", {&PlantJob::commissioning_number,
              &PlantJob::equipment_model_and_serial, &PlantJob::commissioning_engineer_ref}},
    .lines = {{{"%1 — HVAC / Pump / GenSet Commissioning & Load-Test", {&PlantJob::commissioning_number}}, "job"}},
    .summary = {"Commissioned %1 (%2 · %3 %4)", {&PlantJob::commissioning_number, &PlantJob::site_client_name,
                &PlantJob::currency, Arg<PlantJob>::amount(0)}},
    .firstCheck = "Enter site client name and valid commissioning & switchgear fee.",
    .failure = "Failed to issue commissioning handover receipt.", .auditType = "hvac_pump_commissioned"};

using LiftContract = ElevatorLiftAmcContract;
// One call bills one period of the contract; the policy holds no number of months, so a longer
// term is not multiplied out here.
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getElevatorLiftAmcContracts, VaultDatabase::sharedElevatorLiftAmcContracts,
                       VaultDatabase::inspectDoshAndBillLiftAmc, kLiftAmcPolicy);
// The amount is units times the monthly retainer with no extra fee: 3 lifts at 150 make 450. The
// receipt line counts in single units, where the other jobs here use one job, stay or session, and
// it alone is marked billed. The certificate reference appears in both the notes and the summary,
// so it can be traced from either.
const Policy<LiftContract> industry::kLiftAmcPolicy{
    .party = &LiftContract::building_or_tower_name, .amount = {.count = &LiftContract::elevator_units_count,
               .rate = &LiftContract::monthly_retainer_per_unit},
    .gate = {.flag = &LiftContract::safety_brakes_and_interlock_passed,
             .reference = &LiftContract::dosh_inspection_cert_ref,
             .text = "DOSH Lift Safety Gate Blocked: Passed safety-brake interlock check and DOSH certificate ref are "
                     "required.", .sample = "DOSH-LIFT-2026-4410"},
    .variant = Variant::Receipt, .document = &LiftContract::receipt_doc_number,
    .notes = {"Elevator Statutory AMC %1 (%2 · DOSH %3)", {&LiftContract::amc_log_number,
              &LiftContract::lift_shafts_and_load_spec, &LiftContract::dosh_inspection_cert_ref}},
    .lines = {{.name = {"%1 — Lift/Escalator Safety AMC (%2 units)", {&LiftContract::amc_log_number,
                        &LiftContract::elevator_units_count}}, .unit = "unit", .billed = true}},
    .summary = {"Cleared %1 (%2 · DOSH %3 · %4 %5)", {&LiftContract::amc_log_number,
                &LiftContract::building_or_tower_name, &LiftContract::dosh_inspection_cert_ref,
                &LiftContract::currency, Arg<LiftContract>::amount(0)}},
    .firstCheck = "Enter building/tower name and valid lift AMC unit count & rate.",
    .failure = "Failed to issue elevator AMC receipt.", .auditType = "elevator_lift_amc_billed"};

using DroneMission = AgriDroneSprayMission;
// Pilot licence and airspace are checked at billing, and the flight itself is recorded by the
// acres sprayed.
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getAgriDroneSprayMissions, VaultDatabase::sharedAgriDroneSprayMissions,
                       VaultDatabase::verifyRpaAndBillDroneMission, kDroneMissionPolicy);
// The gate pairs a flag for the airspace with the pilot's licence reference, so a cleared field
// without a named licence is not enough. Mixing is charged once per mission, whatever the acreage:
// 50 acres at 8 plus 40 make 440. The acreage carries a floor of 1 and is printed in the notes,
// the receipt line and the summary, so a change to its unit has to reach all three texts.
const Policy<DroneMission> industry::kDroneMissionPolicy{
    .party = &DroneMission::estate_or_farm_client, .amount = {.quantity = &DroneMission::acres_sprayed, .floor = 1,
               .rate = &DroneMission::rate_per_acre, .fee = &DroneMission::chemical_mix_handling_fee},
    .gate = {.flag = &DroneMission::airspace_cleared, .reference = &DroneMission::kcaa_rpa_pilot_license_ref,
             .text = "KCAA Drone RPA Gate Blocked: Licensed RPA pilot ref and airspace clearance are required before "
                     "flight billing.", .sample = "KCAA-RPA-2026-119"},
    .variant = Variant::Receipt, .document = &DroneMission::receipt_doc_number,
    .notes = {"Agri-Drone Mission %1 (%2 · %3 acres · RPA %4)", {&DroneMission::mission_number,
              &DroneMission::crop_and_drone_fleet_spec, {&DroneMission::acres_sprayed, 0},
              &DroneMission::kcaa_rpa_pilot_license_ref}},
    .lines = {{{"%1 — Precision Drone Spraying & Mapping (%2 acres)", {&DroneMission::mission_number,
                {&DroneMission::acres_sprayed, 0}}}, "mission"}},
    .summary = {"Flown %1 (%2 · %3 acres · %4 %5)", {&DroneMission::mission_number,
                &DroneMission::estate_or_farm_client, {&DroneMission::acres_sprayed, 0}, &DroneMission::currency,
                Arg<DroneMission>::amount(0)}},
    .firstCheck = "Enter farm/estate client and valid sprayed acreage & rate.",
    .failure = "Failed to issue agri-drone mission receipt.", .auditType = "agri_drone_mission_billed"};

} // namespace zuvenika
