/*
 * Keeps the guard posts of client sites and bills them together for a month. Two separate paths
 * share one list: the form's button saves a new post, while the header's button runs a batch over
 * the vault and takes no input from the form. Charges and guard totals come from shared helper
 * functions, so the cells here only format them.
 */
#include "pages/documents/industry/warehouse/GuardPostsDesk.h"

#include "pages/documents/DocumentsPage.h"
#include "pages/industry/RegisterRun.h"
#include "store/families/industry/warehouse/WarehouseVault.h"

namespace zuvenika {

namespace guard_posts_desk {

using Post = SecurityGuardPostContract;
// Each name is the position of its input in kInputs, the button included: Enrol is 4, the fifth
// entry. A new input needs its name at the same place.
enum Field { Site, Day, Night, Rate, Enrol };

// clang-format off
constexpr RegisterAction kEnrol = industry::primaryAction("  Enroll Post");
// An array even for one button, because the frame takes a list of header actions. The action table
// below points at entry 0, so a button put before it would shift that link.
constexpr RegisterAction kHeader[] = {{.text = "  Bill Month Guard Posts", .glyph = 0xF0E7, .glyphSize = 13,
                                       .look = RegisterAction::Look::Plain, .name = "AccentBtn"}};
constexpr RegisterField kInputs[] = {
    {.text = "Client Site / Premises (e.g. Westlands Business Park)", .stretch = 2,
     .clearedAfterWrite = true},
    {.kind = FieldKind::Whole, .text = "Day Guards: ", .maximum = 500, .start = 2},
    {.kind = FieldKind::Whole, .text = "Night Guards: ", .maximum = 500, .start = 2},
    {.kind = FieldKind::Number, .text = "Rate: ", .minimum = 1000, .maximum = 9999999, .start = 28000, .decimals = 0},
    {.kind = FieldKind::Action, .action = &kEnrol}};
constexpr RecordBinding<Post> kBindings[] = {
    {Site, &Post::client_site_name}, {Day, &Post::day_guards_assigned}, {Night, &Post::night_guards_assigned},
    {Rate, &Post::monthly_rate_per_guard}, {RecordSource::Currency, &Post::currency}};
constexpr RecordColumn<Post> kColumns[] = {
    {{"Post #"}, {.member = &Post::post_contract_number, .look = CellLook::Number}},
    {{"Client Site", ColumnFit::Stretch}, {.member = &Post::client_site_name}},
    {{"Day + Night Guards"}, {.text = [](const Post& r) {
         // Each chained arg call fills the lowest marker left, so the calls must stay in the order
         // day, night, total.
         return QStringLiteral("%1 Day + %2 Night (%3 total)").arg(r.day_guards_assigned).arg(r.night_guards_assigned)
             .arg(securityPostGuards(r)); }}},
    {{"Monthly Contract"}, {.text = [](const Post& r) {
         return industry::money(securityPostMonthlyCharge(r), r.currency) + QStringLiteral("/mo"); }}},
    {{"Last Billed"}, {.text = [](const Post& r) {
         // An empty month means the post has not been billed, and the invoice number is then left
         // out rather than shown as empty brackets.
         return r.last_billed_year_month.isEmpty() ? QStringLiteral("Not Billed")
             : r.last_billed_year_month + QStringLiteral(" (") + r.last_invoice_doc_number + u')'; }}}};
constexpr RecordSteps::Batch kMonthRun{
    .call = &industry::monthRun<&WarehouseVault::billSecurityGuardPostsMonth>,
    .doneTitle = "Security Posts Billed (%1)", .doneDetail = "Generated %1 invoice(s) totaling %2 %3"};
// Only the billing entry sets pageChanges: it generates invoices, while enrolling adds a post to
// this list. The fallback text belongs to the batch, which has no form entry to complain about.
constexpr RecordAction<Post> kActions[] = {
    {.button = &kEnrol, .saveWithError = &WarehouseVault::enrollSecurityGuardPostContract,
     .refusedTitle = "Post Blocked", .doneTitle = {"Guard Post Enrolled \u2014 %1", &Post::post_contract_number},
     .doneDetail = {"%1", &Post::client_site_name}},
    {.button = &kHeader[0], .refusedTitle = "Post Blocked", .fallback = "Nothing was billed.",
     .pageChanges = true, .batch = &kMonthRun}};

// The placeholders on this form double as the labels of its inputs, hence placeholdersWhole.
constinit const industry::DialogSpec<Post> kSpec{.reg = {
    .frame = industry::cardFrame({
        .minimum = {1000, 620},
        .header = RegisterFrame::Header::TitleRow,
        .headerText = "Client Day/Night Guard Deployments, K9/Patrol Add-ons & 1-Click Monthly Billing",
        .headerName = "CardTitle",
        .headerActions = kHeader,
        .form = {.panel = RegisterForm::Panel::CardRow, .fields = kInputs, .left = 14, .top = 12, .right = 14,
                 .bottom = 12, .spacing = 8, .placeholdersWhole = true},
        .rowHeight = 42, .family = &FamilyRegistry::securityGuardPostContracts}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &WarehouseVault::getSecurityGuardPostContracts},
    .guard = industry::Guard::Open,
    .refreshPage = &industry::refreshOf<DocumentsPage>};
// clang-format on

} // namespace guard_posts_desk

const industry::DialogSpec<SecurityGuardPostContract>& kGuardPostsDesk = guard_posts_desk::kSpec;

ZUVENIKA_REGISTER_RUN(kGuardPostsDesk);

} // namespace zuvenika
