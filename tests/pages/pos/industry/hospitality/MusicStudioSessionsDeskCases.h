#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/MusicStudioSessionBooking.h"

namespace zuvenika::test {

inline const BuiltDialog kMusicStudioSessionsDeskCases[] = {
    // No gate on the booking: a client typed is always billed. The worked values type the sign-off
    // that the row's release reads at its click.
    {.code = "MSC-STD", .open = [](IndustryPages& p) { p.pos->openMusicStudioSessionsDialog(); },
     .title = "Music Recording Studio, Podcast Booth & Master-Stem Sign-Off Desk (MSC-STD)", .size = {1060, 620},
     .headers = {"Session #", "Artist, Booth & Engineer", "Session Fee", "Stems Status", "Action"},
     .familyPrefix = "music_studio_sessions_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HospitalityVault::getMusicStudioSessions, db, t); },
     .passing = [](QDialog* d) {
         if (QLineEdit* signOff = inputShowing(d, "Artist Signed \u00B7 24-bit WAV Master OK"))
             signOff->setText(QStringLiteral("Harness Artist \u00B7 Final Mix OK"));
     },
     .doneTitle = "Session Booked \u2014 ", .numberPrefix = "MSC-STD-", .doneDetail = "Receipt RCP-",
     .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = 2, .rowColumn = 4,
     .rowButton = "Sign & Release Stems"},
};

} // namespace zuvenika::test
