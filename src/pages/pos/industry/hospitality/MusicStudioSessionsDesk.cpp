#include "pages/pos/industry/hospitality/MusicStudioSessionsDesk.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "pages/pos/industry/DeskKit.h"
#include "store/families/industry/hospitality/HospitalityVault.h"

namespace zuvenika {

namespace studio_desk {

using Session = MusicStudioSessionBooking;
enum Field { Client, Hours, SignOff, Book };
enum Column { Number, ClientBooth, Fee, Stems, Action };

bool released(const Session& s)
{
    return s.master_stems_released;
}

// The sign-off is read from the form at the click, never when the row was made: the stems go out
// under whatever the clerk has typed now, and an empty field is the store's to refuse.
bool releaseStems(RegisterDialog& d, Session& s, QString*, QString* error)
{
    return d.face<HospitalityVault>().releaseSignedMasterStems(d.tenant(), s.id, d.fields().text(SignOff), error);
}

// clang-format off
constexpr RegisterAction kBook = industry::primaryAction("  Book && Bill Session");
constexpr RegisterAction kRelease{.text = "Sign && Release Stems", .look = RegisterAction::Look::Plain};
constexpr RegisterField kInputs[] = {
    {.text = "Artist / Podcast Client Name", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .text = "Hours", .minimum = 1, .maximum = 100, .start = 8, .suffix = " hrs"},
    // The release's gate reads this sign-off: it starts empty, the sample only its hint, and keeps
    // what was typed for the next release.
    {.text = "Artist Signed \u00B7 24-bit WAV Master OK", .stretch = 2},
    industry::paidByRoom(), industry::payModeField(industry::kMPesa, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kBook}};
constexpr RecordBinding<Session> kBindings[] = {
    {Client, &Session::artist_or_podcast_client}, {Hours, &Session::session_hours_booked},
    {RecordSource::Currency, &Session::currency}};
constexpr RecordColumn<Session> kColumns[] = {
    {{"Session #"}, {.member = &Session::session_number}},
    {{"Artist, Booth & Engineer", ColumnFit::Stretch},
     {.member = &Session::artist_or_podcast_client, .joined = &Session::studio_room_and_engineer}},
    {{"Session Fee"}, {.text = &industry::amountCell<Session, industry::kStudioSessionPolicy>}},
    {{"Stems Status"}, {.text = [](const Session& s) {
         return released(s) ? QStringLiteral("\u2713 ") + s.client_stem_sign_off_ref
                            : QStringLiteral("Pending Master Sign-Off"); }}},
    {{"Action"}, {}}};
constexpr RecordAction<Session> kActions[] = {
    {.button = &kBook, .post = &industry::paidPost<&HospitalityVault::bookAndBillMusicStudioSession>,
     .refusedTitle = "Studio Booking Blocked",
     .doneTitle = {"Session Booked \u2014 %1", &Session::session_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}},
    {.button = &kRelease, .column = Action, .offered = [](const Session& s) { return !released(s); },
     .doneText = "\u2713 Released", .keepRows = true, .post = &releaseStems,
     .refusedTitle = "Studio Stem Sign-Off Gate Blocked", .doneTitle = {"Master Stems Released"},
     .doneDetail = {"Signed & logged in SHA-256 audit chain."}}};
// clang-format on

} // namespace studio_desk

constinit const RecordRegister<MusicStudioSessionBooking> kMusicStudioSessionsDesk{
    .frame = desk_kit::compactFrame({1060, 620}, studio_desk::kInputs, &FamilyRegistry::musicStudioSessions),
    .columns = studio_desk::kColumns,
    .form = studio_desk::kBindings,
    .actions = studio_desk::kActions,
    .records = &HospitalityVault::getMusicStudioSessions,
    .opens = &industry::storePresent};

ZUVENIKA_DESK_RUN(kMusicStudioSessionsDesk);

} // namespace zuvenika
