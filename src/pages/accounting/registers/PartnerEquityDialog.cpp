/*
 * Describes the partner equity register in constant tables: the form's fields, their bindings to a
 * PartnerEquityDistribution, the columns of the list and the posting action. What the user enters
 * goes through the bindings into one record, which the action hands to VaultCore together with an
 * empty JournalEntry. The journal's number is then copied back into the record, so that the
 * success message can name it. The rows of the list come from the VaultCore getter named in the
 * register.
 */
#include "pages/accounting/registers/PartnerEquityDialog.h"

#include "core/MoneyText.h"
#include "store/VaultCore.h"
#include "store/frame/FamilyRegistry.h"
#include "store/ledger/JournalEntry.h"
#include "ui/registers/RegisterDialog.h"

// clang-format off
namespace zuvenika {

namespace {

using Equity = PartnerEquityDistribution;

// The enumerators follow kEquityFields entry by entry: Pool is 3, and its field is the fourth in
// the table. Spare and Post stand for the stretch and the button, which bind nothing but keep the
// count in step. A field added or moved in one list needs the same change in the other.
enum class EquityField : int { Partner, Ownership, Type, Pool, Tax, Method, Spare, Post };
// The form's Action field and the entry in kEquityActions both point at this one object, which
// ties the button to its work.
constexpr RegisterAction kEquityPost{.text = "  Post Partner GL (EQT)", .glyph = 0xF067};
constexpr RegisterChoice kEquityTypes[] = {{"Dividend / Profit Distribution", "dividend_distribution"},
                                           {"Partner Capital Injection", "capital_injection"}};
constexpr RegisterChoice kEquityMethods[] = {{"Bank Transfer"}, {"M-Pesa"}};
constexpr RegisterField kEquityFields[] = {
    {.kind = FieldKind::Text, .text = "Partner / Shareholder Name *", .name = "EquityPartner", .stretch = 1,
     .width = RegisterField::Width::Placeholder, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .text = "Ownership", .name = "EquityOwnership", .minimum = 0.1, .maximum = 100, .start = 40, .decimals = 1,
     .suffix = "% equity"},
    {.kind = FieldKind::Choice, .label = "Contribution Type:", .name = "EquityType", .choices = kEquityTypes, .width = RegisterField::Width::Minimum,
     .minimumWidth = 320}, // the bold style's text is wider than the box's own measure
    {.kind = FieldKind::Money, .text = "Pool ", .name = "EquityPool", .row = 1, .minimum = 100, .maximum = 999999999,
     .start = 500000, .groupDigits = true},
    {.kind = FieldKind::Number, .text = "Withholding Tax", .name = "EquityTax", .row = 1, .minimum = 0, .maximum = 35, .start = 5, .decimals = 1,
     .suffix = "% WHT"},
    {.kind = FieldKind::Choice, .label = "Paid by:", .name = "EquityMethod", .row = 1, .choices = kEquityMethods},
    {.kind = FieldKind::Stretch, .row = 1, .stretch = 1},
    {.kind = FieldKind::Action, .row = 1, .action = &kEquityPost}};
// The form has no currency field, so the currency is bound to a RecordSource instead of an
// EquityField.
constexpr RecordBinding<Equity> kEquityBindings[] = {
    {EquityField::Partner, &Equity::partner_name}, {EquityField::Ownership, &Equity::ownership_share_percent},
    {EquityField::Type, &Equity::entry_type}, {EquityField::Pool, &Equity::gross_pool_or_call_amount},
    {EquityField::Tax, &Equity::withholding_tax_percent}, {EquityField::Method, &Equity::payment_method},
    {RecordSource::Currency, &Equity::currency}};

constexpr RecordColumn<Equity> kEquityColumns[] = {
    {{"Record #"}, {.member = &Equity::record_number, .look = CellLook::Number}},
    {{"Partner & Ownership %", ColumnFit::Stretch}, {.text = [](const auto& e) {
        // One decimal for display alone: a share of 33.333 reads as 33.3% here, while the record
        // keeps its value.
        return e.partner_name + QStringLiteral(" (") + QString::number(e.ownership_share_percent, 'f', 1) + QStringLiteral("% share)"); }}},
    {{"Entry Type"}, {.member = &Equity::entry_type}},
    // The gross share, with the tax withheld on a second line.
    {{"Gross Share & WHT"}, {.text = [](const auto& e) {
        // Tax of 0.01 or less adds no second line, so an entry without withholding shows the gross
        // share alone. Above that, the tax follows on its own line without decimals.
        return e.currency + u' ' + moneyText(e.partner_gross_share)
            + (e.withholdingTax() > 0.01 ? QStringLiteral("\nWHT -") + moneyText(e.withholdingTax(), {.decimals = 0}) : QString()); }}},
    {{"Net Cash Flow & GL Ref"}, {.text = [](const auto& e) {
        return e.currency + u' ' + moneyText(e.netCash()) + QStringLiteral(" \u00B7 ") + e.journal_number; }}}};

constexpr RecordAction<Equity> kEquityActions[] = {
    {.button = &kEquityPost, .store = [](RegisterDialog& d, Equity& e, QString* error) {
         JournalEntry journal;
         const bool stored = d.face<VaultCore>().recordPartnerEquityOrDividend(d.tenant(), e, &journal, error);
         // Carried over for doneDetail, which is given the record but not the journal.
         e.journal_number = journal.entry_number;
         return stored; },
     .refusedTitle = "Equity Post Blocked", .fallback = "The change could not be stored.",
     .doneTitle = {"Posted %1", &Equity::record_number},
     .doneDetail = {.make = [](const RegisterDialog&, const Equity& e) {
         return QStringLiteral("GL ") + e.journal_number + QStringLiteral(" \u00B7 Net ") + e.currency + u' ' + moneyText(e.netCash()); }},
     .pageChanges = true}};

} // namespace

// A constexpr at namespace scope has internal linkage by default; the extern declaration in the
// included header is what lets other source files link to this one.
constexpr RecordRegister<Equity> kPartnerEquityRegister{
    .frame = {.title = "Multi-Partner Equity Capital Calls & Dividend Profit Distributions (EQT-DIV)",
              .minimum = {940, 620}, .margins = {.left = 24, .top = 22, .right = 24, .bottom = 20},
              .header = RegisterFrame::Header::CardTitle,
              .headerText = "Partner / Shareholder Ownership %, Capital Injections (GL 3000) & Dividend Payouts (GL 3100 + WHT)",
              // Two rows: the seven controls side by side would not show whole even on a 1366 x 768 screen.
              .form = {.panel = RegisterForm::Panel::SubtlePanel, .fields = kEquityFields, .rowSpacing = 10,
                       .spacing = 8, .keepWhole = true},
              .rowHeight = 46, .writeKey = "accounting.coa", .family = &FamilyRegistry::partnerEquityDistributions},
    .columns = kEquityColumns, .form = kEquityBindings, .actions = kEquityActions,
    .records = &VaultCore::getPartnerEquityDistributions};

} // namespace zuvenika
