/*
 * Declares two desks: one registers tender bonds and releases them row by row, the other enrols
 * lease units, raises their rent and bills them by the month. In both, the form is bound into a
 * record that a VaultDatabase method stores, and the row buttons then work on the stored record by
 * its id. The bond desk also reads the payment method from the form at the click, as it is not
 * part of the bond. The rent desk keeps a live total under the form and reports a raised rent that
 * it reckons itself from the row.
 */
#include "pages/documents/industry/TenderBondRentRollDesks.h"

#include "core/MoneyText.h"
#include "pages/documents/DocumentsPage.h"
#include "store/VaultDatabase.h"

#include <algorithm>

namespace zuvenika {

namespace tender_bond_desk {

using Bond = TenderBondGuaranteeRecord;
// Positions in kInputs. Room and Mode are filled by shared helpers from the industry namespace but
// still take up a place each, so Register comes last at 8.
enum Field { Entity, TenderRef, Bank, Guarantee, Margin, Expiry, Room, Mode, Register };
// Positions in kColumns. Release names the cell that holds either the button or the released mark.
enum Column { Number, Party, Issuer, Amounts, Expires, Release };

// Gates the release button; a row with any other status gets the action's doneText instead.
bool active(const Bond& r)
{
    return r.status == QLatin1String("active");
}

// The bank's commission is settled outside this desk, so no expense bill is posted from here; the
// cash margin is paid the way the form shows at the click.
bool registerBond(RegisterDialog& d, Bond& r, QString* error)
{
    // The bank transfer given here is the same default as in payModeField below, and the two
    // should change together. The zero is the commission, and the null pointer declines the
    // expense bill that would go with it.
    return d.store().registerTenderBondGuarantee(d.tenant(), r, 0.0, industry::chosenMethod(d, industry::kBankTransfer),
                                                 nullptr, error);
}

bool release(RegisterDialog& d, Bond& r, QString* error)
{
    // The id alone goes to the store, so the amounts shown in the row have no influence on what is
    // released.
    return d.store().releaseTenderBondGuarantee(d.tenant(), r.id, error);
}

// clang-format off
// The face value kept to the width its figures need, so the names and the bank keep theirs.
constexpr RegisterAction kRegister{.text = "  Register Bond (TND-BND)", .glyph = 0xF067};
// It has a plain look and its own style name, and kActions puts it in the Release column; it is
// not part of the form.
constexpr RegisterAction kRelease{.text = "Release BG", .look = RegisterAction::Look::Plain, .name = "AccentBtn"};
// The boxes are in Field order, although they are laid out in two rows: the three texts in the
// first, the rest in row 1. The bank is prefilled and not cleared after a write, so it stays for
// the next bond, while the entity and the tender reference are emptied.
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
    {.kind = FieldKind::Date, .row = 1, .start = 120, .dateFormat = "dd MMM yyyy"},
    industry::paidByRoom(), industry::payModeField(industry::kBankTransfer, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kRegister}};
// Room and Mode are left out because the payment method is not a member of the bond; registerBond
// fetches it from the form.
constexpr RecordBinding<Bond> kBindings[] = {
    {Entity, &Bond::procuring_entity_name}, {TenderRef, &Bond::tender_ref_number},
    {Bank, &Bond::issuing_bank_or_insurer}, {Guarantee, &Bond::guarantee_amount},
    {Margin, &Bond::cash_margin_held}, {Expiry, &Bond::expiry_date}, {RecordSource::Currency, &Bond::currency}};
// Two of the cells can hold two lines of text, which the row height in kSpec has to accommodate.
constexpr RecordColumn<Bond> kColumns[] = {
    {{"Bond #"}, {.member = &Bond::bond_number, .look = CellLook::Number}},
    {{"Procuring Entity & Tender", ColumnFit::Stretch}, {.text = [](const Bond& r) {
         // The tender reference is optional, and the line break is added only with it, so a bond
         // without one has no blank second line.
         return r.tender_ref_number.isEmpty() ? r.procuring_entity_name
                                              : r.procuring_entity_name + u'\n' + r.tender_ref_number; }}},
    {{"Issuing Bank"}, {.member = &Bond::issuing_bank_or_insurer}},
    {{"Guarantee & Margin"}, {.text = [](const Bond& r) {
         // The margin is the cash held against the guarantee, shown under it and not subtracted:
         // 500000 with 50000 held shows both figures as they are.
         return industry::money(r.guarantee_amount, r.currency) + QStringLiteral("\nMargin: ")
             + industry::money(r.cash_margin_held, r.currency); }}},
    {{"Expiry"}, {.text = [](const Bond& r) { return r.expiry_date + industry::dayCount(r.expiry_date); }}},
    {{"Status / Release", ColumnFit::Painted}, {}}};
// Registering works on the record bound from the form, releasing on the record of the clicked row,
// which is why only the second names a column and an offered test.
constexpr RecordAction<Bond> kActions[] = {
    {.button = &kRegister, .store = &registerBond, .refusedTitle = "Bond Blocked",
     .doneTitle = {"Tender Bond Logged \u2014 %1", &Bond::bond_number},
     .doneDetail = {"%1", &Bond::procuring_entity_name}},
    {.button = &kRelease, .column = Release, .offered = &active, .doneText = "\u2713 Released", .keepRows = true,
     .store = &release, .refusedTitle = "Bond Blocked", .fallback = "Nothing was changed.",
     .doneTitle = {"Bond Released \u2014 %1", &Bond::bond_number},
     .doneDetail = {"%1", &Bond::procuring_entity_name}}};

// Neither action sets pageChanges and no refreshPage is given, so work on this desk leaves the
// documents page as it is.
const industry::DialogSpec<Bond> kSpec{.reg = {
    .frame = industry::cardFrame({
        .title = "Tender / Bid Bonds, Performance Guarantees & Bank BG Expiry Register (TND-BND)",
        .minimum = {960, 630},
        .headerText = "Bid Security Bonds, Performance Guarantees (BG), Cash Margin Collateral & Release Alerts",
        .form = {.panel = RegisterForm::Panel::CardRow, .fields = kInputs},
        .rowHeight = 48, .family = &FamilyRegistry::tenderBondGuarantees}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &VaultDatabase::getTenderBondGuarantees},
    .guard = industry::Guard::Open};
// clang-format on

} // namespace tender_bond_desk

namespace rent_roll_desk {

using Unit = PropertyLeaseUnitRecord;
// Positions in kInputs. Total is a label and takes no input, yet it needs its place so that Enrol
// and the live line point at the right entries.
enum Field { Label, Lessee, Rent, Service, Escalation, Total, Enrol };
// Positions in kColumns; Action holds the escalation button.
enum Column { Code, Occupant, Charge, Rate, Billed, Action };

// Reads the boxes, not a stored unit, so it shows what would be billed before anything is
// enrolled.
QString totalLine(const RegisterDialog& d, const RegisterFormFields& f)
{
    // With the starting figures this is 65000 + 8500 = 73500. The escalation is left out as it
    // does not affect the present month.
    return QStringLiteral("Total Monthly Invoice: ") + industry::money(f.value(Rent) + f.value(Service), d.currency());
}

// Passes no percentage: the store is given the unit's id and applies the rate it holds for it.
bool escalate(RegisterDialog& d, Unit& r, QString* error)
{
    return d.store().applyAnnualLeaseEscalation(d.tenant(), r.id, error);
}

// The rent the click stores, reckoned from the row as it stood before it, as the store raises it.
QString raisedRent(const RegisterDialog&, const Unit& r)
{
    // The form stops at 50, but a stored rate is still held between 0 and 100 here: -5 counts as 0
    // and leaves the rent alone, 150 counts as 100 and doubles it.
    const double percent = std::clamp(r.annual_escalation_percent, 0.0, 100.0);
    // A rent of 65000 at 7.5% gives 69875. If r already held the raised rent, the message would
    // raise it a second time and show about 75116. The service charge is not escalated.
    return QStringLiteral("New Base Rent: ") + industry::money(r.monthly_base_rent * (1 + percent / 100), r.currency);
}

// clang-format off
constexpr RegisterAction kEnrol{.text = "  Enroll Lease Unit", .glyph = 0xF067};
// It has no offered test in kActions, so the button does not depend on the state of the unit.
constexpr RegisterAction kEscalate{.text = "Escalate +%"};
// Its caption is quoted in the guide text of kSpec, so renaming the button means changing that
// text as well. kActions reaches it as kHeader[0].
constexpr RegisterAction kHeader[] = {{.text = "  Bill Month Rent Roll", .glyph = 0xF0E7, .glyphSize = 13,
                                       .look = RegisterAction::Look::Plain, .minHeight = 42, .name = "AccentBtn"}};
constexpr int kStretch[] = {1, 1, 4, 1};
// The column numbers leave a free column to the left of each labelled box: in row 1 the boxes are
// in 1, 3 and 5, with 0, 2 and 4 left for their labels. The last row has the live total on the
// left and the button on the right.
constexpr RegisterField kInputs[] = {
    {.text = "e.g. Ground Floor Shop G-04 / Apt 3B", .label = "Unit / Suite *:", .column = 1, .columnSpan = 2,
     .clearedAfterWrite = true},
    {.text = "Lessee / Tenant Full Name", .label = "Tenant Name *:", .column = 4, .columnSpan = 2,
     .clearedAfterWrite = true},
    {.kind = FieldKind::Money, .label = "Monthly Rent:", .row = 1, .column = 1, .minimum = 1000, .maximum = 99999999,
     .start = 65000, .decimals = 0},
    {.kind = FieldKind::Money, .label = "Service Charge (CAM):", .row = 1, .column = 3, .maximum = 9999999,
     .start = 8500, .decimals = 0},
    {.kind = FieldKind::Number, .label = "Annual Escalation:", .row = 1, .column = 5, .maximum = 50, .start = 7.5,
     .decimals = 1, .suffix = " % / yr"},
    {.kind = FieldKind::Label, .row = 2, .column = 0, .columnSpan = 4,
     .style = "font-size: 12px; font-weight: 800; color: #0D9488; background: transparent;"},
    {.kind = FieldKind::Action, .row = 2, .column = 4, .columnSpan = 2, .alignRight = true, .action = &kEnrol}};
// The boxes totalLine reads. If that function comes to use another box, it has to be added here,
// or the line would go stale when that box changes.
constexpr int kWatched[] = {Rent, Service};
// Ties the label to its sources and to the function that writes it; the label itself has no text
// in kInputs.
constexpr RecordSteps::Live kLive[] = {{Total, kWatched, &totalLine}};
// Total has no binding, as it is derived from Rent and Service and would otherwise be stored a
// second time.
constexpr RecordBinding<Unit> kBindings[] = {
    {Label, &Unit::unit_label}, {Lessee, &Unit::lessee_tenant_name}, {Rent, &Unit::monthly_base_rent},
    {Service, &Unit::monthly_cam_service_charge}, {Escalation, &Unit::annual_escalation_percent},
    {RecordSource::Currency, &Unit::currency}};
// The charge is shown as a small sum so that rent and service charge can be told apart from the
// total billed.
constexpr RecordColumn<Unit> kColumns[] = {
    {{"Unit Code"}, {.member = &Unit::unit_code, .look = CellLook::Number}},
    {{"Unit & Lessee Tenant", ColumnFit::Stretch}, {.text = [](const Unit& r) {
         return r.unit_label + QStringLiteral(" \u2014 ") + r.lessee_tenant_name; }}},
    {{"Rent + CAM / Mo"}, {.text = [](const Unit& r) {
         // Figures are shown without decimals, each shortened on its own, so after an escalation
         // leaves cents the printed sum can be one off from its printed parts.
         const auto whole = [](double v) { return moneyText(v, {.decimals = 0}); };
         // A negative service charge adds nothing to the total, so the sum never falls below the
         // base rent. The usual case is 65000 + 8500 = 73500.
         return QStringLiteral("%1 %2 + %3 = %4").arg(r.currency, whole(r.monthly_base_rent),
                                                     whole(r.monthly_cam_service_charge),
                                                     whole(r.monthly_base_rent + std::max(r.monthly_cam_service_charge, 0.0))); }}},
    {{"Escalation"}, {.text = [](const Unit& r) {
         // A rate of 7.5 reads +7.5%/yr; the percent sign after the placeholder stays, as no digit
         // follows it.
         return QStringLiteral("+%1%/yr").arg(r.annual_escalation_percent, 0, 'f', 1); }}},
    {{"Last Billed"}, {.text = [](const Unit& r) {
         // The month decides between the two texts, so the invoice number is read only for a unit
         // that has been billed.
         return r.last_billed_year_month.isEmpty()
             ? QStringLiteral("Not Billed")
             : r.last_billed_year_month + QStringLiteral(" (") + r.last_invoice_doc_number + u')'; }}},
    {{"Action", ColumnFit::Painted}, {}}};
// Bills the stored units together; the title names the month and the detail gives the invoice
// count and the total.
constexpr RecordSteps::Batch kMonthRun{
    .call = &industry::monthRun<&VaultDatabase::billPropertyRentRollMonth>,
    .doneTitle = "Rent Roll Billed (%1)", .doneDetail = "Generated %1 invoice(s) totaling %2 %3"};
// The escalation's detail comes from raisedRent instead of a member, because the row still holds
// the old rent at that point. Escalating creates no invoice and leaves pageChanges unset, while
// the month run sets it.
constexpr RecordAction<Unit> kActions[] = {
    {.button = &kEnrol, .saveWithError = &VaultDatabase::enrollPropertyLeaseUnit, .refusedTitle = "Lease Unit Blocked",
     .doneTitle = {"Lease Unit Enrolled \u2014 %1", &Unit::unit_code}, .doneDetail = {"%1", &Unit::unit_label}},
    {.button = &kEscalate, .column = Action, .keepRows = true, .store = &escalate,
     .refusedTitle = "Lease Unit Blocked", .fallback = "Nothing was changed.",
     .doneTitle = {"Annual Escalation Applied \u2014 %1", &Unit::unit_code}, .doneDetail = {.make = &raisedRent}},
    {.button = &kHeader[0], .refusedTitle = "Lease Unit Blocked", .fallback = "Nothing was billed.",
     .pageChanges = true, .batch = &kMonthRun}};

// live connects the total line to the form, and without it the label would stay empty. The accent
// colour is the same as the one in the total label's style, so the two should be changed together.
const industry::DialogSpec<Unit> kSpec{.reg = {
    .frame = industry::cardFrame({
        .title = "Commercial Property Rent Roll, CAM Service Charge & Escalation (PRP-RNT)",
        .minimum = {1020, 650},
        .header = RegisterFrame::Header::Guide,
        .headerText = "Property Rent Roll, Service Charge (CAM) & Annual Escalation",
        .captionText = "Enroll residential or commercial rental units, bill the entire building's monthly rent + CAM "
                       "invoices in 1 click, and apply annual lease escalations.",
        .guideSteps = "Enroll your units below \u2192 click 'Bill Month Rent Roll' each month to generate invoices "
                      "automatically in Documents & Accounting.",
        .badgeGlyph = 0xF1AD,
        .accent = "#0D9488",
        .headerActions = kHeader,
        .form = {.panel = RegisterForm::Panel::CardGrid, .fields = kInputs, .top = 14, .bottom = 14,
                 .gridHorizontal = 12, .gridVertical = 8, .columnStretch = kStretch},
        .rowHeight = 44, .family = &FamilyRegistry::propertyLeaseUnits}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &VaultDatabase::getPropertyLeaseUnits, .live = kLive},
    .guard = industry::Guard::Open,
    .refreshPage = &industry::refreshOf<DocumentsPage>};
// clang-format on

} // namespace rent_roll_desk

// The header declares these references extern, and the specs themselves stay private to this file.
const industry::DialogSpec<TenderBondGuaranteeRecord>& kTenderBondDesk = tender_bond_desk::kSpec;
const industry::DialogSpec<PropertyLeaseUnitRecord>& kRentRollDesk = rent_roll_desk::kSpec;

} // namespace zuvenika
