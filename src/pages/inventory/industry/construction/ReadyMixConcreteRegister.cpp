/*
 * Defines the concrete dispatch dialog as constant tables. The pour site, grade, slump, volume and
 * rate are bound to a ticket, and the action sends it to the vault's slump-gated dispatch, whose
 * financial document supplies the invoice number for the message. The list is read through the
 * vault's own getter, and no page refresh is asked for after a dispatch.
 */
#include "pages/inventory/industry/construction/ReadyMixConcreteRegister.h"

#include "pages/industry/RegisterRun.h"
#include "store/families/industry/construction/ConstructionVault.h"

namespace zuvenika {

namespace ready_mix {

using Ticket = ReadyMixConcreteBatchTicket;
// Runs in step with kInputs, from Site at 0 to Rate at 4; kBindings relies on it.
enum Field { Site, Grade, Slump, Volume, Rate };
// clang-format off
// The boom pump's add-on is the record's own 15,000: no input sets it.
constexpr RegisterAction kDispatch = industry::primaryAction("  Pass Slump && Dispatch");
// These labels are data as well as display: the grade is bound as shown, and the list prints it
// beside the site. Rewording one leaves older tickets with the former text.
constexpr RegisterChoice kGrades[] = {
    {"C25 Structural"}, {"C30 High-Strength"}, {"C35 Bridge/Podium"}, {"C20 Blinding"}};
// The slump box takes 10 to 250 mm, wider than the 50 to 150 mm that releases a mixer, so a
// reading of 180 can be entered and is left for the post to refuse. The opening 8 cubic metres at
// 12,500 make 100,000 before any pump add-on.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Project / Pour Site Name", .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Choice, .choices = kGrades, .caption = "Grade"},
    {.kind = FieldKind::Measured, .label = "Slump (mm)", .minimum = 10, .maximum = 250, .suffix = "mm slump"},
    {.kind = FieldKind::Number, .minimum = 0.5, .maximum = 500, .start = 8, .suffix = " m\u00B3", .caption = "Volume"},
    {.kind = FieldKind::Number, .text = "Rate/m\u00B3: ", .minimum = 1000, .maximum = 100000, .start = 12500},
    {.kind = FieldKind::Action, .action = &kDispatch}};
constexpr RecordBinding<Ticket> kBindings[] = {
    {Site, &Ticket::project_site_name}, {Grade, &Ticket::mix_strength_grade, RecordRead::Shown},
    {Slump, &Ticket::measured_slump_mm}, {Volume, &Ticket::dispatched_volume_cubic_m},
    {Rate, &Ticket::rate_per_cubic_m}, {RecordSource::Currency, &Ticket::currency}};
// Volume is shown to one decimal and slump to none, so 8 cubic metres at 100 mm read as 8.0 and
// 100mm. The two figures go into a single arg call, which fills both places in one pass.
constexpr RecordColumn<Ticket> kColumns[] = {
    {{"Ticket #"}, {.member = &Ticket::ticket_number}},
    {{"Project Site & Mix Grade", ColumnFit::Stretch},
     {.member = &Ticket::project_site_name, .joined = &Ticket::mix_strength_grade}},
    {{"Slump & Volume"}, {.text = [](const Ticket& r) { return QStringLiteral("%1 m\u00B3 (%2mm slump)")
         .arg(industry::fixed(r.dispatched_volume_cubic_m, 1), industry::fixed(r.measured_slump_mm, 0)); }}},
    {{"Total Pour Value"}, {.text = &industry::amountCell<Ticket, industry::kReadyMixPolicy, 2>}},
    {{"Tax Invoice"}, {.text = &industry::documentCell<Ticket, &Ticket::invoice_doc_number>}}};
// The second template argument picks doc_number out of the document that the dispatch fills, and
// that text becomes %1 in the invoice line.
constexpr RecordAction<Ticket> kActions[] = {{.button = &kDispatch,
    .post = &postWithDocument<&ConstructionVault::dispatchReadyMixBatchWithSlumpGate, &FinancialDocument::doc_number>,
    .refusedTitle = "Slump QC Rejected", .doneTitle = {"Mixer Dispatched \u2014 %1", &Ticket::ticket_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}}};

// Neither refreshPage here nor pageChanges in the action is set; adding one calls for the other.
constinit const industry::DialogSpec<Ticket> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {980, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::readyMixConcreteTickets}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &ConstructionVault::getReadyMixConcreteTickets}};
// clang-format on

} // namespace ready_mix

const industry::DialogSpec<ReadyMixConcreteBatchTicket>& kReadyMixConcreteRegister = ready_mix::kSpec;

ZUVENIKA_REGISTER_RUN(kReadyMixConcreteRegister);

} // namespace zuvenika
