#pragma once

#include "store/families/industry/hospitality/Records.h"

namespace zuvenika {

// A lodge stay settled at check-out: accommodation, the park levy and the extras on their own lines.
#define ZUVENIKA_SAFARI_LODGE_GUEST_FOLIO(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, folio_number) \
    F(Text, guest_name_and_origin) \
    F(Text, tent_or_cottage_label, "Mara River Luxury Tent #06") \
    F(Whole, adult_guests_count, 2, 1) \
    F(Whole, child_guests_count, 1, 0) \
    F(Whole, nights_stayed, 3, 1) \
    F(Number, adult_per_night_sharing_rate, 18000) \
    F(Number, child_per_night_rate, 9000) \
    F(Number, conservancy_park_levy_per_person_night, 4000) \
    F(Number, game_drive_and_bush_dinner_extras, 14000) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "checked_out_settled")
ZUVENIKA_INDUSTRY_RECORD(SafariLodgeGuestFolio, safariLodgeGuestFolioFromJson, safariLodgeGuestFolioToJson,
                         ZUVENIKA_SAFARI_LODGE_GUEST_FOLIO, kSafariLodgeFolios, safariLodgeFolios, kLodgeFolioPolicy);

} // namespace zuvenika
