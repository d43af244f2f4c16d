/*
 * Builds the fixed-asset register from constant tables and a few functions for what cannot be
 * constant. prepareAssets adjusts the label and the header button, showAssetTotals recomputes the
 * summary from the list it is given, and postAssetDepreciation charges the month for the assets
 * together instead of for one row. New assets are typed into a separate sheet and saved by
 * upsertFixedAsset. Rows and totals both take book value from fixedAssetNetBookValue, so they
 * follow one rule, and depreciationMonth supplies the month for the button's text and for the
 * posting.
 */
#include "pages/accounting/registers/FixedAssetsDialog.h"

#include "core/Clock.h"
#include "core/MoneyText.h"
#include "store/VaultCore.h"
#include "store/frame/FamilyRegistry.h"
#include "store/ledger/JournalEntry.h"
#include "ui/UiKit.h"
#include "ui/registers/RegisterDialog.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

// clang-format off
namespace zuvenika {

namespace {

using Asset = FixedAssetRecord;

// The order counts: kAssetActions takes these by index, and prepareAssets rewrites the text of
// header button 0, which has to remain the depreciation one.
constexpr RegisterAction kAssetHeader[] = {
    {.text = "  Post Depreciation", .glyph = 0xF0E7, .glyphSize = 13, .name = "AccentBtn"},
    {.text = "  Register Asset", .glyph = 0xF067, .glyphSize = 13}};
constexpr RegisterAction kAssetRemove{.text = "Remove", .look = RegisterAction::Look::TableAction};
enum class AssetTotals : int { Label };
// The register's own form panel holds no input, just this label, whose text showAssetTotals
// writes.
constexpr RegisterField kAssetTotals[] = {
    {.kind = FieldKind::Label, .name = "AssetTotals", .style = "font-size: 12.5px; font-weight: 700; color: #4F46E5;"}};

// The values match the positions in kAssetFields, from Name at 0 to Rate at 7. Both the bindings
// and the required list depend on that order.
enum class AssetField : int { Name, Class, Serial, Cost, Salvage, Method, Life, Rate };
constexpr RegisterChoice kAssetClasses[] = {
    {"Equipment & Machinery"}, {"Vehicles & Motorcycles"}, {"IT & POS Hardware"}, {"Furniture & Fittings"}};
// The first string is what the user reads, the second the key kept in the record. The Method
// column compares with reducing_balance, so that key has to change in both places or in neither.
constexpr RegisterChoice kAssetMethods[] = {{"Straight-Line (Equal Monthly)", "straight_line"},
                                            {"Reducing Balance (% per Year)", "reducing_balance"}};
// Life and rate are both entered and bound whatever the method is. The Method column then shows
// the one that applies: the rate for a reducing balance, the months for a straight line.
constexpr RegisterField kAssetFields[] = {
    {.kind = FieldKind::Text, .text = "e.g. Isuzu NQR Van / Commercial Bakery Oven", .label = "Asset Name *:",
     .name = "AssetName", .minimumWidth = 380},
    {.kind = FieldKind::Choice, .label = "Asset Class:", .name = "AssetClass", .choices = kAssetClasses},
    {.kind = FieldKind::Text, .text = "Optional Serial / Chassis / Tag #", .label = "Serial / Reg #:", .name = "AssetSerial"},
    {.kind = FieldKind::Money, .label = "Purchase Cost *:", .name = "AssetCost", .minimum = 100, .maximum = 999999999,
     .start = 120000, .groupDigits = true},
    {.kind = FieldKind::Money, .label = "Residual / Salvage:", .name = "AssetSalvage", .maximum = 999999999,
     .groupDigits = true},
    {.kind = FieldKind::Choice, .label = "Depr. Method:", .name = "AssetMethod", .choices = kAssetMethods},
    {.kind = FieldKind::Whole, .label = "Useful Life:", .name = "AssetLife", .minimum = 3, .maximum = 600, .start = 60,
     .suffix = " months"},
    {.kind = FieldKind::Number, .label = "Annual Rate (RB):", .name = "AssetRate", .minimum = 1, .maximum = 100,
     .start = 25, .decimals = 1, .suffix = " % / yr"}};
constexpr RegisterSheet kAssetSheet{
    .title = "Register Fixed Asset", .minWidth = 460, .left = 22, .top = 18, .right = 22, .bottom = 18,
    .form = {.panel = RegisterForm::Panel::FormRows, .fields = kAssetFields, .spacing = 10},
    .buttons = RegisterSheet::Buttons::Primary, .okText = "Save"};
// Code, purchase date and accumulated depreciation have no field on the sheet; the date is set by
// the register action's prepare step.
constexpr RecordBinding<Asset> kAssetBindings[] = {
    {AssetField::Name, &Asset::name}, {AssetField::Class, &Asset::category}, {AssetField::Serial, &Asset::serial_number},
    {AssetField::Cost, &Asset::purchase_cost}, {AssetField::Salvage, &Asset::salvage_value},
    {AssetField::Method, &Asset::method}, {AssetField::Life, &Asset::useful_life_months},
    {AssetField::Rate, &Asset::annual_rate_percent}, {RecordSource::Currency, &Asset::currency}};
// The list takes plain positions, hence the cast from the enum. The cost needs no entry, because
// its field has a minimum of 100.
constexpr int kAssetRequired[] = {int(AssetField::Name)};

QString assetMoney(const Asset& a, double amount)
{
    // Amounts in a row carry the asset's own currency, not the register's.
    return a.currency + u' ' + moneyText(amount);
}

constexpr RecordColumn<Asset> kAssetColumns[] = {
    {{"Code"}, {.member = &Asset::asset_code, .look = CellLook::Number}},
    {{"Asset & Category", ColumnFit::Stretch}, {.text = [](const auto& a) { return a.name + QStringLiteral(" (") + a.category + u')'; }}},
    {{"Method"}, {.text = [](const auto& a) {
        // Whatever is not reducing_balance reads as straight line, an empty method included. A
        // rate of 25 gives Reducing 25.0%/yr, a life of 60 gives Straight-Line (60m).
        return a.method == QLatin1String("reducing_balance") ? QStringLiteral("Reducing %1%/yr").arg(a.annual_rate_percent, 0, 'f', 1)
                                                             : QStringLiteral("Straight-Line (%1m)").arg(a.useful_life_months); }}},
    {{"Cost"}, {.text = [](const auto& a) { return assetMoney(a, a.purchase_cost); }}},
    {{"Accum. Depr."}, {.text = [](const auto& a) { return assetMoney(a, a.accumulated_depreciation); }}},
    {{"Net Book Value"}, {.text = [](const auto& a) { return assetMoney(a, fixedAssetNetBookValue(a)); }}},
    {{"Action", ColumnFit::Painted}}};

QString depreciationMonth()
{
    // Year, dash and two-digit month, so March ends in -03. The clock is read at each call.
    return Clock::today().toString(QStringLiteral("yyyy-MM"));
}

// The month's depreciation of every active asset; posted or not, the list and the page show it.
void postAssetDepreciation(RegisterDialog& d, const Asset&)
{
    // Kept in a variable so that the posting and the message below name the same month, even if
    // midnight passes between them.
    const QString month = depreciationMonth();
    double total = 0;
    JournalEntry entry;
    QString error;
    // The result has three meanings: below zero the run failed and error says why, zero means
    // nothing was left to charge, and above zero is the number of assets charged. total and entry
    // are read only in the last case.
    const int charged = d.face<VaultCore>().postMonthlyAssetDepreciation(d.tenant(), month, &total, &entry, &error);
    // Placed ahead of the checks because two of the three outcomes return early and would skip it.
    d.afterChange();
    if (charged < 0) {
        // A run that failed says so, with why: it is never "up to date".
        UiKit::showToast(d.page(), QStringLiteral("Depreciation Not Posted"), error, true);
        return;
    }
    if (charged == 0) {
        d.notify(QStringLiteral("Already Up to Date"),
                 QStringLiteral("All active fixed assets have already been depreciated for %1.").arg(month));
        return;
    }
    UiKit::showToast(d.page(), QStringLiteral("Monthly Depreciation Posted \u2014 ") + entry.entry_number,
                     QStringLiteral("%1 asset(s) depreciated (%2 %3) to General Ledger.")
                         .arg(QString::number(charged), d.currency(), moneyText(total)));
}

// The three buttons take different routes: depreciation runs its own function, registering goes
// through the sheet, then prepare and save, and removal asks first and then calls the store.
// Removal sits in column 6, the Action column counted from zero.
constexpr RecordAction<Asset> kAssetActions[] = {
    {.button = &kAssetHeader[0], .own = postAssetDepreciation},
    // Checked and stored before the sheet closes: a blank name or a refusal keeps what was typed.
    {.button = &kAssetHeader[1], .sheet = &kAssetSheet, .sheetForm = kAssetBindings, .required = kAssetRequired,
     .missing = "Enter the asset name.", .prepare = [](RegisterDialog&, Asset& a) {
         // The sheet asks for no date, so an asset is recorded as bought on the day it is
         // registered.
         a.purchase_date = Clock::today().toString(Qt::ISODate);
         return true; },
     .save = &VaultCore::upsertFixedAsset, .doneTitle = {"Asset Registered \u2014 %1", &Asset::asset_code},
     .doneDetail = {"%1", &Asset::name}},
    // Journals already posted for it stay as they are.
    {.button = &kAssetRemove, .column = 6, .confirmTitle = "Remove Asset?", .confirmText = {.make = [](const RegisterDialog&, const Asset& a) {
         // Both values go in with one arg call, so a name that itself contains %1 is shown as
         // typed.
         return QStringLiteral("Remove %1 \u2014 %2?").arg(a.asset_code, a.name); }},
     .store = [](RegisterDialog& d, Asset& a, QString*) { return d.face<VaultCore>().deleteFixedAsset(d.tenant(), a.id); }}};

bool prepareAssets(RegisterDialog& d)
{
    d.fields().label(AssetTotals::Label)->setWordWrap(true); // at the narrowest, the three sums over two lines
    // setText replaces the whole text but leaves the icon, so the two leading spaces are written
    // again to keep the gap after it.
    d.headerButton(0)->setText(QStringLiteral("  Post Depreciation (%1)").arg(depreciationMonth()));
    return true;
}

// The sums take every asset, whatever its status or currency.
void showAssetTotals(RegisterDialog& d, const std::vector<Asset>& assets)
{
    // With no assets the sums stay at zero and the label is still written, so old figures do not
    // linger.
    double cost = 0, depreciation = 0, book = 0;
    for (const Asset& a : assets) {
        cost += a.purchase_cost;
        depreciation += a.accumulated_depreciation;
        // Taken asset by asset because the salvage floor applies to each one. With one asset at
        // cost 120000 and depreciation 20000, and another at 50000 fully depreciated with salvage
        // 5000, this adds up to 105000, though total cost less total depreciation is 100000.
        book += fixedAssetNetBookValue(a);
    }
    d.fields().label(AssetTotals::Label)->setText(
        QStringLiteral("Total Asset Cost: %1 %2   |   Accumulated Depreciation: %1 %3   |   Current Net Book Value: %1 %4")
            .arg(d.currency(), moneyText(cost), moneyText(depreciation), moneyText(book)));
}

} // namespace

double fixedAssetNetBookValue(const FixedAssetRecord& asset)
{
    // The inner max turns a negative salvage value into 0, so the result cannot fall below zero.
    // Cost 120000, depreciation 110000 and salvage 20000 leave a difference of 10000, under the
    // floor, so 20000 is returned; with depreciation at 30000 the result is 90000.
    return std::max(std::max(asset.salvage_value, 0.0), asset.purchase_cost - asset.accumulated_depreciation);
}

// No form bindings are given here, because typing happens in the sheet, which brings its own.
constexpr RecordRegister<Asset> kFixedAssetsRegister{
    .frame = {.title = "Fixed Assets & Automatic Depreciation Register", .minimum = {880, 560},
              .open = {1180, 640}, // wider where the screen allows, so names and amounts keep to one line
              .opening = RegisterFrame::Opening::Resize, .header = RegisterFrame::Header::TitleRow,
              .headerText = "Fixed Assets & Monthly Depreciation Register",
              .headerStyle = "font-size: 16px; font-weight: 800;", .titleWraps = true, .titleStretch = 1,
              .headerActions = kAssetHeader, .form = {.panel = RegisterForm::Panel::Plain, .fields = kAssetTotals},
              .rowHeight = 42, .writeKey = "accounting.coa", .family = &FamilyRegistry::fixedAssets},
    .columns = kAssetColumns, .actions = kAssetActions, .shared = &VaultCore::sharedFixedAssets,
    .prepare = prepareAssets, .filled = showAssetTotals};

} // namespace zuvenika
