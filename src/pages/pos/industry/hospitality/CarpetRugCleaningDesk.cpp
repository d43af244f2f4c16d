/*
 * Takes in a rug and bills its wash at one press: the form fills a ticket with the client, the
 * rug, its area and the state of the inspection, and gatedPost carries it to
 * intakeVerifyAndBillCarpetRug. The desk asks for no price; the list shows the fee that amountCell
 * works out under kCarpetRugPolicy.
 */
#include "pages/pos/industry/hospitality/CarpetRugCleaningDesk.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "pages/pos/industry/DeskKit.h"
#include "store/families/industry/hospitality/HospitalityVault.h"

namespace zuvenika {

namespace carpet_desk {

using Ticket = CarpetRugCleaningTicket;
using namespace gated_row;

// clang-format off
constexpr RegisterAction kBill = industry::primaryAction("  Intake && Bill Wash");
// Unsigned can be picked as well: the choice goes onto the ticket as it stands, and a refusal
// comes back under the title set in kActions.
constexpr RegisterChoice kInspected[] = {{"Pre-Wash Signed \u2713"}, {"Unsigned (Block)"}};
constexpr RegisterField kInputs[] = {
    {.text = "Client Name & Phone", .stretch = 2, .clearedAfterWrite = true},
    // Wide enough to show the sample rug and roll tag whole.
    {.value = "Persian Wool Rug \u00B7 ROLL-104", .stretch = 1, .minimumWidth = 250},
    {.kind = FieldKind::Number, .text = "Area", .minimum = 10, .maximum = 5000, .start = 120, .suffix = " sq-ft"},
    {.kind = FieldKind::SignOff, .choices = kInspected},
    industry::paidByRoom(), industry::payModeField(industry::kMPesa, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kBill}};
// The four positions come from gated_row and not from an enum of this desk, so the first four
// inputs have to keep that order: client, description, count, sign-off.
constexpr RecordBinding<Ticket> kBindings[] = {
    {Client, &Ticket::client_name_and_phone}, {Described, &Ticket::rug_material_and_roll_tag},
    {Count, &Ticket::area_sq_feet}, {Verified, &Ticket::pre_wash_inspection_signed},
    {RecordSource::Currency, &Ticket::currency}};
constexpr RecordColumn<Ticket> kColumns[] = {
    {{"Ticket #"}, {.member = &Ticket::ticket_number}},
    {{"Client & Rug Roll Tag", ColumnFit::Stretch},
     {.member = &Ticket::client_name_and_phone, .joined = &Ticket::rug_material_and_roll_tag}},
    {{"Area (sq-ft)"}, {.text = [](const Ticket& t) {
         // Neither decimals nor grouping, so the largest area the form takes shows as "5000
         // sq-ft".
         return moneyText(t.area_sq_feet, {.decimals = 0, .grouped = false}) + QStringLiteral(" sq-ft"); }}},
    {{"Total Wash Fee"}, {.text = &industry::amountCell<Ticket, industry::kCarpetRugPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Ticket, &Ticket::receipt_doc_number>}}};
// kMPesa is also what the pay field in kInputs is given; a change of one calls for the same change
// in the other.
constexpr RecordAction<Ticket> kActions[] = {
    {.button = &kBill, .post = &industry::gatedPost<&HospitalityVault::intakeVerifyAndBillCarpetRug, industry::kMPesa>,
     .refusedTitle = "Rug Pre-Inspection Gate Blocked",
     .doneTitle = {"Rug Logged \u2014 %1", &Ticket::ticket_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}}};
// clang-format on

} // namespace carpet_desk

constinit const RecordRegister<CarpetRugCleaningTicket> kCarpetRugCleaningDesk{
    .frame = desk_kit::compactFrame({1040, 600}, carpet_desk::kInputs, &FamilyRegistry::carpetRugCleaningTickets),
    .columns = carpet_desk::kColumns,
    .form = carpet_desk::kBindings,
    .actions = carpet_desk::kActions,
    .records = &HospitalityVault::getCarpetRugCleaningTickets,
    .opens = &industry::storePresent};

ZUVENIKA_DESK_RUN(kCarpetRugCleaningDesk);

} // namespace zuvenika
