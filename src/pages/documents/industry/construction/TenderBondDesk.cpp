#include "pages/documents/industry/construction/TenderBondDesk.h"

#include "pages/industry/RegisterRun.h"
#include "store/families/industry/construction/ConstructionVault.h"

namespace zuvenika {

namespace tender_bond_desk {

using Bond = TenderBondGuaranteeRecord;
enum Field { Entity, TenderRef, Bank, Guarantee, Margin, Expiry, Room, Mode, Register };
enum Column { Number, Party, Issuer, Amounts, Expires, Release };

bool active(const Bond& r)
{
    return r.status == QLatin1String(kTenderBondGuaranteeRecordActive);
}

// The bank's commission is settled outside this desk, so no expense bill is posted from here; the
// cash margin is paid the way the form shows at the click.
bool registerBond(RegisterDialog& d, Bond& r, QString* error)
{
    return d.face<ConstructionVault>().registerTenderBondGuarantee(d.tenant(), r, 0.0, industry::chosenMethod(d, industry::kBankTransfer),
                                                 nullptr, error);
}

bool release(RegisterDialog& d, Bond& r, QString* error)
{
    return d.face<ConstructionVault>().releaseTenderBondGuarantee(d.tenant(), r.id, error);
}

// clang-format off
// The face value kept to the width its figures need, so the names and the bank keep theirs.
constexpr RegisterAction kRegister{.text = "  Register Bond (TND-BND)", .glyph = 0xF067};
constexpr RegisterAction kRelease{.text = "Release BG", .look = RegisterAction::Look::Plain, .name = "AccentBtn"};
constexpr RegisterField kInputs[] = {
    {.text = "Procuring Entity (e.g. KeRRA / County Referral) *", .stretch = 2, .minimumWidth = 150,
     .clearedAfterWrite = true},
    {.text = "Tender Ref #", .stretch = 1, .minimumWidth = 90, .clearedAfterWrite = true},
    {.text = "Issuing Bank / Insurer", .value = "Harbour BG Desk", .stretch = 1, .minimumWidth = 140},
    // Each named beside its box, the figures grouped as every amount of the program is; the
    // figures go on the row of the money's way, so the names above keep the width their hints need.
    {.kind = FieldKind::Money, .text = "", .label = "BG Amount:", .row = 1, .minimum = 1000, .maximum = 999999999,
     .start = 500000, .groupDigits = true, .maximumWidth = 205},
    {.kind = FieldKind::Money, .text = "", .label = "Margin:", .row = 1, .maximum = 999999999, .start = 50000,
     .groupDigits = true},
    {.kind = FieldKind::Date, .row = 1, .start = 120, .dateFormat = "dd MMM yyyy", .caption = "Bond Expiry Date"},
    industry::paidByRoom(), industry::payModeField(industry::kBankTransfer, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kRegister}};
constexpr RecordBinding<Bond> kBindings[] = {
    {Entity, &Bond::procuring_entity_name}, {TenderRef, &Bond::tender_ref_number},
    {Bank, &Bond::issuing_bank_or_insurer}, {Guarantee, &Bond::guarantee_amount},
    {Margin, &Bond::cash_margin_held}, {Expiry, &Bond::expiry_date}, {RecordSource::Currency, &Bond::currency}};
constexpr RecordColumn<Bond> kColumns[] = {
    {{"Bond #"}, {.member = &Bond::bond_number, .look = CellLook::Number}},
    {{"Procuring Entity & Tender", ColumnFit::Stretch}, {.text = [](const Bond& r) {
         return r.tender_ref_number.isEmpty() ? r.procuring_entity_name
                                              : r.procuring_entity_name + u'\n' + r.tender_ref_number; }}},
    {{"Issuing Bank"}, {.member = &Bond::issuing_bank_or_insurer}},
    {{"Guarantee & Margin"}, {.text = [](const Bond& r) {
         return industry::money(r.guarantee_amount, r.currency) + QStringLiteral("\nMargin: ")
             + industry::money(r.cash_margin_held, r.currency); }}},
    {{"Expiry"}, {.text = [](const Bond& r) { return r.expiry_date + industry::dayCount(r.expiry_date); }}},
    {{"Status / Release", ColumnFit::Painted}, {}}};
constexpr RecordAction<Bond> kActions[] = {
    {.button = &kRegister, .store = &registerBond, .refusedTitle = "Bond Blocked",
     .doneTitle = {"Tender Bond Logged \u2014 %1", &Bond::bond_number},
     .doneDetail = {"%1", &Bond::procuring_entity_name}},
    {.button = &kRelease, .column = Release, .offered = &active, .doneText = "\u2713 Released", .keepRows = true,
     .store = &release, .refusedTitle = "Bond Blocked", .fallback = "Nothing was changed.",
     .doneTitle = {"Bond Released \u2014 %1", &Bond::bond_number},
     .doneDetail = {"%1", &Bond::procuring_entity_name}}};

constinit const industry::DialogSpec<Bond> kSpec{.reg = {
    .frame = industry::cardFrame({
        .minimum = {960, 630},
        .headerText = "Bid Security Bonds, Performance Guarantees (BG), Cash Margin Collateral & Release Alerts",
        .form = {.panel = RegisterForm::Panel::CardRow, .fields = kInputs},
        .rowHeight = 48, .family = &FamilyRegistry::tenderBondGuarantees}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &ConstructionVault::getTenderBondGuarantees},
    .guard = industry::Guard::Open};
// clang-format on

} // namespace tender_bond_desk

const industry::DialogSpec<TenderBondGuaranteeRecord>& kTenderBondDesk = tender_bond_desk::kSpec;

ZUVENIKA_REGISTER_RUN(kTenderBondDesk);

} // namespace zuvenika
