/*
 * Describes the membership register as constant tables that kMembershipsRegister hands to the
 * shared register dialog. Enrolling fills a Pass from the form, completes it with the customer's
 * name and phone and sends it to the vault; the buttons of a row check in a visit or renew that
 * row's pass. Enrolment and renewal share one vault call and both take the payment method from the
 * form through passMethod. passActive is the one rule for the state of a pass: the status text,
 * its colour and the check-in button follow it.
 */
#include "pages/customers/registers/MembershipsDialog.h"

#include "core/Clock.h"
#include "pages/customers/registers/AcademyFeesHeader.h"
#include "store/VaultCore.h"
#include "store/customers/Customer.h"
#include "store/documents/FinancialDocument.h"
#include "store/frame/FamilyRegistry.h"
#include "ui/registers/RegisterDialog.h"

// clang-format off
namespace zuvenika {

namespace {

using Pass = CustomerMembershipPass;

// The enumerators stand in the order of kPassFields. Gap belongs to the stretch between the
// payment method and the button; it holds no value but takes up a number, so leaving it out would
// shift Enrol onto the wrong field.
enum class PassField : int { Customer, Plan, Cycle, Fee, Method, Gap, Enrol };
// The first string is the text to choose, the second the code kept in billing_cycle: "Quarterly (3
// Months)" gives "quarterly". The plan column prints the code, not the text.
constexpr RegisterChoice kPassCycles[] = {{"Monthly Unlimited", "monthly"}, {"Quarterly (3 Months)", "quarterly"},
                                          {"Annual (12 Months)", "annual"}, {"10-Visit Punch Pack", "10_visit_pack"}};
constexpr RegisterChoice kPassMethods[] = {{"M-Pesa"}, {"Cash"}, {"Card"}, {"Bank Transfer"}};
// In a Qt button text a doubled ampersand shows as one; a single one would mark a shortcut letter.
constexpr RegisterAction kPassEnrol{.text = "  Enroll && Issue Receipt", .glyph = 0xF067, .glyphSize = 13};
constexpr RegisterAction kPassCheckIn{.text = " Check-In", .look = RegisterAction::Look::TableAction, .height = 28};
constexpr RegisterAction kPassRenew{.text = " Renew", .height = 28};
constexpr RegisterField kPassFields[] = {
    {.kind = FieldKind::Records, .label = "Member:", .name = "PassCustomer", .stretch = 1, .minimumContents = 24},
    {.kind = FieldKind::Text, .text = "Plan / Membership Name *", .value = "Gold Monthly Membership Pass",
     .name = "PassPlan", .stretch = 1},
    {.kind = FieldKind::Choice, .label = "Billing Cycle:", .name = "PassCycle", .choices = kPassCycles, .width = RegisterField::Width::Fixed,
     .minimumWidth = 220},
    {.kind = FieldKind::Money, .text = "Fee ", .name = "PassFee", .row = 1, .minimum = 0, .maximum = 50000000,
     .start = 4500, .groupDigits = true},
    {.kind = FieldKind::Choice, .label = "Paid by:", .name = "PassMethod", .row = 1, .choices = kPassMethods},
    {.kind = FieldKind::Stretch, .row = 1, .stretch = 1},
    {.kind = FieldKind::Action, .row = 1, .action = &kPassEnrol}};
// The payment method has no binding, as it belongs to the receipt and is read by passMethod. The
// currency comes from the register, not from a field of the form.
constexpr RecordBinding<Pass> kPassBindings[] = {
    {PassField::Customer, &Pass::customer_id}, {PassField::Plan, &Pass::plan_name},
    {PassField::Cycle, &Pass::billing_cycle}, {PassField::Fee, &Pass::fee_amount}, {RecordSource::Currency, &Pass::currency}};

// Whether the pass may be used today: not cancelled, a visit left and not past its expiry.
bool passActive(const Pass& p)
{
    // A negative visits_remaining means the pass has no visit count, so just an exact 0 uses it
    // up. With 0 days left the pass still works, with -1 it does not.
    return p.status != QLatin1String("cancelled") && p.visits_remaining != 0 && p.daysLeft(Clock::today()) >= 0;
}

constexpr RecordColumn<Pass> kPassColumns[] = {
    {{"Pass #"}, {.member = &Pass::pass_number, .look = CellLook::Number}},
    {{"Member"}, {.member = &Pass::customer_name}},
    {{"Plan & Cycle", ColumnFit::Stretch}, {.text = [](const auto& p) { return p.plan_name + QStringLiteral(" (") + p.billing_cycle + u')'; }}},
    {{"Expiry / Visits"}, {.text = [](const auto& p) {
        // A pass with 12 days and 3 visits left reads "ACTIVE · 12d left (exp …) · 3 visits"; a
        // negative visit count drops the last part. The word follows passActive, so a pack with no
        // visits left reads EXPIRED even before its expiry date.
        return (passActive(p) ? QStringLiteral("ACTIVE \u00B7 %1d left (exp %2)").arg(p.daysLeft(Clock::today())).arg(p.expiry_date)
                              : QStringLiteral("EXPIRED (%1)").arg(p.expiry_date))
            + (p.visits_remaining >= 0 ? QStringLiteral(" \u00B7 %1 visits").arg(p.visits_remaining) : QString()); },
                           .look = CellLook::Status, .colourOf = [](const auto& p) { return passActive(p) ? "#059669" : "#DC2626"; }}},
    {{"Last Receipt"}, {.member = &Pass::last_receipt_number, .empty = "\u2014"}},
    {.column = {"Actions", ColumnFit::Actions}, .buttons = RecordSteps::Buttons::Packed}};

// The method is the form's as it shows when the button is pressed.
QString passMethod(const RegisterDialog& d)
{
    // Renew sits in a table row but has no method of its own: it is paid by whatever the form
    // above shows at that moment.
    return d.fields().text(PassField::Method, true);
}

constexpr RecordAction<Pass> kPassActions[] = {
    {.button = &kAcademyFeesHeader[0], .own = openAcademyFeesOnTop<Pass>},
    {.button = &kPassEnrol, .prepare = [](RegisterDialog& d, Pass& pass) {
         // Both are needed before anything is stored; the plan starts with a default name, but the
         // operator may have emptied it.
         if (pass.customer_id.isEmpty() || pass.plan_name.isEmpty())
             return false;
         for (const Customer& c : d.face<VaultCore>().getCustomers(d.tenant()))
             if (c.id == pass.customer_id) {
                 // The form gives just the customer's id. Name and phone are copied into the pass
                 // itself, and the closing message reads the name from there.
                 pass.customer_name = c.name;
                 pass.customer_phone = c.phone;
                 break;
             }
         return true; },
     .store = [](RegisterDialog& d, Pass& pass, QString*) {
         // Neither the bindings nor prepare set the pass number and expiry date that the closing
         // message shows, so it relies on this call to fill them in.
         FinancialDocument receipt;
         return d.face<VaultCore>().enrollOrRenewMembership(d.tenant(), pass, passMethod(d), &receipt); },
     .doneTitle = {"Membership Active \u2014 %1", &Pass::pass_number},
     .doneDetail = {.make = [](const RegisterDialog&, const Pass& p) { return p.customer_name + QStringLiteral(" \u00B7 Valid through ") + p.expiry_date; }},
     .pageChanges = true},
    {.button = &kPassCheckIn, .column = 5, .offered = [](const Pass& p) { return passActive(p) && p.visits_remaining >= 1; },
     .store = [](RegisterDialog& d, Pass& p, QString* error) { return d.face<VaultCore>().checkInMembershipVisit(d.tenant(), p.id, error); },
     .doneTitle = {"Visit Checked In \u2014 %1", &Pass::pass_number}, .doneDetail = {"%1", &Pass::customer_name}},
    // The pass as stored now, not the row's copy: a check-in or renewal since the fill counts.
    {.button = &kPassRenew, .column = 5, .store = [](RegisterDialog& d, Pass& pass, QString*) {
         // The result is held back until the receipt number is copied into the pass, because the
         // closing message reads last_receipt_number and leaves that part out when it is empty.
         FinancialDocument receipt;
         const bool renewed = d.face<VaultCore>().enrollOrRenewMembership(d.tenant(), pass, passMethod(d), &receipt);
         pass.last_receipt_number = receipt.doc_number;
         return renewed; },
     .doneTitle = {"Pass Renewed \u2014 %1", &Pass::pass_number}, .doneDetail = {.make = [](const RegisterDialog&, const Pass& p) {
         return QStringLiteral("Valid until ") + p.expiry_date
             + (p.last_receipt_number.isEmpty() ? QString() : QStringLiteral(" \u00B7 ") + p.last_receipt_number); }},
     .pageChanges = true}};

constexpr RecordEntries kPassEntries[] = {
    {.field = PassField::Customer, .source = EntrySource::Customers, .shown = EntryShown::Phone,
     .emptyTitle = "No Saved Customers Yet", .emptyDetail = "Add a customer first before issuing a membership or subscription pass."}};

} // namespace

// The actions with column 5 draw their buttons in the sixth column, "Actions", as columns count
// from 0. A column put in before it means changing that number in both row actions.
constexpr RecordRegister<Pass> kMembershipsRegister{
    .frame = {.title = "Recurring Customer Memberships, Subscriptions & Access Passes (SUB-XXXX)", .minimum = {940, 600},
              .open = {1340, 700}, // as wide as the screen allows, so plan names keep to a line
              .opening = RegisterFrame::Opening::Screen, .spacing = 14, .header = RegisterFrame::Header::Badge,
              .headerText = "Customer Memberships, Subscriptions & Access Passes",
              .captionText = "Manage gym, club, co-working, car-wash & clinic wellness plans (Monthly, Quarterly, Annual "
                             "or 10-Visit Packs) with instant visit check-in & 1-click renewal receipts.",
              .badgeGlyph = 0xF2C2, .accent = "#8B5CF6", .headerActions = kAcademyFeesHeader,
              .form = {.panel = RegisterForm::Panel::SubtlePanel, .fields = kPassFields, .rowSpacing = 8, .spacing = 8,
                       .keepWhole = true},
              .rowHeight = 46, .writeKey = "customers.directory", .family = &FamilyRegistry::customerMemberships},
    .columns = kPassColumns, .form = kPassBindings, .actions = kPassActions, .entries = kPassEntries,
    .records = &VaultCore::getCustomerMemberships};

} // namespace zuvenika
