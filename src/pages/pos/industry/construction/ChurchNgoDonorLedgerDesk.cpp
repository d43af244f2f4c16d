#include "pages/pos/industry/construction/ChurchNgoDonorLedgerDesk.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/construction/ConstructionVault.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <algorithm>

namespace zuvenika {

namespace donor_desk {

using Entry = ChurchNgoDonorLedgerEntry;
enum Field { Donor, Fund, Pledged, Given, Restriction, PayMode, Balance, Record };

double given(const Entry& e)
{
    return std::max(e.amount_given_to_date, 0.0);
}

double balanceOf(const Entry& e)
{
    return std::max(e.pledged_amount - given(e), 0.0);
}

// A gift with nothing pledged fulfils its pledge whole.
double fulfilment(const Entry& e)
{
    return e.pledged_amount > 0.01 ? std::min(given(e) / e.pledged_amount * 100, 100.0) : 100;
}

QString remainingBalance(const RegisterDialog& d, const RegisterFormFields& f)
{
    return QStringLiteral("Remaining Pledge Balance: ")
        + industry::money(std::max(f.value(Pledged) - f.value(Given), 0.0), d.currency());
}

// The restriction is the chosen entry's flag.
bool restriction(RegisterDialog& d, Entry& e)
{
    e.restricted_fund = d.fields().text(Restriction) == QLatin1String("true");
    return true;
}

// Paid the way the payment box shows at the click.
bool recordGift(RegisterDialog& d, Entry& e, QString* posted, QString* error)
{
    FinancialDocument receipt;
    const bool stored =
        d.face<ConstructionVault>().recordDonorContributionOrPledge(d.tenant(), e, d.fields().text(PayMode, true), &receipt, error);
    *posted = receipt.doc_number;
    return stored;
}

// No exemption certificate held: the receipt alone, never an empty pair of brackets.
QString receiptCell(const Entry& e)
{
    const QString receipt = QStringLiteral("\u2713 ") + e.receipt_doc_number;
    return e.tax_exempt_cert_ref.isEmpty() ? receipt : receipt + QStringLiteral(" (") + e.tax_exempt_cert_ref + u')';
}

// clang-format off
constexpr RegisterAction kRecord{.text = "  Record && Issue Donor Receipt", .glyph = 0xF067};
constexpr RegisterChoice kRestrictions[] = {{"Restricted Project Fund", "true"},
                                            {"Unrestricted / General Tithe", "false"}};
constexpr RegisterChoice kPayModes[] = {{"M-Pesa"}, {"Bank Transfer"}, {"Cash"}, {"Cheque"}};
constexpr RegisterField kInputs[] = {
    {.text = "Member / Institutional Donor Name", .label = "Donor / Member *:", .column = 1, .columnSpan = 2,
     .clearedAfterWrite = true},
    {.text = "e.g. Monthly Tithe / Building Fund / Scholarship", .value = "Building Fund Pledge",
     .label = "Fund / Designation *:", .column = 4, .columnSpan = 2},
    {.kind = FieldKind::Money, .text = "", .label = "Pledged Amount:", .row = 1, .column = 1, .maximum = 50000000,
     .start = 100000, .decimals = 0},
    {.kind = FieldKind::Money, .text = "", .label = "Amount Given Today:", .row = 1, .column = 3, .minimum = 100,
     .maximum = 50000000, .start = 40000, .decimals = 0},
    // Read whole: a list with stored values would otherwise give up its width to the row.
    {.kind = FieldKind::Choice, .label = "Fund Restriction:", .row = 1, .column = 5, .choices = kRestrictions,
     .minimumWidth = 250},
    {.kind = FieldKind::Choice, .label = "Payment Mode:", .row = 2, .column = 1, .choices = kPayModes},
    {.kind = FieldKind::Label, .row = 2, .column = 2, .columnSpan = 2,
     .style = "font-size: 12px; font-weight: 800; color: #4F46E5; background: transparent;"},
    {.kind = FieldKind::Action, .row = 2, .column = 4, .columnSpan = 2, .alignRight = true, .action = &kRecord}};
constexpr int kWatched[] = {Pledged, Given};
constexpr RecordSteps::Live kLive[] = {{Balance, kWatched, &remainingBalance}};
constexpr int kStretch[] = {1, 1, 4, 1};
constexpr RecordBinding<Entry> kBindings[] = {
    {Donor, &Entry::donor_or_member_name}, {Fund, &Entry::fund_category}, {Pledged, &Entry::pledged_amount},
    {Given, &Entry::amount_given_to_date}, {RecordSource::Currency, &Entry::currency}};
constexpr RecordColumn<Entry> kColumns[] = {
    {{"Donor #"}, {.member = &Entry::donor_receipt_number}},
    {{"Donor & Fund Designation", ColumnFit::Stretch}, {.text = [](const Entry& e) {
         return e.donor_or_member_name + QStringLiteral(" \u00B7 ") + e.fund_category
             + (e.restricted_fund ? QStringLiteral(" [Restricted]") : QStringLiteral(" [General]")); }}},
    {{"Fulfillment"}, {.text = [](const Entry& e) {
         return moneyText(fulfilment(e), {.decimals = 0, .grouped = false}) + QStringLiteral("% \u00B7 Bal ")
             + moneyText(balanceOf(e), {.decimals = 0}); }}},
    {{"Amount Given"}, {.text = [](const Entry& e) { return industry::money(e.amount_given_to_date, e.currency); }}},
    {{"Tax-Exempt Receipt"}, {.text = &receiptCell}}};
constexpr RecordAction<Entry> kActions[] = {
    {.button = &kRecord, .prepare = &restriction, .post = &recordGift, .refusedTitle = "Donor Entry Blocked",
     .doneTitle = {"Donor Receipt \u2014 %1", &Entry::donor_receipt_number},
     .doneDetail = {.format = "Tax-Exempt %1", .posted = true}}};
// clang-format on

} // namespace donor_desk

// Opened at its working size, which the cashier may shrink.
constexpr RegisterFrame donorFrame(RegisterFrame frame)
{
    frame = industry::cardFrame(frame);
    frame.minimum = {0, 0};
    frame.opening = RegisterFrame::Opening::Resize;
    return frame;
}

constinit const RecordRegister<ChurchNgoDonorLedgerEntry> kChurchNgoDonorLedgerDesk{
    .frame = donorFrame(
        {.open = {1040, 600},
         .header = RegisterFrame::Header::Guide,
         .headerText = "Church, Mosque & NGO Tithes, Project Pledges & Donor Ledger",
         .captionText = "Record member tithes, offerings, building-fund pledges, or institutional grants \u2014 "
                        "tracking restricted vs general funds and issuing tax-exempt receipts.",
         .guideSteps = "Enter donor/member name, fund designation, pledged total (optional), and amount given today "
                       "\u2192 click 'Record & Issue Receipt'.",
         .badgeGlyph = 0xF19C,
         .accent = "#4F46E5",
         .form = {.panel = RegisterForm::Panel::CardGrid, .fields = donor_desk::kInputs, .top = 14, .bottom = 14,
                  .gridHorizontal = 12, .gridVertical = 8, .columnStretch = donor_desk::kStretch,
                  .placeholdersWhole = true},
         .rowHeight = 46,
         .family = &FamilyRegistry::churchNgoDonorEntries}),
    .columns = donor_desk::kColumns,
    .form = donor_desk::kBindings,
    .actions = donor_desk::kActions,
    .shared = &ConstructionVault::sharedChurchNgoDonorEntries,
    .opens = &industry::storePresent,
    .live = donor_desk::kLive};

ZUVENIKA_DESK_RUN(kChurchNgoDonorLedgerDesk);

} // namespace zuvenika
