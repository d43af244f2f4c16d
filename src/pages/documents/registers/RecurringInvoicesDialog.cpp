/*
 * Describes the register of recurring invoice schedules mostly as constant tables (form fields,
 * bindings, columns, actions) that kRecurringInvoicesRegister ties together. The tables refer to
 * one another by position, so field order, column order and button order are part of the logic.
 * Lambdas and one function fill the gaps: loading the client list, turning the typed amount and
 * tax into an invoice line, and running the schedules that are due. Stored data is read and
 * changed through VaultCore, under the dialog's tenant.
 */
#include "pages/documents/registers/RecurringInvoicesDialog.h"

#include "core/Clock.h"
#include "core/MoneyText.h"
#include "store/VaultCore.h"
#include "store/customers/Customer.h"
#include "store/frame/FamilyRegistry.h"
#include "ui/UiKit.h"
#include "ui/registers/RegisterDialog.h"
#include "ui/StatusWords.h"

#include <QComboBox>

// clang-format off
namespace zuvenika {

namespace {

using Schedule = RecurringInvoiceSchedule;

constexpr RegisterAction kRecurringHeader[] = {
    {.text = "  Run Due Schedules Now", .glyph = 0xF0E7, .glyphSize = 13, .name = "AccentBtn"},
    {.text = "  New Schedule", .glyph = 0xF067, .glyphSize = 13}};
constexpr RegisterAction kRecurringRemove{.text = "Remove", .look = RegisterAction::Look::TableAction};

// Each enumerator is the position of its entry in kScheduleFields, Client at 0 to Tax at 6. A
// field added or moved there needs the same change here, or bindings and form reads reach the
// wrong input.
enum class ScheduleField : int { Client, Phone, Service, Cycle, Date, Net, Tax };
constexpr RegisterChoice kBillingCycles[] = {{"Monthly", "monthly"}, {"Weekly", "weekly"},
                                             {"Quarterly (Every 3 Months)", "quarterly"}, {"Annual (Every 12 Months)", "annual"}};
constexpr RegisterField kScheduleFields[] = {
    {.kind = FieldKind::Editable, .label = "Client Name *:", .name = "clientName"},
    {.kind = FieldKind::Text, .text = "Optional phone for SMS/WhatsApp invoice alerts", .label = "Client Phone:", .name = "clientPhone"},
    {.kind = FieldKind::Text, .text = "e.g. Monthly IT Support Retainer / Shop Unit Rent", .label = "Service / Contract *:",
     .name = "service"},
    {.kind = FieldKind::Choice, .label = "Billing Cycle:", .name = "cycle", .choices = kBillingCycles},
    {.kind = FieldKind::Date, .label = "First / Next Invoice Date:", .name = "nextDate"},
    {.kind = FieldKind::Money, .text = "", .label = "Net Retainer Amount:", .name = "netAmount", .minimum = 1,
     .maximum = 999999999, .start = 10000, .groupDigits = true},
    {.kind = FieldKind::Number, .label = "VAT / Tax Rate:", .name = "taxRate", .minimum = 0, .maximum = 100, .start = 16,
     .decimals = 1, .suffix = " %"}};
constexpr RegisterSheet kScheduleSheet{
    .title = "Create Recurring Retainer / Subscription Schedule", .minWidth = 460, .left = 22, .top = 18, .right = 22,
    .bottom = 18, .form = {.panel = RegisterForm::Panel::FormRows, .fields = kScheduleFields, .spacing = 10},
    .buttons = RegisterSheet::Buttons::Primary, .okText = "Save"};
// Net and Tax have no binding: fromSheet below turns them into an invoice line instead. The
// service text is stored in notes, and the currency comes from the register's source rather than
// from an input.
constexpr RecordBinding<Schedule> kScheduleBindings[] = {
    {ScheduleField::Client, &Schedule::customer_name}, {ScheduleField::Phone, &Schedule::customer_phone},
    {ScheduleField::Cycle, &Schedule::frequency}, {ScheduleField::Date, &Schedule::next_run_date},
    {ScheduleField::Service, &Schedule::notes}, {RecordSource::Currency, &Schedule::currency}};
// Only the two free texts need a check for being filled; the amount already has a minimum of 1 in
// its field.
constexpr int kScheduleRequired[] = {int(ScheduleField::Client), int(ScheduleField::Service)};

// A schedule's amount as listed: its lines net of discount, with their tax.
double scheduleAmount(const Schedule& s)
{
    // Tax is applied line by line, so lines with different rates add up correctly. One line of net
    // 10000 at 16 % gives 10000 * 1.16 = 11600, and a schedule without lines gives 0.
    double total = 0;
    for (const DocumentLineItem& line : s.items)
        total += line.net() * (1.0 + line.tax_rate / 100.0);
    return total;
}

// The remove action names its column by position, 6 being "Action" counted from zero. Inserting a
// column before it means changing that number too.
constexpr RecordColumn<Schedule> kRecurringColumns[] = {
    {{"Ref"}, {.member = &Schedule::schedule_number}},
    {{"Client", ColumnFit::Width, 200}, {.member = &Schedule::customer_name}},
    {{"Contract / Retainer", ColumnFit::Stretch}, {.text = [](const auto& s) {
        // The trimmed notes come first, then the first line's name. The check for an empty list
        // stands before first(), which must not be called on an empty list.
        return !s.notes.trimmed().isEmpty() ? s.notes.trimmed() : s.items.isEmpty() ? QStringLiteral("Recurring Retainer")
                                                                                     : s.items.first().name; }}},
    {{"Frequency"}, {.text = [](const auto& s) { return StatusWords::of(s.frequency).toUpper(); }}},
    {{"Next Run"}, {.text = [](const auto& s) { return s.is_active ? s.next_run_date : s.next_run_date + QStringLiteral(" (PAUSED)"); }}},
    {{"Amount (Incl. Tax)"}, {.text = [](const auto& s) { return moneyText(scheduleAmount(s), {.currency = s.currency}); }}},
    {{"Action", ColumnFit::Painted, 120}}};

void runDueSchedules(RegisterDialog& d, const Schedule&)
{
    // Receives the numbers of the invoices issued, used for the toast's detail text.
    QList<QString> numbers;
    const int issued = d.face<VaultCore>().runDueRecurringInvoices(d.tenant(), Clock::today(), &numbers);
    // The list is reloaded before any message, so the new next-run dates already stand in the
    // table when the message appears.
    d.refill();
    if (issued < 1) {
        d.notify(QStringLiteral("All Caught Up"), QStringLiteral("No recurring schedules are due on or before today."));
        return;
    }
    UiKit::showToast(d.page(), QStringLiteral("%1 Recurring Invoice(s) Generated").arg(issued),
                     numbers.join(QStringLiteral(", ")) + QStringLiteral(" posted & next billing dates advanced."));
}

// The header buttons are taken by index from kRecurringHeader, 0 to run and 1 to add, so the two
// arrays have to be reordered together.
constexpr RecordAction<Schedule> kRecurringActions[] = {
    {.button = &kRecurringHeader[0], .own = runDueSchedules},
    // Checked and stored before the form closes: a refusal keeps it open with what was typed.
    {.button = &kRecurringHeader[1], .sheet = &kScheduleSheet, .sheetForm = kScheduleBindings,
     .sheetReady = [](RegisterDialog& d, RegisterFormFields& form) {
         QComboBox* client = form.list(ScheduleField::Client);
         for (const Customer& c : d.face<VaultCore>().getCustomers(d.tenant()))
             client->addItem(c.name);
         // A combo box selects its first entry once items are added to it while empty. Going back
         // to -1 leaves the client blank, so that nobody is billed merely because their name came
         // first.
         client->setCurrentIndex(-1); },
     .fromSheet = [](const RegisterFormFields& form, Schedule& s) {
         DocumentLineItem line;
         // Reads notes from the record, not from the form, so the bindings must have been copied
         // into the schedule before this runs.
         line.name = s.notes;
         line.unit = QStringLiteral("service");
         line.quantity = 1;
         line.unit_price = form.value(ScheduleField::Net);
         line.discount_percent = 0;
         line.tax_rate = form.value(ScheduleField::Tax);
         // Assigns the list rather than appending to it, so a second try after a refused save
         // still leaves one line. With quantity 1 and no discount, the line's net is the amount
         // typed.
         s.items = {line}; },
     .required = kScheduleRequired, .missing = "Enter both the client name and contract description.",
     .missingTitle = "Missing Fields", .prepare = [](RegisterDialog& d, Schedule& s) {
         // The form has no tenant input, so the schedule gets its tenant here, ahead of the save.
         s.tenant_id = d.tenant();
         return true; },
     .save = &VaultCore::upsertRecurringSchedule, .doneTitle = {"Schedule Saved"},
     .doneDetail = {.make = [](const RegisterDialog&, const Schedule& s) { return s.customer_name + QStringLiteral(" · ") + StatusWords::of(s.frequency).toUpper(); }}},
    // Removed without asking; a failed delete is shown, the list shows what is stored.
    {.button = &kRecurringRemove, .column = 6, .store = [](RegisterDialog& d, Schedule& s, QString*) {
         return d.face<VaultCore>().deleteRecurringSchedule(d.tenant(), s.id); }}};

} // namespace

// A constexpr object at namespace scope has internal linkage by default. The extern declaration in
// the included header is what lets other sources link to this one.
constexpr RecordRegister<Schedule> kRecurringInvoicesRegister{
    .frame = {.minimum = {820, 520},
              .open = {1180, 620}, // wider than its minimum where the screen allows, so the contracts have room
              .opening = RegisterFrame::Opening::Resize, .header = RegisterFrame::Header::TitleRow,
              .headerText = "Recurring Retainer Invoices & Contracts", .headerStyle = "font-size: 16px; font-weight: 800;",
              .captionText = "Automate monthly rent, retainers, SaaS subscriptions, maintenance contracts & school/club "
                             "billing. Due schedules generate official Tax Invoices and advance their next billing date "
                             "automatically.",
              .headerActions = kRecurringHeader, .rowHeight = 42,
              .horizontalScroll = true, // where the window is too narrow, sideways rather than the actions out of sight
              .writeKey = "documents.invoices", .family = &FamilyRegistry::recurringSchedules},
    .columns = kRecurringColumns, .actions = kRecurringActions, .shared = &VaultCore::sharedRecurringSchedules,
    .opens = RecordSteps::storeOpen};

} // namespace zuvenika
