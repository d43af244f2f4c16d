/*
 * Ties the sector's record types to HospitalityVault, one macro line per type, and brings in the
 * policy frame the record definitions build on. The record headers include it before they define
 * their fields, so it must not include them in return.
 */
#pragma once

#include "store/families/industry/IndustryPolicy.h"
#include "store/frame/RecordFace.h"

namespace zuvenika {

// The name alone is declared here; the .cpp files that implement the vault's methods include
// HospitalityOperations.h for themselves.
class HospitalityVault;

// The sector's records, each defined in its own header here (on the policy frame included above),
// each listed and written by HospitalityVault.
ZUVENIKA_FACE_RECORD(HospitalityVault, CarWashBayQueueTicket);
// The second argument has to match the type name that the record's own header passes to its record
// macro.
ZUVENIKA_FACE_RECORD(HospitalityVault, HotelGuestRoomFolio);
ZUVENIKA_FACE_RECORD(HospitalityVault, LaundryGarmentTicket);
ZUVENIKA_FACE_RECORD(HospitalityVault, BanquetEventOrderRecord);
ZUVENIKA_FACE_RECORD(HospitalityVault, TailoringMeasurementFittingCard);
ZUVENIKA_FACE_RECORD(HospitalityVault, FuneralParlourCaseRecord);
ZUVENIKA_FACE_RECORD(HospitalityVault, SchoolBooklistBundleQuote);
ZUVENIKA_FACE_RECORD(HospitalityVault, DrivingPracticalLogbookCard);
ZUVENIKA_FACE_RECORD(HospitalityVault, CarParkBarrierTicket);
ZUVENIKA_FACE_RECORD(HospitalityVault, GymCoworkAccessPass);
ZUVENIKA_FACE_RECORD(HospitalityVault, StudentHostelRoomAllocation);
ZUVENIKA_FACE_RECORD(HospitalityVault, EventTicketingCampaignLedger);
ZUVENIKA_FACE_RECORD(HospitalityVault, StudioGearRentalCheckout);
ZUVENIKA_FACE_RECORD(HospitalityVault, SafariLodgeGuestFolio);
ZUVENIKA_FACE_RECORD(HospitalityVault, CarpetRugCleaningTicket);
ZUVENIKA_FACE_RECORD(HospitalityVault, GolfCountryClubTeeBooking);
ZUVENIKA_FACE_RECORD(HospitalityVault, PetBoardingKennelStay);
ZUVENIKA_FACE_RECORD(HospitalityVault, MusicStudioSessionBooking);
ZUVENIKA_FACE_RECORD(HospitalityVault, CustomEventCakeOrder);
ZUVENIKA_FACE_RECORD(HospitalityVault, ConcertStageRiggingOrder);

} // namespace zuvenika
