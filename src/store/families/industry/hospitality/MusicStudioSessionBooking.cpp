/*
 * Bills a studio session by receipt when it is booked and releases its master stems in a separate,
 * later call. The booking is described by the policy table, which gives the amount, the receipt's
 * texts and the audit entry. The release finds the stored session by its id, so the booking comes
 * first; it changes the record and the audit log but issues no document.
 */
#include "store/families/industry/hospitality/HospitalityOperations.h"
#include "store/families/industry/hospitality/MusicStudioSessionBooking.h"

namespace zuvenika {

using StudioSession = MusicStudioSessionBooking;
ZUVENIKA_INDUSTRY_RECEIPT(HospitalityVault::getMusicStudioSessions, HospitalityVault::sharedMusicStudioSessions,
                          HospitalityVault::bookAndBillMusicStudioSession, kStudioSessionPolicy);
// With the record's defaults the amount is 8 hours x 3500 + 6000 = 34000. The floor of 1 bills
// half an hour as a full one. The producer's split is only printed in the notes and takes no part
// in the amount.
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
bool HospitalityVault::releaseSignedMasterStems(const QString& tenantId, const QString& recordId,
                                                const QString& referenceText, QString* error)
{
    // Trimmed before the test, so a reference of spaces alone counts as missing, and the trimmed
    // text is what gets stored.
    const QString signOff = referenceText.trimmed();
    if (signOff.isEmpty())
        return failWith(error, QStringLiteral("Studio Stem Sign-Off Gate Blocked: Artist/client final mix & master "
                                              "sign-off is required before releasing stems."));
    // Reference, flag and status are set in one step, so this path does not raise the flag without
    // a sign-off beside it. The session's present status is not looked at, which is why a second
    // release goes through.
    const auto release = [&signOff](FamilyList<StudioSession>&, StudioSession& s) {
        s.client_stem_sign_off_ref = signOff;
        s.master_stems_released = true;
        s.status = QString::fromLatin1(kMusicStudioSessionBookingMasterStemsReleased);
        return true;
    };
    const FamilyAudit<StudioSession> audit{.type = "music_master_stems_released", .summary = [](const StudioSession& s) {
        return QStringLiteral("Released master stems for %1 signed %2").arg(s.session_number, s.client_stem_sign_off_ref);
    }};
    return FamilyList<StudioSession>::update(core(), kMusicStudioSessions, tenantId, recordId, nullptr, error,
                                             {.step = release, .audit = audit});
}

} // namespace zuvenika
