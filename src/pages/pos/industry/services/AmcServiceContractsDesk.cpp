/*
 * Enrols clients in yearly maintenance contracts, invoices each on enrolment and counts off the
 * preventive visits it promises. The form fills a Contract that enrol hands to VaultCore, which
 * gives back the invoice. Each row then offers a visit button while visits remain; it asks for the
 * technician's notes first and passes the answer to logVisit. The visit count and next due date
 * drive the button, the colour of the due date and the closing message.
 */
#include "pages/pos/industry/services/AmcServiceContractsDesk.h"

#include "core/Clock.h"
#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "pages/pos/industry/DeskKit.h"
#include "store/VaultCore.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/Vendor.h"
#include "store/sales/CartLine.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>

namespace zuvenika {

namespace amc_desk {

using Contract = AmcServiceContract;
// Positions in kInputs, which the bindings and the required list rely on; keep both in the same
// order.
enum Field { Client, Phone, Assets, Fee, Sla, Visits, Enrol };
// Both enums are unscoped in one namespace, so no name may appear in the two: hence VisitCount
// here beside Visits above.
enum Column { Number, ClientAssets, FeeInvoice, VisitCount, NextDue, Actions };

// With 4 visits a year, this holds at 3 completed and fails at 4, when the button gives way to
// "All Visits Done" and the due date can no longer turn red.
bool visitsLeft(const Contract& c)
{
    return c.visits_completed < c.preventive_visits_per_year;
}

// Due on the day itself and after, while the year still owes a visit.
bool due(const Contract& c)
{
    // Only the first ten characters are parsed, so a time after the date does no harm. An empty or
    // unreadable date gives an invalid QDate, which counts as not due.
    const QDate next = QDate::fromString(c.next_service_due_date.left(10), Qt::ISODate);
    return visitsLeft(c) && next.isValid() && next <= Clock::today();
}

// The error text is left unnamed because this vault call reports only success or failure; the
// action's fallback wording is shown instead.
bool enrol(RegisterDialog& d, Contract& c, QString* posted, QString*)
{
    FinancialDocument invoice;
    if (!d.face<VaultCore>().enrollAmcServiceContract(d.tenant(), c, true, &invoice))
        return false;
    *posted = invoice.doc_number;
    return true;
}

// The toast reads the contract as the visit left it: its count and its next due date.
bool logVisit(RegisterDialog& d, Contract& c, std::span<const RecordSteps::Answer> given, QString*, QString*)
{
    // The vault writes to a separate record, so a failed call leaves the row's contract as it was.
    Contract updated;
    // The first answer is the note from kNotes, its only prompt; a prompt put ahead of it would
    // shift this index.
    if (!d.face<VaultCore>().completeAmcPreventiveVisit(d.tenant(), c.id, given[0].text, &updated))
        return false;
    c = updated;
    return true;
}

QString notesLabel(const RegisterDialog&, const Contract& c)
{
    return QStringLiteral("Technician service checklist notes for %1 (%2):").arg(c.contract_number, c.client_name);
}

// The note opens with this wording already filled in, for the technician to keep or change.
QString notesStart(const Contract&)
{
    return QStringLiteral("Filters cleaned, firmware/voltage inspected & certified OK");
}

// clang-format off
constexpr RegisterAction kEnrol{.text = "  Enroll AMC && Issue Invoice", .glyph = 0xF3ED};
constexpr RegisterAction kVisit{.text = " Log Preventive Visit"};
// Response time, visits and the enrol button share one cell of the last row. Only the covered
// assets are marked to be cleared after a write, not the client or phone.
constexpr RegisterField kInputs[] = {
    {.text = "Corporate Client Name (e.g. Aga Khan Hospital Kisumu)", .label = "Client:", .column = 1},
    {.text = "+2547XXXXXXXX", .label = "Phone:", .column = 3},
    {.text = "Covered Assets (e.g. 150 kVA Perkins Generator + Cold-Room Chiller Unit)", .label = "Covered Assets:",
     .row = 1, .column = 1, .columnSpan = 3, .clearedAfterWrite = true},
    {.kind = FieldKind::Money, .text = "", .label = "Annual Fee:", .row = 2, .column = 1, .maximum = 999999999,
     .start = 96000},
    {.kind = FieldKind::Whole, .row = 2, .column = 2, .columnSpan = 2, .minimum = 1, .maximum = 72, .start = 4,
     .suffix = "h SLA", .caption = "Response Time"},
    {.kind = FieldKind::Whole, .row = 2, .column = 2, .columnSpan = 2, .minimum = 1, .maximum = 24, .start = 4,
     .suffix = " visits/yr", .caption = "Visits per Year"},
    {.kind = FieldKind::Action, .row = 2, .column = 2, .columnSpan = 2, .action = &kEnrol}};
// The phone number may be left blank; an empty client or asset box stops the enrolment with the
// "missing" message.
constexpr int kRequired[] = {Client, Assets};
constexpr RecordBinding<Contract> kBindings[] = {
    {Client, &Contract::client_name}, {Phone, &Contract::client_phone}, {Assets, &Contract::covered_equipment},
    {Fee, &Contract::annual_fee}, {Sla, &Contract::sla_response_hours}, {Visits, &Contract::preventive_visits_per_year},
    {RecordSource::Currency, &Contract::currency}};
constexpr RecordColumn<Contract> kColumns[] = {
    {{"AMC #"}, {.member = &Contract::contract_number, .look = CellLook::Number}},
    {{"Client & Covered Assets", ColumnFit::Stretch}, {.text = [](const Contract& c) {
         return QStringLiteral("%1 (%2h SLA)\n%3").arg(c.client_name).arg(c.sla_response_hours).arg(c.covered_equipment); }}},
    {{"Annual Fee & Invoice"}, {.text = [](const Contract& c) {
         // The invoice number goes on a second line, and a contract without one shows the fee
         // alone rather than a blank line.
         const QString fee = c.currency + u' ' + desk_kit::wholeFigure(c.annual_fee);
         return c.invoice_doc_number.isEmpty() ? fee : fee + u'\n' + c.invoice_doc_number; }}},
    {{"Preventive Visits"}, {.text = [](const Contract& c) {
         return QStringLiteral("%1 / %2 completed").arg(c.visits_completed).arg(c.preventive_visits_per_year); }}},
    {{"Next Service Due"}, {.member = &Contract::next_service_due_date, .look = CellLook::Status,
     .colourOf = [](const Contract& c) { return due(c) ? "#DC2626" : "#059669"; }}},
    {{"Actions", ColumnFit::Actions}, {}}};
constexpr RecordPrompt<Contract> kNotes[] = {
    {.kind = RecordPrompt<Contract>::Kind::Text, .title = {"Complete Preventive Maintenance Visit"},
     .labelOf = &notesLabel, .startTextOf = &notesStart}};
// Enrolment checks the form and posts an invoice; the visit works on one row, and its function
// receives the answers to its prompts.
constexpr RecordAction<Contract> kActions[] = {
    {.button = &kEnrol, .required = kRequired, .missing = "Enter client name and covered equipment.",
     .missingTitle = "Missing AMC Details", .post = &enrol, .fallback = desk_kit::kNotStored,
     .doneTitle = {"AMC Enrolled \u2014 %1", &Contract::contract_number},
     .doneDetail = {.format = "Issued Annual Invoice %1", .posted = true}},
    {.button = &kVisit, .column = Actions, .offered = &visitsLeft, .doneText = "All Visits Done", .keepRows = true,
     .fallback = desk_kit::kNotStored, .doneTitle = {"Preventive Visit Logged \u2014 %1", &Contract::contract_number},
     .doneDetail = {.make = [](const RegisterDialog&, const Contract& c) {
         // Reads the contract after logVisit has replaced it, so logging the second of four visits
         // says "Visit 2/4", not 1/4.
         return QStringLiteral("Visit %1/%2 \u00B7 Next due %3")
             .arg(c.visits_completed).arg(c.preventive_visits_per_year).arg(c.next_service_due_date); }},
     .prompts = kNotes, .answered = &logVisit}};
constexpr int kStretch[] = {1, 2, 3, 1};
// clang-format on

} // namespace amc_desk

// Cells in two of the columns break onto further lines, so the row height has to leave room for
// more than one line of text.
constinit const RecordRegister<AmcServiceContract> kAmcServiceContractsDesk{
    .frame = industry::cardFrame(
        {.minimum = {940, 640},
         .open = {1180, 760},
         .headerText = "B2B Annual Maintenance Contracts (AMC-XXXX), SLA Response Windows & Preventive Service Visits",
         .form = {.panel = RegisterForm::Panel::CardGrid, .fields = amc_desk::kInputs, .spacing = 10,
                  .columnStretch = amc_desk::kStretch},
         .rowHeight = 46,
         .family = &FamilyRegistry::amcServiceContracts}),
    .columns = amc_desk::kColumns,
    .form = amc_desk::kBindings,
    .actions = amc_desk::kActions,
    .records = &VaultCore::getAmcServiceContracts};

ZUVENIKA_DESK_RUN(kAmcServiceContractsDesk);

} // namespace zuvenika
