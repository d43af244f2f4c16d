#pragma once

#include "store/families/industry/hospitality/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kMusicStudioSessionBookingMasterStemsReleased[] = "master_stems_released";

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
ZUVENIKA_INDUSTRY_RECORD(MusicStudioSessionBooking, musicStudioSessionBookingFromJson, musicStudioSessionBookingToJson,
                         ZUVENIKA_MUSIC_STUDIO_SESSION_BOOKING, kMusicStudioSessions, musicStudioSessions,
                         kStudioSessionPolicy, "Music studio session not found.");

} // namespace zuvenika
