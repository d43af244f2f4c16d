#include "pages/pos/industry/health/InsuranceSplitClaimsDesk.h"

#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "pages/pos/PosPage.h"
#include "store/VaultCore.h"

#include <algorithm>
#include <cmath>

namespace zuvenika {

namespace insurance_claim_desk {

using Claim = InsuranceSplitClaimRecord;
enum Field { Patient, Insurer, Policy, Service, Gross, Copay, Method, Bill };
enum Column { Number, Member, GrossBill, ClientCopay, Receivable, Settle };

// What the insurer still owes on the claim.
double receivable(const Claim& c)
{
    return std::max(c.gross_bill_amount - c.client_copay_amount, 0.0);
}

bool open(const Claim& c)
{
    return c.status != QLatin1String("settled");
}

// The bill on the counter, read once as the desk opens: its total after the promotion and the
// loyalty points (a sample bill while the cart is empty), a fifth of it as the co-pay, and the
// sale's customer as the member. The cart itself is left as it is.
bool fromTheSale(RegisterDialog& d)
{
    const PosSaleAccess sale = deskSale(d);
    double gross = 8500;
    if (!sale.lines().empty()) {
        const PosPage& page = sale.page();
        gross = std::max(page.currentCartGrossTotal() - page.currentPromoDiscount(nullptr)
                             - page.currentLoyaltyDiscount(nullptr),
                         0.0);
    }
    d.fields().setValue(Gross, gross);
    d.fields().setValue(Copay, std::round(gross * 0.2)); // halves away from zero
    d.fields().edit(Patient)->setText(sale.customerName());
    return true;
}

// The co-pay's receipt and the insurer's invoice, named in the toast (either may be none).
bool bill(RegisterDialog& d, Claim& c, QString* posted, QString* error)
{
    FinancialDocument receipt, invoice;
    const bool stored = d.face<VaultCore>().recordInsuranceSplitClaim(d.tenant(), c, &receipt, &invoice, error);
    *posted = QStringLiteral("Co-Pay %1 \u00B7 Panel Invoice %2").arg(receipt.doc_number, invoice.doc_number);
    return stored;
}

// The insurer's remittance lands on the way asked after its reference (a bank transfer first).
bool settle(RegisterDialog& d, Claim& c, std::span<const RecordSteps::Answer> given, QString*, QString* error)
{
    return d.face<VaultCore>().settleInsurancePanelClaim(d.tenant(), c.id, given[1].text, given[0].text, error);
}

QString remittanceLabel(const RegisterDialog&, const Claim& c)
{
    return QStringLiteral("Enter EFT / Remittance Reference from %1 (%2):")
        .arg(c.insurer_panel_name, industry::money(receivable(c), c.currency, 2));
}

QString remittanceStart(const Claim& c)
{
    return QStringLiteral("EFT-") + c.claim_number;
}

QString withNumber(const QString& amount, const QString& number)
{
    return number.isEmpty() ? amount : amount + u'\n' + number;
}

// clang-format off
constexpr RegisterChoice kInsurers[] = {
    {"SHA (Social Health Authority)"}, {"Jubilee Health Insurance"}, {"AAR Insurance"}, {"Britam Health"},
    {"CIC Medical Cover"}, {"Corporate Medical Scheme"}};
constexpr RegisterChoice kMethods[] = {{"M-Pesa"}, {"Cash"}, {"Card"}};
constexpr RegisterAction kBill{.text = "  Bill Co-Pay && Submit Claim (CLM-INS)", .glyph = 0xF067};
constexpr RegisterAction kSettle{.text = "Settle Panel EFT", .look = RegisterAction::Look::Plain, .name = "AccentBtn"};
// The amount boxes are kept to the width their figures need, so the card fits a laptop's screen
// and the member and service keep room to show what is typed.
constexpr RegisterField kInputs[] = {
    {.text = "Patient / Member / Client Name *", .label = "Patient / Member:", .column = 1, .minimumWidth = 130},
    {.kind = FieldKind::Editable, .label = "Insurer & Policy:", .column = 3, .stretch = 2, .choices = kInsurers},
    {.text = "Policy / SHA / Member #", .column = 3, .stretch = 1, .clearedAfterWrite = true},
    // A row of its own, across the card: the summary's hint shows whole.
    {.text = "Covered Procedure / Optical Frames / Prescription / Auto-Body Repair", .label = "Service Summary:",
     .row = 1, .column = 1, .columnSpan = 3, .minimumWidth = 130, .clearedAfterWrite = true},
    {.kind = FieldKind::Money, .text = "Gross ", .label = "Split Amounts:", .row = 2, .column = 1, .columnSpan = 3,
     .minimum = 1, .maximum = 999999999, .maximumWidth = 190},
    {.kind = FieldKind::Money, .text = "Co-Pay ", .row = 2, .column = 1, .maximum = 999999999, .maximumWidth = 198},
    {.kind = FieldKind::Choice, .row = 2, .column = 1, .choices = kMethods, .maximumWidth = 135, .caption = "Paid by"},
    {.kind = FieldKind::Action, .row = 2, .column = 1, .action = &kBill}};
constexpr RecordBinding<Claim> kBindings[] = {
    {Patient, &Claim::patient_or_client_name}, {Insurer, &Claim::insurer_panel_name, RecordRead::Shown},
    {Policy, &Claim::member_policy_number}, {Service, &Claim::service_summary},
    {Gross, &Claim::gross_bill_amount}, {Copay, &Claim::client_copay_amount},
    {Method, &Claim::copay_payment_method, RecordRead::Shown}, {RecordSource::Currency, &Claim::currency}};
constexpr RecordColumn<Claim> kColumns[] = {
    {{"Claim #"}, {.member = &Claim::claim_number, .look = CellLook::Number}},
    {{"Member & Insurer Panel", ColumnFit::Stretch}, {.text = [](const Claim& c) {
         const QString member = c.patient_or_client_name + QStringLiteral(" \u00B7 ") + c.insurer_panel_name;
         return c.member_policy_number.isEmpty() ? member : member + QStringLiteral(" [%1]").arg(c.member_policy_number); }}},
    {{"Gross Bill"}, {.text = [](const Claim& c) { return industry::money(c.gross_bill_amount, c.currency, 2); }}},
    {{"Client Co-Pay"}, {.text = [](const Claim& c) {
         return withNumber(industry::money(c.client_copay_amount, c.currency, 2), c.copay_receipt_number); }}},
    {{"Insurer Claim Receivable"}, {.text = [](const Claim& c) {
         return withNumber(industry::money(receivable(c), c.currency, 2), c.panel_invoice_number); },
     .look = CellLook::Status, .colourOf = [](const Claim& c) { return open(c) ? "#0284C7" : "#059669"; }}},
    // A settled claim's cell names its remittance; an open one holds its button.
    {{"Status / Settle"}, {.text = [](const Claim& c) {
         if (open(c))
             return QString();
         // A claim settled without a reference (paid at the counter) says so without empty brackets.
         return c.settlement_ref.isEmpty() ? QStringLiteral("\u2713 Settled")
                                           : QStringLiteral("\u2713 Settled (%1)").arg(c.settlement_ref); }}}};
constexpr RecordPrompt<Claim> kRemittance[] = {
    {.kind = RecordPrompt<Claim>::Kind::Text, .title = {"Settle Insurer Remittance \u2014 %1", &Claim::claim_number},
     .labelOf = &remittanceLabel, .startTextOf = &remittanceStart},
    industry::payPrompt<Claim>({"Settle Insurer Remittance \u2014 %1", &Claim::claim_number}, nullptr, nullptr, nullptr,
                               industry::kBankTransfer)};
constexpr RecordAction<Claim> kActions[] = {
    {.button = &kBill, .post = &bill, .refusedTitle = "Split Claim Blocked",
     .doneTitle = {"Split Claim Billed \u2014 %1", &Claim::claim_number},
     .doneDetail = {.format = "%1", .posted = true}},
    {.button = &kSettle, .column = Settle, .offered = &open, .keepRows = true, .refusedTitle = "Settlement Error",
     .doneTitle = {"Panel Claim Settled \u2014 %1", &Claim::claim_number},
     .doneDetail = {"Closed Receivable Invoice %1", &Claim::panel_invoice_number},
     .prompts = kRemittance, .answered = &settle}};
constexpr int kStretch[] = {1, 1, 3, 1};
// clang-format on

} // namespace insurance_claim_desk

constinit const RecordRegister<InsuranceSplitClaimRecord> kInsuranceSplitClaimsDesk{
    .frame = industry::cardFrame(
        {.minimum = {960, 640},
         .headerText = "Split Clinic / Optical / Pharmacy / Auto-Body Bill \u2014 Immediate Client Co-Pay + Insurer Claim",
         .form = {.panel = RegisterForm::Panel::CardGrid, .fields = insurance_claim_desk::kInputs, .spacing = 10,
                  .columnStretch = insurance_claim_desk::kStretch},
         .rowHeight = 48,
         .family = &FamilyRegistry::insuranceSplitClaims}),
    .columns = insurance_claim_desk::kColumns,
    .form = insurance_claim_desk::kBindings,
    .actions = insurance_claim_desk::kActions,
    .records = &VaultCore::getInsuranceSplitClaims,
    .prepare = &insurance_claim_desk::fromTheSale};

ZUVENIKA_DESK_RUN(kInsuranceSplitClaimsDesk);

} // namespace zuvenika
