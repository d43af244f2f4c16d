/*
 * Two registers are described here as data for the shared register dialog: advertising spot
 * campaigns and equipment maintenance contracts. Both have the same two steps: the input row
 * writes a new record through the store, then a row button opens a small sheet whose values are
 * bound into that row's record before a handler passes them to the store. The record's status
 * string, set by the store, decides what the row says and, for campaigns, whether the button is
 * still offered. The page opens them through the two references at the end.
 */
#include "pages/documents/industry/AdvertisingAmcRegisters.h"

#include "core/MoneyText.h"
#include "pages/documents/DocumentsPage.h"
#include "store/VaultDatabase.h"

namespace zuvenika {

namespace spot_campaign_register {

using Campaign = AdvertisingSpotCampaignSchedule;
// These values are positions in kInputs, used by kBindings and the starting text, so an input
// added or moved there needs the same change here. The button in the fifth place has no name
// because nothing binds to it.
enum Field { Agency, Slot, Spots, Rate };
// Positions in kColumns. Only Action is used, to place the row button, so it must stay equal to
// the index of the painted column, 5.
enum Column { Number, Party, Booked, Aired, Status, Action };

// The one status that closes a campaign. It switches the Status cell to the invoice number and
// withdraws the row button, so the string must match the store's exactly.
bool billed(const Campaign& r)
{
    return r.status == QLatin1String("verified_billed");
}

// Defined as the opposite of billed, so a campaign with an unfamiliar status keeps its button
// instead of being stuck.
bool awaitingAiring(const Campaign& r)
{
    return !billed(r);
}

// The counts are the airing log's, as entered; missed spots are refused until made good.
bool verifyAndBill(RegisterDialog& d, Campaign& r, QString* posted, QString* error)
{
    // The store fills this document and only its number goes back, for the "Invoice %1" toast. The
    // number is copied whatever the outcome, so callers must go by the returned flag and not by a
    // non-empty number.
    FinancialDocument invoice;
    const bool stored = d.store().logAiringAndBillAdvertisingCampaign(
        d.tenant(), r.id, r.verified_aired_spots_count, r.make_good_spots_added, true, &invoice, error);
    *posted = invoice.doc_number;
    return stored;
}

// clang-format off
constexpr RegisterAction kBook = industry::primaryAction("  + Book Campaign");
// Qt reads a single ampersand in a button's text as a shortcut mark, so it is doubled to show one.
// Titles and column headings keep it single.
constexpr RegisterAction kVerify{.text = "Verify && Bill", .look = RegisterAction::Look::TableAction};
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Advertiser / Media Agency Name", .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .value = "Morning Drive Radio \u00B7 30s Spot", .stretch = 1},
    {.kind = FieldKind::Whole, .minimum = 1, .maximum = 5000, .start = 20, .suffix = " spots"},
    {.kind = FieldKind::Number, .text = "Rate: ", .minimum = 100, .maximum = 1000000, .start = 4500},
    {.kind = FieldKind::Action, .action = &kBook}};
// No input asks for the currency: the last binding takes it from RecordSource instead of a field
// position.
constexpr RecordBinding<Campaign> kBindings[] = {
    {Agency, &Campaign::advertiser_agency_name}, {Slot, &Campaign::channel_or_billboard_title},
    {Spots, &Campaign::booked_spots_count}, {Rate, &Campaign::rate_per_spot},
    {RecordSource::Currency, &Campaign::currency}};
constexpr RegisterField kAiringFields[] = {
    {.kind = FieldKind::Whole, .label = "Verified aired spots:", .minimum = 0, .maximum = 5000},
    {.kind = FieldKind::Whole, .label = "Make-good spots added:", .minimum = 0, .maximum = 5000}};
constexpr RegisterSheet kAiring{.minWidth = 380,
    .form = {.panel = RegisterForm::Panel::FormRows, .fields = kAiringFields}, .evidence = true};
// The indexes here count the sheet's own fields, not those of the Field enum. verifyAndBill reads
// the two counts back from these same members.
constexpr RecordBinding<Campaign> kAiringBindings[] = {
    {0, &Campaign::verified_aired_spots_count}, {1, &Campaign::make_good_spots_added}};
constexpr RecordColumn<Campaign> kColumns[] = {
    {{"Campaign #"}, {.member = &Campaign::campaign_number, .look = CellLook::Number}},
    {{"Agency & Slot", ColumnFit::Stretch},
     {.member = &Campaign::advertiser_agency_name, .joined = &Campaign::channel_or_billboard_title}},
    {{"Booked Spots"}, {.text = [](const Campaign& r) {
         return QString::number(r.booked_spots_count) + QStringLiteral(" @ ")
             + moneyText(r.rate_per_spot, {.decimals = 0}); }}},
    {{"Aired + Make-Goods"}, {.text = [](const Campaign& r) {
         // The two counts stay apart instead of being summed: 18 aired and 2 made good read "18 +
         // 2 MG". Chained arg calls are fine here because a number cannot contain a place marker.
         return QStringLiteral("%1 + %2 MG").arg(r.verified_aired_spots_count).arg(r.make_good_spots_added); }}},
    {{"Status"}, {.text = [](const Campaign& r) {
         return billed(r) ? industry::documentMark(r.invoice_doc_number) : r.status; }}},
    {{"Action", ColumnFit::Painted}, {}}};
// A refused billing still refills the rows: the store keeps the airing it logged.
constexpr RecordAction<Campaign> kActions[] = {
    {.button = &kBook, .saveWithError = &VaultDatabase::bookAdvertisingSpotCampaign, .refusedTitle = "Booking Blocked",
     .doneTitle = {"Campaign Booked \u2014 %1", &Campaign::campaign_number},
     .doneDetail = {"%1", &Campaign::advertiser_agency_name}},
    {.button = &kVerify, .column = Action, .offered = &awaitingAiring, .doneText = "\u2713 Billed",
     .sheet = &kAiring, .sheetForm = kAiringBindings, .post = &verifyAndBill, .refusedTitle = "Make-Good Blocked",
     .fallback = "Nothing was changed.", .doneTitle = {"Campaign Billed"},
     .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

const industry::DialogSpec<Campaign> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Radio, TV & Digital Billboard Spot Schedule & Make-Good Airing Log (ADV-SPT)",
        .open = {980, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::advertisingCampaigns}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &VaultDatabase::getAdvertisingSpotCampaigns,
    .prepare = &industry::startingTexts<false, Slot>},
    .refreshPage = &industry::refreshOf<DocumentsPage>};
// clang-format on

} // namespace spot_campaign_register

namespace amc_contract_register {

using Contract = EquipmentAmcSlaContract;
enum Field { Facility, Asset, Fee, Sla };
enum Column { Number, Party, Annual, Visits, Compliance, Action };

// Any status but this one reads as a breach, both in the compliance column and in the toast, so a
// new harmless status in the store would have to be added here.
bool withinSla(const Contract& r)
{
    return r.status == QLatin1String("active_sla_compliant");
}

// A preventive visit with the response time entered; the toast tells the standing the store then
// gave the contract, so the stored record is read back.
bool logVisit(RegisterDialog& d, Contract& r, QString* error)
{
    // A refusal ends here, before the status is read back, and the error text is whatever the
    // store put in it.
    if (!d.store().logAmcPreventiveVisitOrCallout(d.tenant(), r.id, true, r.last_callout_response_hours, error))
        return false;
    // Only the status is copied, since the hours in r are already those just entered. If no stored
    // contract has this id, r keeps its earlier status and the toast reports that one.
    for (const Contract& stored : d.store().getEquipmentAmcSlaContracts(d.tenant()))
        if (stored.id == r.id)
            r.status = stored.status;
    return true;
}

// Relies on logVisit having refreshed r.status first. With 3.5 hours entered, a compliant contract
// gives "SLA Verified (3.5h)" and another status "SLA Breach Logged (3.5h)".
QString visitLogged(const RegisterDialog&, const Contract& r)
{
    return QString::fromLatin1(withinSla(r) ? "SLA Verified (%1h)" : "SLA Breach Logged (%1h)")
        .arg(r.last_callout_response_hours, 0, 'f', 1);
}

// clang-format off
constexpr RegisterAction kEnrol = industry::primaryAction("  Enroll && Bill AMC");
constexpr RegisterAction kVisit{.text = "+ Log Visit", .look = RegisterAction::Look::TableAction};
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Client Building / Facility Name", .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .value = "Passenger Lift \u00B7 SN-4410", .stretch = 1},
    {.kind = FieldKind::Number, .text = "Annual: ", .minimum = 1000, .maximum = 50000000, .start = 180000},
    {.kind = FieldKind::Number, .minimum = 0.5, .maximum = 72, .start = 4, .suffix = "h SLA"},
    {.kind = FieldKind::Action, .action = &kEnrol}};
constexpr RecordBinding<Contract> kBindings[] = {
    {Facility, &Contract::client_facility_name}, {Asset, &Contract::covered_equipment_model},
    {Fee, &Contract::annual_contract_fee}, {Sla, &Contract::sla_max_response_hours},
    {RecordSource::Currency, &Contract::currency}};
// One decimal here matches the one decimal of the toast, so the hours are reported as they were
// typed. The lowest entry is 0.1, which keeps zero out.
constexpr RegisterField kResponseFields[] = {
    {.kind = FieldKind::Number, .label = "Call-out response time (hours):", .minimum = 0.1, .maximum = 720,
     .decimals = 1}};
constexpr RegisterSheet kResponse{.minWidth = 380,
    .form = {.panel = RegisterForm::Panel::FormRows, .fields = kResponseFields}, .evidence = true};
constexpr RecordBinding<Contract> kResponseBindings[] = {{0, &Contract::last_callout_response_hours}};
constexpr RecordColumn<Contract> kColumns[] = {
    {{"AMC #"}, {.member = &Contract::amc_number, .look = CellLook::Number}},
    {{"Facility & Covered Asset", ColumnFit::Stretch},
     {.member = &Contract::client_facility_name, .joined = &Contract::covered_equipment_model}},
    {{"Annual Fee"}, {.text = [](const Contract& r) { return industry::money(r.annual_contract_fee, r.currency); }}},
    {{"Quarterly Visits"}, {.text = [](const Contract& r) {
         return QStringLiteral("%1 / %2 visits").arg(r.completed_visits_count).arg(r.contracted_quarterly_visits); }}},
    {{"SLA Compliance"}, {.text = [](const Contract& r) {
         return withinSla(r) ? QStringLiteral("\u2713 Within SLA") : QStringLiteral("\u26A0 SLA BREACH"); }}},
    {{"Action", ColumnFit::Painted}, {}}};
// Enrolling posts an invoice, so it returns a document number and marks the page as changed. A
// visit posts no document and uses the store hook instead. It has no offered condition either, so
// its button does not depend on the contract's status.
constexpr RecordAction<Contract> kActions[] = {
    {.button = &kEnrol,
     .post = &postWithDocument<&VaultDatabase::enrollAndBillEquipmentAmcContract, &FinancialDocument::doc_number>,
     .refusedTitle = "AMC Blocked", .doneTitle = {"AMC Enrolled \u2014 %1", &Contract::amc_number},
     .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true},
    {.button = &kVisit, .column = Action, .sheet = &kResponse, .sheetForm = kResponseBindings,
     .store = &logVisit, .refusedTitle = "AMC Blocked", .fallback = "Nothing was changed.",
     .doneTitle = {"Preventive Visit Logged"}, .doneDetail = {.make = &visitLogged}}};

const industry::DialogSpec<Contract> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Borehole Pump, Solar Inverter & Elevator Annual Maintenance Contract (AMC-SLA)",
        .open = {980, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::equipmentAmcSlaContracts}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &VaultDatabase::getEquipmentAmcSlaContracts,
    .prepare = &industry::startingTexts<true, Asset>},
    .refreshPage = &industry::refreshOf<DocumentsPage>};
// clang-format on

} // namespace amc_contract_register

// A const object at namespace scope is private to its source file in C++, while a reference is
// not. These references therefore give the specs names that other files can link to, without
// copying them.
const industry::DialogSpec<AdvertisingSpotCampaignSchedule>& kAdvertisingSpotRegister = spot_campaign_register::kSpec;
const industry::DialogSpec<EquipmentAmcSlaContract>& kEquipmentAmcRegister = amc_contract_register::kSpec;

} // namespace zuvenika
