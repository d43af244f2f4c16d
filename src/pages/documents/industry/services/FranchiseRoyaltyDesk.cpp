/*
 * Describes a desk that enrols franchised branches and bills their royalty and levy as a monthly
 * batch. Enrolment copies the form into a Contract through kBindings and saves it. The batch reads
 * the stored contracts, not the form, so a branch has to be enrolled before a run can bill it. The
 * amounts in the table are worked out from the row's reported sales and percentages.
 */
#include "pages/documents/industry/services/FranchiseRoyaltyDesk.h"

#include "pages/documents/DocumentsPage.h"
#include "pages/documents/industry/MonthRunDesk.h"
#include "pages/industry/RegisterRun.h"
#include "store/families/industry/services/ServicesVault.h"

namespace zuvenika {

namespace franchise_royalty_desk {

using Contract = FranchiseRoyaltyContract;
// Positions in kInputs. The four before Enrol are bound to members of Contract; Enrol and Run only
// mark the places of the two buttons.
enum Field { Branch, Gross, Royalty, Levy, Enrol, Run };

// clang-format off
constexpr RegisterAction kEnrol = month_run::enrolButton("  + Enroll Franchisee");
constexpr RegisterAction kRun = month_run::monthRunButton("  Bill Month Royalties");
// The royalty cannot go below 0.1 percent, while the levy has no minimum set. Both are held as
// percentages, so 5 means five percent and not 0.05. Of these fields the branch name alone is
// emptied after an enrolment; the sales and rates stay for the next branch and need checking
// before it is saved.
constexpr RegisterField kInputs[] = {
    {.text = "Franchisee Branch Name", .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .text = "Gross Sales: ", .minimum = 1000, .maximum = 500000000, .start = 1500000},
    {.kind = FieldKind::Number, .minimum = 0.1, .maximum = 50, .start = 5, .suffix = "% Royalty", .caption = "Royalty"},
    {.kind = FieldKind::Number, .maximum = 25, .start = 1.5, .suffix = "% Mkt Levy", .caption = "Marketing Levy"},
    {.kind = FieldKind::Action, .action = &kEnrol},
    {.kind = FieldKind::Action, .action = &kRun}};
constexpr RecordBinding<Contract> kBindings[] = {
    {Branch, &Contract::franchisee_branch_name}, {Gross, &Contract::reported_monthly_gross_sales},
    {Royalty, &Contract::royalty_percent}, {Levy, &Contract::marketing_levy_percent},
    {RecordSource::Currency, &Contract::currency}};
constexpr RecordColumn<Contract> kColumns[] = {
    {{"Contract #"}, {.member = &Contract::franchise_contract_number}},
    {{"Franchisee Branch", ColumnFit::Stretch}, {.member = &Contract::franchisee_branch_name}},
    {{"Gross Sales \u00B7 Rates"}, {.text = [](const Contract& r) {
         // Rates of 5 and 1.5 print as "(5.0% + 1.5%)". The percent sign after each marker is
         // literal text, since arg replaces a percent sign followed by a digit. One decimal is
         // shown, so a rate of 5.25 is rounded here but not in the record.
         return QStringLiteral("%1 (%2% + %3%)").arg(industry::money(r.reported_monthly_gross_sales, r.currency))
             .arg(r.royalty_percent, 0, 'f', 1).arg(r.marketing_levy_percent, 0, 'f', 1); }}},
    {{"Monthly Royalty + Levy"}, {.text = [](const Contract& r) {
         // Not a stored total: both parts come from the row as it stands, so new sales or rates
         // change this figure, also for a month already billed.
         return industry::money(franchiseRoyaltyAmount(r) + franchiseLevyAmount(r), r.currency, 2); }}},
    {{"Last Billed"}, {.text = [](const Contract& r) { return month_run::billedMonthText(r, QStringLiteral("Pending")); }}}};
// monthRun adapts the store method to the signature that a batch expects, so no wrapper is written
// here.
constexpr RecordSteps::Batch kMonthRun{
    .call = &industry::monthRun<&ServicesVault::billFranchiseRoyaltiesMonth>,
    .doneTitle = "Franchise Royalties Billed (%1)", .doneDetail = "Generated %1 invoice(s) totaling %2 %3"};
// The enrolment posts nothing, so the page is left as it was; the run's invoices refresh it.
constexpr RecordAction<Contract> kActions[] = {
    {.button = &kEnrol, .saveWithError = &ServicesVault::enrollOrUpdateFranchiseRoyaltyContract,
     .refusedTitle = "Franchise Blocked",
     .doneTitle = {"Franchisee Enrolled \u2014 %1", &Contract::franchise_contract_number},
     .doneDetail = {"%1", &Contract::franchisee_branch_name}},
    {.button = &kRun, .refusedTitle = "Franchise Blocked", .fallback = "Nothing was billed.", .pageChanges = true,
     .batch = &kMonthRun}};

// refreshPage serves the monthly run, the one action here that sets pageChanges.
constinit const industry::DialogSpec<Contract> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {980, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::franchiseRoyaltyContracts}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &ServicesVault::getFranchiseRoyaltyContracts},
    .refreshPage = &industry::refreshOf<DocumentsPage>};
// clang-format on

} // namespace franchise_royalty_desk

const industry::DialogSpec<FranchiseRoyaltyContract>& kFranchiseRoyaltyDesk = franchise_royalty_desk::kSpec;

ZUVENIKA_REGISTER_RUN(kFranchiseRoyaltyDesk);

} // namespace zuvenika
