/*
 * Books and bills studio sessions, releases the stems of the first, and lists four looks of the
 * studio desk. Release is a separate call made on a booked session's id with a sign-off text. The
 * released look repeats that step at the desk, typing the sign-off and pressing the row's button,
 * so its row count stays at three. The booked look adds a session and counts four.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/hospitality/MusicStudioSessionBooking.h"

namespace zuvenika::test::shots {

// Three sessions: the oldest released under its client's sign-off, two pending theirs.
inline void bookThreeStudioSessions(VaultDatabase& db)
{
    const char* clients[] = {"Baraka Band", "Nyota Podcast (Season 2, Episodes 1\u20134)", "Sauti Choir"};
    // Paired by index with the clients: 8, 1.5 and 24 hours, a half hour among them.
    const double hours[] = {8, 1.5, 24};
    for (int i = 0; i < 3; ++i) {
        MusicStudioSessionBooking s;
        s.artist_or_podcast_client = QString::fromUtf8(clients[i]);
        s.session_hours_booked = hours[i];
        QVERIFY(faceOf<HospitalityVault>(db).bookAndBillMusicStudioSession(WindowFixture::kTenantId, s, QStringLiteral("M-Pesa"), nullptr, nullptr));
        // Only the oldest is released here, which leaves the newest pending for the release
        // pressed at the desk.
        if (i == 0)
            QVERIFY(faceOf<HospitalityVault>(db).releaseSignedMasterStems(WindowFixture::kTenantId, s.id,
                                                QStringLiteral("Baraka Band \u00B7 Master v3 OK"), nullptr));
    }
}

// The newest session's stems released under a sign-off typed at the desk.
inline void afterStudioStemsReleased(QDialog* d)
{
    // The field is found by the text it shows, so a change of that wording in the dialog must be
    // made here too. When no field matches, the typing is skipped and the press still follows.
    if (QLineEdit* signOff = inputShowing(d, "Artist Signed \u00B7 24-bit WAV Master OK"))
        signOff->setText(QStringLiteral("Sauti Choir \u00B7 Final Mix OK"));
    // Comes after the typing, so the new sign-off is in the field when the button acts. Row 0 is
    // the Sauti Choir session, the last one booked.
    pressRowButton(registerTable(d), 0, 4, QStringLiteral("Sign & Release Stems"), false);
}

// The view-only look gives the launch title and module again, as entries share nothing with each
// other.
inline const Shot kMusicStudioSessionsDeskShots[] = {
    {.name = "industry-music-studio", .page = "pos", .open = onPos<&PosPage::openMusicStudioSessionsDialog>,
     .fill = bookThreeStudioSessions, .rows = 3,
     .launchTitle = "Music Recording Studio, Podcast Booth & Master-Stem Sign-Off Desk (MSC-STD)", .module = "MSC-STD"},
    {.name = "industry-music-studio-booked", .page = "pos", .open = onPos<&PosPage::openMusicStudioSessionsDialog>,
     .fill = bookThreeStudioSessions, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "MSC-STD"); }},
    {.name = "industry-music-studio-released", .page = "pos", .open = onPos<&PosPage::openMusicStudioSessionsDialog>,
     .fill = bookThreeStudioSessions, .rows = 3, .act = afterStudioStemsReleased},
    {.name = "industry-music-studio-view-only", .page = "pos", .open = onPos<&PosPage::openMusicStudioSessionsDialog>,
     .fill = bookThreeStudioSessions, .rows = 3,
     .launchTitle = "Music Recording Studio, Podcast Booth & Master-Stem Sign-Off Desk (MSC-STD)", .module = "MSC-STD",
     .viewOnly = true},
};

} // namespace zuvenika::test::shots
