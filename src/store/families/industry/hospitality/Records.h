#pragma once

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
