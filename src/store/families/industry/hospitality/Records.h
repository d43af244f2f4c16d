#pragma once

// The records of the hospitality sector, declared for its face (HospitalityVault.h); each is defined in its own
// header in this folder.
namespace zuvenika {

struct CarWashBayQueueTicket;
struct HotelGuestRoomFolio;
struct LaundryGarmentTicket;
struct BanquetEventOrderRecord;
struct TailoringMeasurementFittingCard;
struct FuneralParlourCaseRecord;
struct SchoolBooklistBundleQuote;
struct DrivingPracticalLogbookCard;
struct CarParkBarrierTicket;
struct GymCoworkAccessPass;
struct StudentHostelRoomAllocation;
struct EventTicketingCampaignLedger;
struct StudioGearRentalCheckout;
struct SafariLodgeGuestFolio;
struct CarpetRugCleaningTicket;
struct GolfCountryClubTeeBooking;
struct PetBoardingKennelStay;
struct MusicStudioSessionBooking;
struct CustomEventCakeOrder;
struct ConcertStageRiggingOrder;

} // namespace zuvenika
