/*
 * Runs a building's rent roll: units are enrolled from the form, rents are raised row by row, and
 * a header button bills the month for the whole roll. Enrolment saves the bound record, escalation
 * sends only the row's id to the vault, and the month run is a batch that needs no row. While the
 * form is being filled, a live line adds rent and service charge. Billing is the one action that
 * marks the documents page as changed, and kSpec refreshes that page.
 */
#include "pages/documents/industry/construction/RentRollDesk.h"

#include "core/MoneyText.h"
#include "pages/documents/DocumentsPage.h"
#include "pages/industry/RegisterRun.h"
#include "store/families/industry/construction/ConstructionVault.h"

#include <algorithm>

namespace zuvenika {

namespace rent_roll_desk {

using Unit = PropertyLeaseUnitRecord;
// Positions in kInputs, shared by the bindings, the live line and totalLine. Total is 5, a label
// with nothing to store, and so is left out of kBindings.
enum Field { Label, Lessee, Rent, Service, Escalation, Total, Enrol };
// Action is 5, the last of kColumns, where the escalation button sits.
enum Column { Code, Occupant, Charge, Rate, Billed, Action };

QString totalLine(const RegisterDialog& d, const RegisterFormFields& f)
{
    // With the form's starting figures, 65,000 rent and 8,500 service charge, the line reads
    // 73,500.
    return QStringLiteral("Total Monthly Invoice: ") + industry::money(f.value(Rent) + f.value(Service), d.currency());
}

bool escalate(RegisterDialog& d, Unit& r, QString* error)
{
    // Only the id goes to the store, so the new rent is worked out there and not from the figures
    // in this row.
    return d.face<ConstructionVault>().applyAnnualLeaseEscalation(d.tenant(), r.id, error);
}

// The rent the click stores, reckoned from the row as it stood before it, as the store raises it.
QString raisedRent(const RegisterDialog&, const Unit& r)
{
    // A negative percentage counts as 0 and one above 100 as 100, although the form itself stops
    // at 50; a record need not have come from the form.
    const double percent = std::clamp(r.annual_escalation_percent, 0.0, 100.0);
    // A rent of 65,000 at 7.5% gives 65,000 * 1.075 = 69,875. This only words the notice and
    // changes no record, so it has to stay in step with the store's own sum.
    return QStringLiteral("New Base Rent: ") + industry::money(r.monthly_base_rent * (1 + percent / 100), r.currency);
}

// clang-format off
constexpr RegisterAction kEnrol{.text = "  Enroll Lease Unit", .glyph = 0xF067};
constexpr RegisterAction kEscalate{.text = "Escalate +%"};
// An array because the frame takes a list of header buttons. kActions finds the month run by the
// address of entry 0, so a button added in front would take over the billing.
constexpr RegisterAction kHeader[] = {{.text = "  Bill Month Rent Roll", .glyph = 0xF0E7, .glyphSize = 13,
                                       .look = RegisterAction::Look::Plain, .minHeight = 42, .name = "AccentBtn"}};
constexpr int kStretch[] = {1, 1, 4, 1};
// Row 0 starts its fields in columns 1 and 4, row 1 in columns 1, 3 and 5, which leaves the cell
// to the left of each free for its label.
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
// Has to name each field totalLine reads; one left out could change without the total following.
constexpr int kWatched[] = {Rent, Service};
constexpr RecordSteps::Live kLive[] = {{Total, kWatched, &totalLine}};
constexpr RecordBinding<Unit> kBindings[] = {
    {Label, &Unit::unit_label}, {Lessee, &Unit::lessee_tenant_name}, {Rent, &Unit::monthly_base_rent},
    {Service, &Unit::monthly_cam_service_charge}, {Escalation, &Unit::annual_escalation_percent},
    {RecordSource::Currency, &Unit::currency}};
constexpr RecordColumn<Unit> kColumns[] = {
    {{"Unit Code"}, {.member = &Unit::unit_code, .look = CellLook::Number}},
    {{"Unit & Lessee Tenant", ColumnFit::Stretch}, {.text = [](const Unit& r) {
         return r.unit_label + QStringLiteral(" \u2014 ") + r.lessee_tenant_name; }}},
    {{"Rent + CAM / Mo"}, {.text = [](const Unit& r) {
         // Cuts the figures to whole units for display only. The sum takes a negative service
         // charge as zero, so it never falls below the rent.
         const auto whole = [](double v) { return moneyText(v, {.decimals = 0}); };
         return QStringLiteral("%1 %2 + %3 = %4").arg(r.currency, whole(r.monthly_base_rent),
                                                     whole(r.monthly_cam_service_charge),
                                                     whole(r.monthly_base_rent + std::max(r.monthly_cam_service_charge, 0.0))); }}},
    {{"Escalation"}, {.text = [](const Unit& r) {
         // One decimal, so 7.5 prints as +7.5%/yr; the second percent sign is plain text.
         return QStringLiteral("+%1%/yr").arg(r.annual_escalation_percent, 0, 'f', 1); }}},
    {{"Last Billed"}, {.text = [](const Unit& r) {
         // An empty month means the unit has never been billed, so the invoice number is added
         // only when there is a month to go with it.
         return r.last_billed_year_month.isEmpty()
             ? QStringLiteral("Not Billed")
             : r.last_billed_year_month + QStringLiteral(" (") + r.last_invoice_doc_number + u')'; }}},
    {{"Action", ColumnFit::Painted}, {}}};
constexpr RecordSteps::Batch kMonthRun{
    .call = &industry::monthRun<&ConstructionVault::billPropertyRentRollMonth>,
    .doneTitle = "Rent Roll Billed (%1)", .doneDetail = "Generated %1 invoice(s) totaling %2 %3"};
// Each action works in its own way: saveWithError stores the form's record, store changes the
// row's record, and batch covers the roll.
constexpr RecordAction<Unit> kActions[] = {
    {.button = &kEnrol, .saveWithError = &ConstructionVault::enrollPropertyLeaseUnit, .refusedTitle = "Lease Unit Blocked",
     .doneTitle = {"Lease Unit Enrolled \u2014 %1", &Unit::unit_code}, .doneDetail = {"%1", &Unit::unit_label}},
    {.button = &kEscalate, .column = Action, .keepRows = true, .store = &escalate,
     .refusedTitle = "Lease Unit Blocked", .fallback = "Nothing was changed.",
     .doneTitle = {"Annual Escalation Applied \u2014 %1", &Unit::unit_code}, .doneDetail = {.make = &raisedRent}},
    {.button = &kHeader[0], .refusedTitle = "Lease Unit Blocked", .fallback = "Nothing was billed.",
     .pageChanges = true, .batch = &kMonthRun}};

// The form, the header buttons and the live line are all joined here by address, so the tables
// they point to must be static, as they are.
constinit const industry::DialogSpec<Unit> kSpec{.reg = {
    .frame = industry::cardFrame({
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
    .records = &ConstructionVault::getPropertyLeaseUnits, .live = kLive},
    .guard = industry::Guard::Open,
    .refreshPage = &industry::refreshOf<DocumentsPage>};
// clang-format on

} // namespace rent_roll_desk

const industry::DialogSpec<PropertyLeaseUnitRecord>& kRentRollDesk = rent_roll_desk::kSpec;

ZUVENIKA_REGISTER_RUN(kRentRollDesk);

} // namespace zuvenika
