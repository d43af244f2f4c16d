/*
 * Supplies the conformance tables with the studio session family: its billing operation, its
 * expected defaults, the total those defaults bill and the declarations that must exist. Booking
 * and billing are one vault call that also hands back the document, so the method is passed to
 * industryFamily as it stands, with no lambda around it. The defaults and the booked total depend
 * on each other and have to change together.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/MusicStudioSessionBooking.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kBookStudio)(const QString&, MusicStudioSessionBooking&, const QString&, FinancialDocument*,
                                                QString*) = &HospitalityVault::bookAndBillMusicStudioSession;
// Releasing stems takes strings and an error only and returns no document. It appears in the name
// list below but not in the family row, so these rows check its signature and do not run it.
inline bool (VaultDatabase::*const kReleaseStems)(const QString&, const QString&, const QString&,
                                                  QString*) = &HospitalityVault::releaseSignedMasterStems;

inline MemberRows musicStudioSessionBookingRows()
{
    MemberRows m;
    m.families = {
        {"music_studio_sessions_",
         industryFamily(industry::kStudioSessionPolicy, &HospitalityVault::bookAndBillMusicStudioSession)},
    };
    // A new session starts with an empty sign-off reference and unreleased stems, which agrees
    // with the pending status in the last row.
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
    // The total follows from the defaults above: 8 hours x 3500 = 28000, plus the 6000 stem fee,
    // gives 34000. The 15 percent royalty split does not enter it. Changing the hours, the rate or
    // the fee means changing this figure as well.
    m.bookedDefaults = {{"music_studio_sessions_", 34000, "1020"}};
    // Naming each member by address makes a renamed or removed one a compile error here. The two
    // casts choose the overloads for this record.
    m.names = named(&MusicStudioSessionBooking::id, &MusicStudioSessionBooking::tenant_id,
                    &MusicStudioSessionBooking::session_number, &MusicStudioSessionBooking::artist_or_podcast_client,
                    &MusicStudioSessionBooking::studio_room_and_engineer,
                    &MusicStudioSessionBooking::session_hours_booked, &MusicStudioSessionBooking::hourly_studio_rate,
                    &MusicStudioSessionBooking::mastering_stem_fee,
                    &MusicStudioSessionBooking::producer_royalty_split_pct,
                    &MusicStudioSessionBooking::client_stem_sign_off_ref,
                    &MusicStudioSessionBooking::master_stems_released, &MusicStudioSessionBooking::receipt_doc_number,
                    &MusicStudioSessionBooking::status, &MusicStudioSessionBooking::currency,
                    &MusicStudioSessionBooking::created_at, &musicStudioSessionBookingFromJson,
                    &musicStudioSessionBookingToJson, &HospitalityVault::getMusicStudioSessions,
                    static_cast<bool (*)(const MusicStudioSessionBooking&)>(&industry::passesGate),
                    static_cast<QString (*)(const MusicStudioSessionBooking&)>(&industry::referenceSample),
                    kBookStudio, kReleaseStems);
    return m;
}

} // namespace zuvenika::test::conformance
