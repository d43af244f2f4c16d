#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/MusicStudioSessionBooking.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows musicStudioSessionBookingRows()
{
    MemberRows m;
    m.families = {
        {"music_studio_sessions_",
         industryFamily(industry::kStudioSessionPolicy, &HospitalityVault::bookAndBillMusicStudioSession)},
    };
    m.outsideDefaults = {
        {"music_studio_sessions_", "studio_room_and_engineer", QString::fromUtf8("Studio A Analog Console · Eng. J. Doe")},
        {"music_studio_sessions_", "session_hours_booked", 8},
        {"music_studio_sessions_", "hourly_studio_rate", 3500},
        {"music_studio_sessions_", "mastering_stem_fee", 6000},
        {"music_studio_sessions_", "producer_royalty_split_pct", 15},
        {"music_studio_sessions_", "client_stem_sign_off_ref", ""},
        {"music_studio_sessions_", "master_stems_released", false},
        {"music_studio_sessions_", "status", "session_billed_pending_stems"},
    };
    m.bookedDefaults = {{"music_studio_sessions_", 34000, "1020"}};
    return m;
}

} // namespace zuvenika::test::conformance
