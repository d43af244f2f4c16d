/*
 * Defines three counter desks as constant tables: student hostel beds, container gate-outs and
 * ticketed events. Each desk lists its form inputs, binds them to members of its record, describes
 * its columns and ties its buttons to calls on the VaultDatabase. The form's button writes a new
 * record; the hostel and event desks also have a row button that closes a record in one press. The
 * desks hold no state of their own: a record's status decides whether its row offers the button or
 * shows a tick with the document. Separate namespaces are needed because names such as Field,
 * kInputs and kActions repeat.
 */
#include "pages/pos/industry/HostelDepotTicketingDesks.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "store/VaultDatabase.h"

#include <algorithm>

namespace zuvenika {

namespace {

// A refund or a payout in the money cells' figures, without the currency before it.
QString hostelDepotEventFigure(double amount)
{
    return moneyText(amount, {.decimals = 0});
}

} // namespace

namespace hostel_desk {

using Bed = StudentHostelRoomAllocation;
// Values are positions in kInputs, so both lists must change together. Bed_ carries an underscore
// because Bed already names the record type in this namespace.
enum Field { Student, Bed_, Rent, Utilities, Caution, Allocate };
// Positions in kColumns, in the same order. Clearance places the warden's button, so a column
// inserted before it must be added here too.
enum Column { Number, StudentBed, Semester, CautionHeld, Status, Clearance };

constexpr char kWarden[] = "Hostel Warden";

// The comparison is exact: a status spelled any other way counts as a resident still in the room.
bool cleared(const Bed& b)
{
    return b.status == QLatin1String("cleared_checked_out");
}

// Decides which rows offer the Warden Clear button; being the plain opposite of cleared, it leaves
// no row with both the button and the tick.
bool active(const Bed& b)
{
    return !cleared(b);
}

// Rent plus utilities, each floored at zero so that a negative fee cannot lower the other. With
// the form's starting figures it is 28000 + 4500 = 32500; the caution of 5000 is left out because
// it is a deposit held, not a charge.
double semesterTotal(const Bed& b)
{
    return std::max(b.semester_rent_fee, 0.0) + std::max(b.utilities_flat_fee, 0.0);
}

// The clean clearance: the warden's own sign-off, nothing deducted, so the whole caution is paid back
// on the store's credit note, which the toast names.
bool wardenClear(RegisterDialog& d, Bed& b, QString* posted, QString* error)
{
    // The 0 is the deduction, which makes this a full refund. The form has no input for a warden's
    // name, so the fixed kWarden is passed as the sign-off.
    if (!d.store().clearHostelRoomAndSettleCaution(d.tenant(), b.id, QString::fromUtf8(kWarden), 0,
                                                   QString::fromUtf8(industry::kMPesa), nullptr, error))
        return false;
    // Emptied first, so that if the reread below finds no matching row the toast falls back to its
    // wording without a note number.
    posted->clear();
    // The refund's document number is taken from the stored row, read again after the clearance,
    // because b was loaded before the store settled it.
    for (const Bed& stored : d.store().getStudentHostelAllocations(d.tenant()))
        if (stored.id == b.id)
            *posted = stored.caution_refund_doc;
    return true;
}

// clang-format off
constexpr RegisterAction kAllocate = industry::primaryAction("  Allocate && Bill Sem");
constexpr RegisterAction kClear{.text = "Warden Clear", .look = RegisterAction::Look::Plain};
// One entry for each Field value, in that order. Rent has a minimum of 1000, while utilities and
// caution state none.
constexpr RegisterField kInputs[] = {
    {.text = "Student Name & Reg #", .stretch = 1, .clearedAfterWrite = true},
    // Wide enough for the sample bed whole in the form's bold face, not only its tail.
    {.value = "Kilimanjaro Wing \u00B7 Rm 204 Bed B", .stretch = 1, .minimumWidth = 270},
    {.kind = FieldKind::Number, .text = "Rent: ", .minimum = 1000, .maximum = 500000, .start = 28000},
    {.kind = FieldKind::Number, .text = "Util: ", .maximum = 100000, .start = 4500},
    {.kind = FieldKind::Number, .text = "Caution: ", .maximum = 100000, .start = 5000},
    {.kind = FieldKind::Action, .action = &kAllocate}};
// Links each input to the member it fills. The currency has no input on the form and comes from
// the register through RecordSource::Currency.
constexpr RecordBinding<Bed> kBindings[] = {
    {Student, &Bed::student_name_and_reg_no}, {Bed_, &Bed::hostel_block_and_bed},
    {Rent, &Bed::semester_rent_fee}, {Utilities, &Bed::utilities_flat_fee}, {Caution, &Bed::caution_deposit_held},
    {RecordSource::Currency, &Bed::currency}};
constexpr RecordColumn<Bed> kColumns[] = {
    {{"Alloc #"}, {.member = &Bed::allocation_number}},
    {{"Student & Hostel Bed", ColumnFit::Stretch},
     {.member = &Bed::student_name_and_reg_no, .joined = &Bed::hostel_block_and_bed}},
    {{"Sem Total"}, {.text = [](const Bed& b) { return industry::money(semesterTotal(b), b.currency); }}},
    {{"Caution Held"}, {.text = [](const Bed& b) { return industry::money(b.caution_deposit_held, b.currency); }}},
    {{"Status"}, {.text = [](const Bed& b) {
         // The refund is worked out from the record by hostelRefundableCaution, not copied from
         // the caution held, and is shown without a currency because the column before it already
         // carries one.
         return cleared(b) ? QStringLiteral("\u2713 Refund ") + hostelDepotEventFigure(hostelRefundableCaution(b))
                           : QStringLiteral("Active Resident"); }}},
    {{"Room Clearance"}, {.text = [](const Bed& b) {
         // Blank while the bed is active, which leaves the cell to the Warden Clear button placed
         // in this same column.
         return cleared(b) ? QStringLiteral("\u2713 ") + b.clearance_settlement_doc : QString(); }}}};
// The allocation goes straight to the store method through paidPost, with M-Pesa fixed as the
// mode. The clearance needs its own function because its toast depends on a number read back
// afterwards.
constexpr RecordAction<Bed> kActions[] = {
    {.button = &kAllocate,
     .post = &industry::paidPost<&VaultDatabase::allocateHostelBedAndBillSemester, industry::kMPesa>,
     .refusedTitle = "Allocation Blocked", .doneTitle = {"Hostel Bed Allocated \u2014 %1", &Bed::allocation_number},
     .doneDetail = {.format = "Semester Invoice %1", .posted = true}},
    {.button = &kClear, .column = Clearance, .offered = &active, .post = &wardenClear,
     .refusedTitle = "Clearance Blocked", .doneTitle = {"Room Cleared Clean"},
     .doneDetail = {.madePosted = [](const RegisterDialog&, const Bed&, const QString& note) {
         // An empty note means wardenClear succeeded but found no refund document, so the text
         // speaks of a refund authorized and not of one paid on a note.
         return note.isEmpty() ? QStringLiteral("Full caution deposit authorized for refund")
                               : QStringLiteral("Full caution deposit refunded on ") + note; }}}};
// clang-format on

} // namespace hostel_desk

namespace depot_desk {

using Stay = ContainerDepotDemurrageStay;
// Positions in kInputs. There is no Column list beside it because this desk has no row button to
// place.
enum Field { Consignee, Container, ReleaseOrder, YardDays, FreeDays, Release };

// clang-format off
constexpr RegisterAction kRelease = industry::primaryAction("  Verify RO && Gate-Out");
constexpr RegisterField kInputs[] = {
    {.text = "Consignee / Clearing Agent", .stretch = 1, .clearedAfterWrite = true},
    // Likewise the sample container.
    {.value = "MSCU-482910-4 \u00B7 40ft HC", .stretch = 1, .minimumWidth = 215},
    // The gate reads this reference: it starts empty, the sample only a hint, so no container
    // leaves on an order nobody typed.
    {.text = "KRA-RO-2026-99142"},
    {.kind = FieldKind::Whole, .minimum = 1, .maximum = 365, .start = 9, .suffix = " d yard"},
    {.kind = FieldKind::Whole, .maximum = 30, .start = 4, .suffix = " d free"},
    {.kind = FieldKind::Action, .action = &kRelease}};
// The release order reference is bound like any other text; whether it is good enough to let the
// container out is decided in the posting call, not here.
constexpr RecordBinding<Stay> kBindings[] = {
    {Consignee, &Stay::consignee_or_clearing_agent}, {Container, &Stay::container_number_and_size},
    {ReleaseOrder, &Stay::customs_release_order_ref}, {YardDays, &Stay::total_days_in_yard},
    {FreeDays, &Stay::free_storage_days_allowed}, {RecordSource::Currency, &Stay::currency}};
constexpr RecordColumn<Stay> kColumns[] = {
    {{"Order #"}, {.member = &Stay::release_order_number}},
    {{"Consignee & Container", ColumnFit::Stretch},
     {.member = &Stay::consignee_or_clearing_agent, .joined = &Stay::container_number_and_size}},
    {{"Chargeable Days"}, {.text = [](const Stay& s) {
         // Shows the charged days beside the whole stay: 5 chargeable days out of 9 in the yard
         // read "5d (9d total)".
         return QStringLiteral("%1d (%2d total)").arg(containerChargeableDays(s)).arg(s.total_days_in_yard); }}},
    {{"Total Charges"}, {.text = [](const Stay& s) { return industry::money(containerGateOutAmount(s), s.currency); }}},
    {{"Customs RO & Receipt"}, {.text = [](const Stay& s) {
         // Both texts go into one arg call, so a percent sign followed by a digit inside the typed
         // reference is not taken for the next placeholder.
         return QStringLiteral("\u2713 %1 / %2").arg(s.customs_release_order_ref, s.receipt_doc_number); }}}};
// A single action verifies, bills and releases, so a listed stay has no later step and its row
// offers no button.
constexpr RecordAction<Stay> kActions[] = {
    {.button = &kRelease,
     .post = &industry::gatedPost<&VaultDatabase::releaseContainerAndBillDemurrage, industry::kMPesa>,
     .refusedTitle = "ICD Gate-Out Blocked",
     .doneTitle = {"Container Gated Out \u2014 %1", &Stay::release_order_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}}};
// clang-format on

} // namespace depot_desk

namespace event_desk {

using Event = EventTicketingCampaignLedger;
enum Field { Title, Promoter, Capacity, VipPrice, RegularPrice, Open };
enum Column { Number, TitlePromoter, Sold, Gross, Status, Settlement };

// The box office's one press: a block of ten (four VIP, six regular), all ten scanned at the gate,
// and the promoter settled.
constexpr int kVipBlock = 4;
// The two blocks must add up to kScans, which is written out and not computed: 4 + 6 = 10. The
// button's caption also states the ten, so a new block size means changing all of them.
constexpr int kRegularBlock = 6;
constexpr int kScans = 10;

// Once this holds, the row shows the net payout and the commission receipt in place of the button.
bool settled(const Event& e)
{
    return e.status == QLatin1String("settled_closed");
}

// Keeps the button on every row not yet settled. Since one press also settles, a row that has gone
// through is not offered a second block.
bool selling(const Event& e)
{
    return !settled(e);
}

// What the promoter receives: gross sales less the commission percentage, floored at zero. A gross
// of 29000 at 10 percent would give 29000 - 2900 = 26100.
double netPayout(const Event& e)
{
    const double gross = eventGrossSales(e);
    return std::max(gross - gross * eventCommissionPercent(e) / 100, 0.0);
}

// Sale, gate scans and settlement go to the store as one call, so this function has no
// half-finished step to undo when the store refuses.
bool sellAndSettle(RegisterDialog& d, Event& e, QString* posted, QString* error)
{
    FinancialDocument receipt;
    const bool stored = d.store().sellAndRedeemEventTicketsOrSettlePromoter(
        d.tenant(), e.id, kVipBlock, kRegularBlock, kScans, true, QString::fromUtf8(industry::kMPesa), &receipt, error);
    *posted = receipt.doc_number;
    return stored;
}

// clang-format off
constexpr RegisterAction kOpen = industry::primaryAction("  + Open Event Box Office");
// The doubled ampersand shows as a single one; Qt reads a lone ampersand in a button's text as a
// shortcut marker.
constexpr RegisterAction kSettle{.text = "Sell +10 && Settle", .look = RegisterAction::Look::Plain};
// The capacity starts at 10, the size of the block that the row button sells.
constexpr RegisterField kInputs[] = {
    {.text = "Event Title & Venue", .stretch = 1, .clearedAfterWrite = true},
    {.text = "Promoter Client", .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Whole, .minimum = 10, .maximum = 100000, .start = 500, .suffix = " cap"},
    {.kind = FieldKind::Number, .text = "VIP: ", .minimum = 100, .maximum = 500000, .start = 5000},
    {.kind = FieldKind::Number, .text = "Reg: ", .minimum = 50, .maximum = 200000, .start = 1500},
    {.kind = FieldKind::Action, .action = &kOpen}};
constexpr RecordBinding<Event> kBindings[] = {
    {Title, &Event::event_title_and_venue}, {Promoter, &Event::promoter_client_name},
    {Capacity, &Event::venue_capacity_ceiling}, {VipPrice, &Event::vip_ticket_price},
    {RegularPrice, &Event::regular_ticket_price}, {RecordSource::Currency, &Event::currency}};
constexpr RecordColumn<Event> kColumns[] = {
    {{"Event #"}, {.member = &Event::event_code}},
    {{"Title & Promoter", ColumnFit::Stretch},
     {.member = &Event::event_title_and_venue, .joined = &Event::promoter_client_name}},
    {{"Sold / Cap"}, {.text = [](const Event& e) {
         // Tickets sold against the ceiling, then the gate scans: after one block in a hall of 500
         // it reads "10 / 500 (QR 10)", provided both counts stood at zero before.
         return QStringLiteral("%1 / %2 (QR %3)")
             .arg(eventTicketsSold(e)).arg(e.venue_capacity_ceiling).arg(e.qr_tickets_scanned_at_gate); }}},
    {{"Gross Sales"}, {.text = [](const Event& e) { return industry::money(eventGrossSales(e), e.currency); }}},
    {{"Status"}, {.text = [](const Event& e) {
         return settled(e) ? QStringLiteral("\u2713 Net ") + hostelDepotEventFigure(netPayout(e))
                           : QStringLiteral("Selling Open"); }}},
    {{"Box Office Settlement"}, {.text = [](const Event& e) {
         return settled(e) ? QStringLiteral("\u2713 ") + e.commission_receipt_doc : QString(); }}}};
// Opening an event uses saveWithError and yields no document number, so its toast is built from
// the event itself. Settling does post one and prints it through the %1 of its format.
constexpr RecordAction<Event> kActions[] = {
    {.button = &kOpen, .saveWithError = &VaultDatabase::createEventTicketingCampaign, .refusedTitle = "Event Blocked",
     .doneTitle = {"Event Opened \u2014 %1", &Event::event_code},
     .doneDetail = {.make = [](const RegisterDialog&, const Event& e) {
         return QStringLiteral("Capacity ceiling %1 seats").arg(e.venue_capacity_ceiling); }}},
    {.button = &kSettle, .column = Settlement, .offered = &selling, .post = &sellAndSettle,
     .refusedTitle = "Box Office Blocked", .doneTitle = {"Event Settled & Closed"},
     .doneDetail = {.format = "Commission Receipt %1", .posted = true}}};
// clang-format on

} // namespace event_desk

namespace {

// Each opens at 1020 x 600 over its one input row, wider where the row needs it.
constexpr RegisterFrame deskFrame(const char* title, std::span<const RegisterField> fields,
                                  const FamilyDescriptor* family)
{
    // The frame receives a span, which does not own the fields, so callers must pass arrays that
    // live as long as the register, as the constexpr kInputs arrays do.
    return industry::compactFrame({.title = title, .open = {1020, 600}, .form = {.fields = fields}, .family = family});
}

} // namespace

// A const at namespace scope is normally private to its source file. The extern declaration in the
// included header is what lets other files link to this register, and the same holds for the two
// below.
const RecordRegister<StudentHostelRoomAllocation> kStudentHostelRoomsDesk{
    .frame = deskFrame("University & College Hostel Room Allocation, Caution Deposit & Semester Billing (HST-RM)",
                       hostel_desk::kInputs, &FamilyRegistry::studentHostelAllocations),
    .columns = hostel_desk::kColumns,
    .form = hostel_desk::kBindings,
    .actions = hostel_desk::kActions,
    .records = &VaultDatabase::getStudentHostelAllocations,
    .opens = &industry::storePresent};

const RecordRegister<ContainerDepotDemurrageStay> kContainerDepotDemurrageDesk{
    .frame = deskFrame("Port Container Depot / ICD Demurrage Free-Days & Gate-Out Release Order (ICD-CNT)",
                       depot_desk::kInputs, &FamilyRegistry::containerDepotStays),
    .columns = depot_desk::kColumns,
    .form = depot_desk::kBindings,
    .actions = depot_desk::kActions,
    .records = &VaultDatabase::getContainerDepotDemurrageStays,
    .opens = &industry::storePresent};

// The table is filled by getEventTicketingCampaigns, and the columns derive sold, gross and net
// from each record as they are drawn.
const RecordRegister<EventTicketingCampaignLedger> kEventTicketingDesk{
    .frame = deskFrame("Concert, Conference & Festival Tiered Event Ticketing & Promoter Settlement (EVT-TKT)",
                       event_desk::kInputs, &FamilyRegistry::eventTicketingCampaigns),
    .columns = event_desk::kColumns,
    .form = event_desk::kBindings,
    .actions = event_desk::kActions,
    .records = &VaultDatabase::getEventTicketingCampaigns,
    .opens = &industry::storePresent};

} // namespace zuvenika
