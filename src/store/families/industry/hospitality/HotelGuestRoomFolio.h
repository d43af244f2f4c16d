#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/hospitality/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kHotelGuestRoomFolioCheckedIn[] = "checked_in";
inline constexpr char kHotelGuestRoomFolioCheckedOut[] = "checked_out";

// A guest's stay in a room: opened at check-in (its deposit receipted then), grown a night and
// the room charges at each night audit, closed at checkout by a receipt for the amount due.
#define ZUVENIKA_HOTEL_GUEST_ROOM_FOLIO(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, folio_number) /* "HTL-FOL-0001" */ \
    F(Text, room_number) \
    F(Text, guest_full_name) \
    F(Text, guest_id_or_passport) \
    F(Whole, nights_stayed, 1, 1) \
    F(Number, nightly_room_rate, 6500) \
    F(Number, room_service_charges) /* restaurant, laundry and minibar */ \
    F(Number, deposit_paid) \
    F(Text, deposit_receipt_number) /* empty: no deposit receipted */ \
    F(Text, settlement_invoice_number) /* the checkout receipt */ \
    F(Text, status, kHotelGuestRoomFolioCheckedIn) /* or "checked_out" */ \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_POLICY_RECORD(HotelGuestRoomFolio, hotelGuestRoomFolioFromJson, hotelGuestRoomFolioToJson,
                       ZUVENIKA_HOTEL_GUEST_ROOM_FOLIO, kHotelRoomFolios, kHotelFolioPolicy);

// The stay so far: the tariff times the nights (at least one) plus the room charges when positive.
double hotelFolioGross(const HotelGuestRoomFolio& folio);

} // namespace zuvenika
