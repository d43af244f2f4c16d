#pragma once

#include "store/families/industry/IndustryPolicy.h"

// Eight verify-and-bill families paid at once on a receipt (IndustryKit.h); a pass flag starts
// false and a sign-off reference empty, the sample references only the inputs' placeholders.
namespace zuvenika {

// A rug cleaned by the square foot (at least one) plus a stain treatment, once the pre-wash
// inspection is signed.
#define ZUVENIKA_CARPET_RUG_CLEANING_TICKET(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, ticket_number) \
    F(Text, client_name_and_phone) \
    F(Text, rug_material_and_roll_tag, "Persian Wool Rug · ROLL-104") \
    F(Number, area_sq_feet, 120) \
    F(Number, rate_per_sq_foot, 85) \
    F(Number, stain_treatment_addon, 1500) \
    F(Flag, pre_wash_inspection_signed) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "washed_tagged_ready")
ZUVENIKA_INDUSTRY_RECORD(CarpetRugCleaningTicket, carpetRugCleaningTicket, ZUVENIKA_CARPET_RUG_CLEANING_TICKET,
                         kCarpetRugCleaningTickets, carpetRugCleaningTickets, kCarpetRugPolicy)

// A tee group's green fees per player (at least one) plus one caddie and buggy charge, once the
// handicap card is verified.
#define ZUVENIKA_GOLF_COUNTRY_CLUB_TEE_BOOKING(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, tee_ticket_number) \
    F(Text, member_or_guest_name) \
    F(Text, tee_slot_and_course, "07:40 AM · 18-Hole Championship") \
    F(Whole, players_count, 4, 1) \
    F(Number, green_fee_per_player, 3500) \
    F(Number, caddie_and_buggy_fee, 4000) \
    F(Flag, handicap_card_verified) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "checked_in_teed_off")
ZUVENIKA_INDUSTRY_RECORD(GolfCountryClubTeeBooking, golfCountryClubTeeBooking, ZUVENIKA_GOLF_COUNTRY_CLUB_TEE_BOOKING,
                         kGolfClubTeeBookings, golfClubTeeBookings, kGolfTeePolicy)

// A kennel stay per night (at least one) plus grooming, once the vaccination clearance is seen.
#define ZUVENIKA_PET_BOARDING_KENNEL_STAY(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, kennel_number) \
    F(Text, owner_and_pet_name) \
    F(Text, breed_and_kennel_suite, "Golden Retriever · VIP Suite K-04") \
    F(Whole, nights_booked, 5, 1) \
    F(Number, nightly_boarding_rate, 2500) \
    F(Number, grooming_spa_addon, 3000) \
    F(Flag, vaccination_cert_verified) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "checked_in_paid")
ZUVENIKA_INDUSTRY_RECORD(PetBoardingKennelStay, petBoardingKennelStay, ZUVENIKA_PET_BOARDING_KENNEL_STAY,
                         kPetBoardingKennelStays, petBoardingKennelStays, kPetBoardingPolicy)

// Studio hours (at least one) plus the mastering fee, paid at booking; the stems are released
// later against the client's sign-off, which is what the release flag records.
#define ZUVENIKA_MUSIC_STUDIO_SESSION_BOOKING(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, session_number) \
    F(Text, artist_or_podcast_client) \
    F(Text, studio_room_and_engineer, "Studio A Analog Console · Eng. J. Doe") \
    F(Number, session_hours_booked, 8) \
    F(Number, hourly_studio_rate, 3500) \
    F(Number, mastering_stem_fee, 6000) \
    F(Number, producer_royalty_split_pct, 15) \
    F(Text, client_stem_sign_off_ref) \
    F(Flag, master_stems_released) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "session_billed_pending_stems")
ZUVENIKA_INDUSTRY_RECORD(MusicStudioSessionBooking, musicStudioSessionBooking, ZUVENIKA_MUSIC_STUDIO_SESSION_BOOKING,
                         kMusicStudioSessions, musicStudioSessions, kStudioSessionPolicy,
                         "Music studio session not found.")

// A sign by its face area (at least half a square metre) plus its LED bill of materials, once the
// engineer signed off wind load and electrical safety.
#define ZUVENIKA_SIGNAGE_LED_FAB_ORDER(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, sign_order_number) \
    F(Text, brand_or_client_name) \
    F(Text, sign_type_and_location, "3D Acrylic Illuminated Pylon · Mombasa Rd") \
    F(Number, sign_area_sq_meters, 18) \
    F(Number, rate_per_sq_meter, 9500) \
    F(Number, led_module_and_power_bom_fee, 34000) \
    F(Flag, structural_wind_and_elec_signed) \
    F(Text, engineer_cert_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "certified_installed_paid")
ZUVENIKA_INDUSTRY_RECORD(SignageLedFabOrder, signageLedFabOrder, ZUVENIKA_SIGNAGE_LED_FAB_ORDER,
                         kSignageLedFabOrders, signageLedFabOrders, kSignagePolicy)

// A commissioning's labour plus its consumables, once the load test passed and an EBK engineer
// signed it off.
#define ZUVENIKA_HVAC_PUMP_COMMISSIONING_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, commissioning_number) \
    F(Text, site_client_name) \
    F(Text, equipment_model_and_serial, "150kVA Diesel GenSet & VRF Chiller · SN-902") \
    F(Number, commissioning_labor_fee, 42000) \
    F(Number, consumables_and_switchgear_fee, 18500) \
    F(Flag, load_test_amp_pressure_passed) \
    F(Text, commissioning_engineer_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "commissioned_warranty_active")
ZUVENIKA_INDUSTRY_RECORD(HvacPumpCommissioningJob, hvacPumpCommissioningJob, ZUVENIKA_HVAC_PUMP_COMMISSIONING_JOB,
                         kHvacPumpCommissionings, hvacPumpCommissionings, kCommissioningPolicy)

// A building's lifts at the monthly retainer each (at least one unit), once the safety brakes and
// interlocks passed and the DOSH certificate is given.
#define ZUVENIKA_ELEVATOR_LIFT_AMC_CONTRACT(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, amc_log_number) \
    F(Text, building_or_tower_name) \
    F(Text, lift_shafts_and_load_spec, "4x Passenger Lifts · 1000kg Traction") \
    F(Whole, elevator_units_count, 4, 1) \
    F(Number, monthly_retainer_per_unit, 18000) \
    F(Text, dosh_inspection_cert_ref) \
    F(Flag, safety_brakes_and_interlock_passed) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "dosh_cleared_billed")
ZUVENIKA_INDUSTRY_RECORD(ElevatorLiftAmcContract, elevatorLiftAmcContract, ZUVENIKA_ELEVATOR_LIFT_AMC_CONTRACT,
                         kElevatorLiftAmcContracts, elevatorLiftAmcContracts, kLiftAmcPolicy)

// A spraying mission per acre (at least one) plus the chemical handling fee, once the flight's
// airspace is cleared and the KCAA pilot licence is given.
#define ZUVENIKA_AGRI_DRONE_SPRAY_MISSION(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, mission_number) \
    F(Text, estate_or_farm_client) \
    F(Text, crop_and_drone_fleet_spec, "Hexacopter Sprayer 30L · 150-Acre Wheat Fungicide") \
    F(Number, acres_sprayed, 150) \
    F(Number, rate_per_acre, 1200) \
    F(Number, chemical_mix_handling_fee, 15000) \
    F(Text, kcaa_rpa_pilot_license_ref) \
    F(Flag, airspace_cleared) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "mission_flown_billed")
ZUVENIKA_INDUSTRY_RECORD(AgriDroneSprayMission, agriDroneSprayMission, ZUVENIKA_AGRI_DRONE_SPRAY_MISSION,
                         kAgriDroneSprayMissions, agriDroneSprayMissions, kDroneMissionPolicy)

} // namespace zuvenika
