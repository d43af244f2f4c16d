/*
 * Describes a two-stage desk: a campaign is booked from the form, then billed from its own row.
 * Booking copies the form into a Campaign through kBindings and saves it with ServicesVault. The
 * row button opens the kAiring sheet, whose two counts go into the same record through
 * kAiringBindings before verifyAndBill sends them to the store. The status decides which rows
 * still offer that button.
 */
#include "pages/documents/industry/services/AdvertisingSpotRegister.h"

#include "core/MoneyText.h"
#include "pages/documents/DocumentsPage.h"
#include "pages/industry/RegisterRun.h"
#include "store/families/industry/services/ServicesVault.h"
#include "ui/StatusWords.h"

namespace zuvenika {

namespace spot_campaign_register {

using Campaign = AdvertisingSpotCampaignSchedule;
// Positions in kInputs, used by kBindings; a field inserted there without a matching name here
// would shift the later values into the wrong members.
enum Field { Agency, Slot, Spots, Rate };
// Follows the order of kColumns. Action is the one used below, to place the row button in the
// sixth column.
enum Column { Number, Party, Booked, Aired, Status, Action };

bool billed(const Campaign& r)
{
    return r.status == QLatin1String(kAdvertisingSpotCampaignScheduleVerifiedBilled);
}

// The exact opposite of billed, so a campaign in any other status, one refused earlier included,
// still offers the button.
bool awaitingAiring(const Campaign& r)
{
    return !billed(r);
}

// The counts are the airing log's, as entered; missed spots are refused until made good.
bool verifyAndBill(RegisterDialog& d, Campaign& r, QString* posted, QString* error)
{
    // Receives the whole document from the store, though only its number is handed on.
    FinancialDocument invoice;
    // Both counts were put into r by the sheet's bindings, so the sheet has to be filled in before
    // this runs.
    const bool stored = d.face<ServicesVault>().logAiringAndBillAdvertisingCampaign(
        d.tenant(), r.id, r.verified_aired_spots_count, r.make_good_spots_added, true, &invoice, error);
    *posted = invoice.doc_number;
    // The number is copied out whether or not the store agreed, so a caller has to test this
    // result before relying on it.
    return stored;
}

// clang-format off
constexpr RegisterAction kBook = industry::primaryAction("  + Book Campaign");
constexpr RegisterAction kVerify{.text = "Verify && Bill", .look = RegisterAction::Look::TableAction};
// The advertiser is emptied after a booking while the slot text stays, so several advertisers can
// be booked on one slot without retyping it.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Advertiser / Media Agency Name", .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .value = "Morning Drive Radio \u00B7 30s Spot", .stretch = 1},
    {.kind = FieldKind::Whole, .text = "Spots", .minimum = 1, .maximum = 5000, .start = 20, .suffix = " spots"},
    {.kind = FieldKind::Number, .text = "Rate: ", .minimum = 100, .maximum = 1000000, .start = 4500},
    {.kind = FieldKind::Action, .action = &kBook}};
constexpr RecordBinding<Campaign> kBindings[] = {
    {Agency, &Campaign::advertiser_agency_name}, {Slot, &Campaign::channel_or_billboard_title},
    {Spots, &Campaign::booked_spots_count}, {Rate, &Campaign::rate_per_spot},
    {RecordSource::Currency, &Campaign::currency}};
// Zero is allowed in both fields, since a campaign may have aired nothing or needed no make-goods.
// The ceiling of 5000 equals the one on booked spots.
constexpr RegisterField kAiringFields[] = {
    {.kind = FieldKind::Whole, .label = "Verified aired spots:", .minimum = 0, .maximum = 5000},
    {.kind = FieldKind::Whole, .label = "Make-good spots added:", .minimum = 0, .maximum = 5000}};
constexpr RegisterSheet kAiring{.minWidth = 380,
    .form = {.panel = RegisterForm::Panel::FormRows, .fields = kAiringFields}, .evidence = true};
// The plain 0 and 1 are positions in kAiringFields, not in kInputs; swapping those two fields
// would swap the counts.
constexpr RecordBinding<Campaign> kAiringBindings[] = {
    {0, &Campaign::verified_aired_spots_count}, {1, &Campaign::make_good_spots_added}};
constexpr RecordColumn<Campaign> kColumns[] = {
    {{"Campaign #"}, {.member = &Campaign::campaign_number, .look = CellLook::Number}},
    {{"Agency & Slot", ColumnFit::Stretch},
     {.member = &Campaign::advertiser_agency_name, .joined = &Campaign::channel_or_billboard_title}},
    {{"Booked Spots"}, {.text = [](const Campaign& r) {
         // The rate is shown without decimals, so 4500.40 appears as a whole amount while the
         // record keeps the fraction.
         return QString::number(r.booked_spots_count) + QStringLiteral(" @ ")
             + moneyText(r.rate_per_spot, {.decimals = 0}); }}},
    {{"Aired + Make-Goods"}, {.text = [](const Campaign& r) {
         // With 20 spots booked, 18 aired and 2 added, this reads "18 + 2 MG"; the two counts are
         // kept apart and not summed.
         return QStringLiteral("%1 + %2 MG").arg(r.verified_aired_spots_count).arg(r.make_good_spots_added); }}},
    {{"Status"}, {.text = [](const Campaign& r) {
         return billed(r) ? industry::documentMark(r.invoice_doc_number) : StatusWords::of(r.status); }}},
    {{"Action", ColumnFit::Painted}, {}}};
// A refused billing still refills the rows: the store keeps the airing it logged.
constexpr RecordAction<Campaign> kActions[] = {
    {.button = &kBook, .saveWithError = &ServicesVault::bookAdvertisingSpotCampaign, .refusedTitle = "Booking Blocked",
     .doneTitle = {"Campaign Booked \u2014 %1", &Campaign::campaign_number},
     .doneDetail = {"%1", &Campaign::advertiser_agency_name}},
    {.button = &kVerify, .column = Action, .offered = &awaitingAiring, .doneText = "\u2713 Billed",
     .sheet = &kAiring, .sheetForm = kAiringBindings, .post = &verifyAndBill, .refusedTitle = "Make-Good Blocked",
     .fallback = "Nothing was changed.", .doneTitle = {"Campaign Billed"},
     .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

// The refresh of DocumentsPage goes with pageChanges, which kVerify sets because it posts an
// invoice and kBook leaves unset.
constinit const industry::DialogSpec<Campaign> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {980, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::advertisingCampaigns}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &ServicesVault::getAdvertisingSpotCampaigns},
    .refreshPage = &industry::refreshOf<DocumentsPage>};
// clang-format on

} // namespace spot_campaign_register

const industry::DialogSpec<AdvertisingSpotCampaignSchedule>& kAdvertisingSpotRegister = spot_campaign_register::kSpec;

ZUVENIKA_REGISTER_RUN(kAdvertisingSpotRegister);

} // namespace zuvenika
