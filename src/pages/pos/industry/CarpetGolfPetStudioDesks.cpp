/*
 * Four desks take in rugs, golf parties, boarded pets and studio sessions, each described by a
 * form, its bindings, its columns and its actions. The first three follow one pattern: the form
 * includes a check, and gatedPost either bills the record or shows a refusal titled after that
 * check. The studio desk bills a session without a check and puts its gate later, on the row,
 * where the stems are released against a typed sign-off. The registers at the end join each set of
 * tables to the store call that lists its records.
 */
#include "pages/pos/industry/CarpetGolfPetStudioDesks.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "store/VaultDatabase.h"

namespace zuvenika {

namespace {

// The compact row at the desk's opening size, over any store the page has.
constexpr RegisterFrame carpetGolfPetStudioFrame(const char* title, RegisterFrame::Size size, std::span<const RegisterField> fields,
                                  const FamilyDescriptor* family)
{
    // The title is a bare pointer and the fields are a span, neither of which owns what it refers
    // to. Callers must therefore pass literals and arrays that outlive the frame, as the constexpr
    // tables below do.
    return industry::compactFrame({.title = title, .open = size, .form = {.fields = fields}, .family = family});
}

} // namespace

// The three gated desks share one row: the client (emptied after each receipt), the item's own
// description (kept), its count or area, the check the store's gate reads, opening on its blocking
// choice, and the action.
namespace gated_row {
// Each gated desk brings these names in with a using directive and lists its own kInputs in this
// order. Reordering one desk's inputs alone would bind its values to the wrong members, and
// changing this enum affects all three desks.
enum Field { Client, Described, Count, Verified, Bill };
} // namespace gated_row

namespace carpet_desk {

using Ticket = CarpetRugCleaningTicket;
using namespace gated_row;

// clang-format off
constexpr RegisterAction kBill = industry::primaryAction("  Intake && Bill Wash");
// The passing choice stands first and the blocking one second, the same order as in the golf and
// kennel desks. Swapping them would turn the meaning of the bound flag around.
constexpr RegisterChoice kInspected[] = {{"Pre-Wash Signed \u2713"}, {"Unsigned (Block)"}};
// The area runs from 10 to 5,000 square feet and starts at 120. The rug's description is a real
// starting value and not a hint, so it is billed as it stands unless the clerk changes it.
constexpr RegisterField kInputs[] = {
    {.text = "Client Name & Phone", .stretch = 2, .clearedAfterWrite = true},
    // Wide enough to show the sample rug and roll tag whole.
    {.value = "Persian Wool Rug \u00B7 ROLL-104", .stretch = 1, .minimumWidth = 250},
    {.kind = FieldKind::Number, .minimum = 10, .maximum = 5000, .start = 120, .suffix = " sq-ft"},
    {.kind = FieldKind::SignOff, .choices = kInspected},
    {.kind = FieldKind::Action, .action = &kBill}};
// The check is bound like any other field, so the inspection flag travels inside the ticket and
// the store can judge it together with the rest.
constexpr RecordBinding<Ticket> kBindings[] = {
    {Client, &Ticket::client_name_and_phone}, {Described, &Ticket::rug_material_and_roll_tag},
    {Count, &Ticket::area_sq_feet}, {Verified, &Ticket::pre_wash_inspection_signed},
    {RecordSource::Currency, &Ticket::currency}};
// The fee comes from amountCell under the carpet policy, and the receipt cell is built from the
// member named in its template argument.
constexpr RecordColumn<Ticket> kColumns[] = {
    {{"Ticket #"}, {.member = &Ticket::ticket_number}},
    {{"Client & Rug Roll Tag", ColumnFit::Stretch},
     {.member = &Ticket::client_name_and_phone, .joined = &Ticket::rug_material_and_roll_tag}},
    {{"Area (sq-ft)"}, {.text = [](const Ticket& t) {
         // Shown whole and ungrouped, so 1200 square feet reads "1200 sq-ft" with no comma.
         return moneyText(t.area_sq_feet, {.decimals = 0, .grouped = false}) + QStringLiteral(" sq-ft"); }}},
    {{"Total Wash Fee"}, {.text = &industry::amountCell<Ticket, industry::kCarpetRugPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Ticket, &Ticket::receipt_doc_number>}}};
// The payment method is fixed as a template argument, which is why the form has no field for it. A
// refusal is titled after the inspection, whatever reason the store gives for it.
constexpr RecordAction<Ticket> kActions[] = {
    {.button = &kBill, .post = &industry::gatedPost<&VaultDatabase::intakeVerifyAndBillCarpetRug, industry::kMPesa>,
     .refusedTitle = "Rug Pre-Inspection Gate Blocked",
     .doneTitle = {"Rug Logged \u2014 %1", &Ticket::ticket_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}}};
// clang-format on

} // namespace carpet_desk

namespace golf_desk {

using Booking = GolfCountryClubTeeBooking;
using namespace gated_row;

// clang-format off
constexpr RegisterAction kBill = industry::primaryAction("  Check-In && Bill Tee");
// As with the rugs, the verified card comes first and the blocking choice second.
constexpr RegisterChoice kHandicap[] = {{"Handicap Card Verified \u2713"}, {"No Handicap (Block)"}};
// A party is one to eight players and starts at four. The count is a Number field held to whole
// steps by its zero decimals, where other desks use the Whole kind.
constexpr RegisterField kInputs[] = {
    {.text = "Member / Fourball Group Name", .stretch = 2, .clearedAfterWrite = true},
    // Wide enough to show the sample tee slot whole.
    {.value = "07:40 AM \u00B7 18-Hole Championship", .stretch = 1, .minimumWidth = 280},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 8, .start = 4, .decimals = 0, .suffix = " plyr"},
    {.kind = FieldKind::SignOff, .choices = kHandicap},
    {.kind = FieldKind::Action, .action = &kBill}};
// Count from the shared row lands in players_count here, where the carpet desk sends it to an
// area: the position is common, the member is each desk's own.
constexpr RecordBinding<Booking> kBindings[] = {
    {Client, &Booking::member_or_guest_name}, {Described, &Booking::tee_slot_and_course},
    {Count, &Booking::players_count}, {Verified, &Booking::handicap_card_verified},
    {RecordSource::Currency, &Booking::currency}};
// The group's name and the tee slot share the stretching column, so long names take the spare
// width and the figures keep theirs.
constexpr RecordColumn<Booking> kColumns[] = {
    {{"Ticket #"}, {.member = &Booking::tee_ticket_number}},
    {{"Member / Group & Tee Slot", ColumnFit::Stretch},
     {.member = &Booking::member_or_guest_name, .joined = &Booking::tee_slot_and_course}},
    {{"Players"}, {.text = [](const Booking& b) { return QString::number(b.players_count) + QStringLiteral(" players"); }}},
    {{"Green + Caddie/Buggy"}, {.text = &industry::amountCell<Booking, industry::kGolfTeePolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Booking, &Booking::receipt_doc_number>}}};
// Same shape as the carpet action, with the golf store call and titles. The number in the toast's
// title is read from the booking, and the receipt in its detail is what the post handed back.
constexpr RecordAction<Booking> kActions[] = {
    {.button = &kBill, .post = &industry::gatedPost<&VaultDatabase::checkInAndBillGolfTeeTime, industry::kMPesa>,
     .refusedTitle = "Golf Handicap Gate Blocked",
     .doneTitle = {"Tee Checked-In \u2014 %1", &Booking::tee_ticket_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}}};
// clang-format on

} // namespace golf_desk

namespace kennel_desk {

using Stay = PetBoardingKennelStay;
using namespace gated_row;

// clang-format off
constexpr RegisterAction kBill = industry::primaryAction("  Check-In && Bill Kennel");
// Pass first, block second, like the other gated checks; this one ends up in
// vaccination_cert_verified.
constexpr RegisterChoice kVaccinated[] = {{"Rabies/DHPP Verified \u2713"}, {"Unvaccinated (Block)"}};
// A stay is booked for one to ninety nights and starts at five. Owner and pet share one text
// field, emptied after a write, while breed and suite remain from the last stay.
constexpr RegisterField kInputs[] = {
    {.text = "Owner & Pet Name (e.g. Achieng \u00B7 Max)", .stretch = 2, .clearedAfterWrite = true},
    // Wide enough to show the sample breed and suite whole.
    {.value = "Golden Retriever \u00B7 VIP Suite K-04", .stretch = 1, .minimumWidth = 275},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 90, .start = 5, .decimals = 0, .suffix = " nts"},
    {.kind = FieldKind::SignOff, .choices = kVaccinated},
    {.kind = FieldKind::Action, .action = &kBill}};
// Owner and pet are stored as the single text that was typed; nothing here splits them apart.
constexpr RecordBinding<Stay> kBindings[] = {
    {Client, &Stay::owner_and_pet_name}, {Described, &Stay::breed_and_kennel_suite},
    {Count, &Stay::nights_booked}, {Verified, &Stay::vaccination_cert_verified},
    {RecordSource::Currency, &Stay::currency}};
// The heading names boarding and spa together because the cell holds one amount, taken from the
// pet boarding policy, and not two.
constexpr RecordColumn<Stay> kColumns[] = {
    {{"Kennel #"}, {.member = &Stay::kennel_number}},
    {{"Owner, Pet & Suite", ColumnFit::Stretch},
     {.member = &Stay::owner_and_pet_name, .joined = &Stay::breed_and_kennel_suite}},
    {{"Nights"}, {.text = [](const Stay& s) { return QString::number(s.nights_booked) + QStringLiteral(" nights"); }}},
    {{"Boarding + Spa"}, {.text = &industry::amountCell<Stay, industry::kPetBoardingPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Stay, &Stay::receipt_doc_number>}}};
// The pet is checked in and billed by one store call, so the desk has no separate step for a stay
// awaiting its receipt.
constexpr RecordAction<Stay> kActions[] = {
    {.button = &kBill, .post = &industry::gatedPost<&VaultDatabase::checkInAndBillPetBoarding, industry::kMPesa>,
     .refusedTitle = "Pet Vaccination Gate Blocked",
     .doneTitle = {"Pet Checked-In \u2014 %1", &Stay::kennel_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}}};
// clang-format on

} // namespace kennel_desk

namespace studio_desk {

using Session = MusicStudioSessionBooking;
// This desk has its own row and does not use the gated one. SignOff is a position in the form but
// has no binding: it is read directly when stems are released.
enum Field { Client, Hours, SignOff, Book };
// Positions in kColumns. Action is the column that holds the release button and must stay in step
// with the last entry there.
enum Column { Number, ClientBooth, Fee, Stems, Action };

// Reads a flag, not a status text, and is used both for the status cell and to decide whether the
// release is still offered.
bool released(const Session& s)
{
    return s.master_stems_released;
}

// The sign-off is read from the form at the click, never when the row was made: the stems go out
// under whatever the clerk has typed now, and an empty field is the store's to refuse.
bool releaseStems(RegisterDialog& d, Session& s, QString*, QString* error)
{
    // The number of the field is passed to text(), so SignOff must keep pointing at the sign-off
    // input. The posted text is left alone, which is why the toast's detail for this action is a
    // fixed sentence. A refusal's reason comes back through error.
    return d.store().releaseSignedMasterStems(d.tenant(), s.id, d.fields().text(SignOff), error);
}

// clang-format off
constexpr RegisterAction kBook = industry::primaryAction("  Book && Bill Session");
// The doubled ampersand shows as a single one on the button. The plain look sets it apart from the
// primary booking action.
constexpr RegisterAction kRelease{.text = "Sign && Release Stems", .look = RegisterAction::Look::Plain};
// Four entries in the order of the Field enum. Only the client's name is emptied after a booking;
// hours may run from 1 to 100 and start at 8.
constexpr RegisterField kInputs[] = {
    {.text = "Artist / Podcast Client Name", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 100, .start = 8, .suffix = " hrs"},
    // The release's gate reads this sign-off: it starts empty, the sample only its hint, and keeps
    // what was typed for the next release.
    {.text = "Artist Signed \u00B7 24-bit WAV Master OK", .stretch = 2},
    {.kind = FieldKind::Action, .action = &kBook}};
// The sign-off is left out on purpose of the table, since it belongs to a later release and not to
// the new booking.
constexpr RecordBinding<Session> kBindings[] = {
    {Client, &Session::artist_or_podcast_client}, {Hours, &Session::session_hours_booked},
    {RecordSource::Currency, &Session::currency}};
// The room and engineer are shown beside the client, though no field in this form sets them.
constexpr RecordColumn<Session> kColumns[] = {
    {{"Session #"}, {.member = &Session::session_number}},
    {{"Artist, Booth & Engineer", ColumnFit::Stretch},
     {.member = &Session::artist_or_podcast_client, .joined = &Session::studio_room_and_engineer}},
    {{"Session Fee"}, {.text = &industry::amountCell<Session, industry::kStudioSessionPolicy>}},
    {{"Stems Status"}, {.text = [](const Session& s) {
         // After the release the cell shows the reference the client signed under, so the row
         // itself tells on what ground the stems went out.
         return released(s) ? QStringLiteral("\u2713 ") + s.client_stem_sign_off_ref
                            : QStringLiteral("Pending Master Sign-Off"); }}},
    {{"Action"}, {}}};
// Booking uses the form and paidPost, without a gate. The release works on a stored session: its
// button is offered until released() turns true, after which doneText is the wording for the same
// column. The two refusal titles differ so the clerk can tell a failed booking from a missing
// sign-off.
constexpr RecordAction<Session> kActions[] = {
    {.button = &kBook, .post = &industry::paidPost<&VaultDatabase::bookAndBillMusicStudioSession>,
     .refusedTitle = "Studio Booking Blocked",
     .doneTitle = {"Session Booked \u2014 %1", &Session::session_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}},
    {.button = &kRelease, .column = Action, .offered = [](const Session& s) { return !released(s); },
     .doneText = "\u2713 Released", .keepRows = true, .post = &releaseStems,
     .refusedTitle = "Studio Stem Sign-Off Gate Blocked", .doneTitle = {"Master Stems Released"},
     .doneDetail = {"Signed & logged in SHA-256 audit chain."}}};
// clang-format on

} // namespace studio_desk

// The family passed to the frame and the records call must speak of the same kind of ticket as the
// template argument; the compiler checks the record type of the bindings and columns, but not the
// family pointer.
const RecordRegister<CarpetRugCleaningTicket> kCarpetRugCleaningDesk{
    .frame = carpetGolfPetStudioFrame("Carpet, Rug & Upholstery Sq-Ft Cleaning Studio & Pre-Inspection Gate (CRP-CLN)", {1040, 600},
                       carpet_desk::kInputs, &FamilyRegistry::carpetRugCleaningTickets),
    .columns = carpet_desk::kColumns,
    .form = carpet_desk::kBindings,
    .actions = carpet_desk::kActions,
    .records = &VaultDatabase::getCarpetRugCleaningTickets,
    .opens = &industry::storePresent};

// Opens at the same 1040 by 600 as the carpet and kennel desks, which share its row of fields.
const RecordRegister<GolfCountryClubTeeBooking> kGolfCountryClubDesk{
    .frame = carpetGolfPetStudioFrame("Golf & Country Club Green-Fee, Caddie, Buggy & Handicap Desk (GLF-CLB)", {1040, 600},
                       golf_desk::kInputs, &FamilyRegistry::golfClubTeeBookings),
    .columns = golf_desk::kColumns,
    .form = golf_desk::kBindings,
    .actions = golf_desk::kActions,
    .records = &VaultDatabase::getGolfClubTeeBookings,
    .opens = &industry::storePresent};

// Takes its fields from kennel_desk by full name, because the three gated desks use the same table
// names in separate namespaces.
const RecordRegister<PetBoardingKennelStay> kPetBoardingKennelDesk{
    .frame = carpetGolfPetStudioFrame("Pet Boarding Kennel, Grooming Spa & Vaccination Clearance Gate (PET-BRD)", {1040, 600},
                       kennel_desk::kInputs, &FamilyRegistry::petBoardingKennelStays),
    .columns = kennel_desk::kColumns,
    .form = kennel_desk::kBindings,
    .actions = kennel_desk::kActions,
    .records = &VaultDatabase::getPetBoardingKennelStays,
    .opens = &industry::storePresent};

// Opens slightly larger than the others, at 1060 by 620. It needs no extra member for the release,
// because both the booking and the row action travel in the one actions table.
const RecordRegister<MusicStudioSessionBooking> kMusicStudioSessionsDesk{
    .frame = carpetGolfPetStudioFrame("Music Recording Studio, Podcast Booth & Master-Stem Sign-Off Desk (MSC-STD)", {1060, 620},
                       studio_desk::kInputs, &FamilyRegistry::musicStudioSessions),
    .columns = studio_desk::kColumns,
    .form = studio_desk::kBindings,
    .actions = studio_desk::kActions,
    .records = &VaultDatabase::getMusicStudioSessions,
    .opens = &industry::storePresent};

} // namespace zuvenika
