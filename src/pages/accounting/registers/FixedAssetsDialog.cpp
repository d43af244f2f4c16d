#include "pages/accounting/registers/FixedAssetsDialog.h"

#include "core/Clock.h"
#include "core/MoneyText.h"
#include "store/VaultDatabase.h"
#include "store/families/finance/FixedAssetRecord.h"
#include "store/frame/FamilyRegistry.h"
#include "store/ledger/JournalEntry.h"
#include "ui/UiKit.h"
#include "ui/registers/RegisterDialog.h"
#include "ui/registers/RegisterFormDialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

namespace zuvenika {

namespace {

constexpr RegisterAction kAssetHeader[] = {
    {.text = "  Post Depreciation", .glyph = 0xF0E7, .glyphSize = 13, .name = "AccentBtn"},
    {.text = "  Register Asset", .glyph = 0xF067, .glyphSize = 13},
};
constexpr RegisterAction kAssetRemove{.text = "Remove", .look = RegisterAction::Look::TableAction};

enum class AssetTotals : int { Label };
constexpr RegisterField kAssetTotals[] = {
    {.kind = RegisterField::Kind::Label, .name = "AssetTotals",
     .style = "font-size: 12.5px; font-weight: 700; color: #4F46E5;"},
};

using AssetFit = RegisterColumn::Fit;
constexpr RegisterColumn kAssetColumns[] = {
    {"Code"},           {"Asset & Category", AssetFit::Stretch}, {"Method"}, {"Cost"}, {"Accum. Depr."},
    {"Net Book Value"}, {"Action", AssetFit::Painted},
};

constexpr RegisterFrame kAssetFrame{
    .title = "Fixed Assets & Automatic Depreciation Register",
    .minimum = {880, 560},
    .open = {1180, 640}, // wider where the screen allows, so names and amounts keep to one line
    .opening = RegisterFrame::Opening::Resize,
    .header = RegisterFrame::Header::TitleRow,
    .headerText = "Fixed Assets & Monthly Depreciation Register",
    .headerStyle = "font-size: 16px; font-weight: 800;",
    .titleWraps = true,
    .titleStretch = 1,
    .headerActions = kAssetHeader,
    .form = {.panel = RegisterForm::Panel::Plain, .fields = kAssetTotals},
    .columns = kAssetColumns,
    .rowHeight = 42,
    .writeKey = "accounting.coa",
    .family = &FamilyRegistry::fixedAssets,
};

enum class AssetField : int { Name, Class, Serial, Cost, Salvage, Method, Life, Rate };
constexpr RegisterChoice kAssetClasses[] = {
    {"Equipment & Machinery"}, {"Vehicles & Motorcycles"}, {"IT & POS Hardware"}, {"Furniture & Fittings"}};
constexpr RegisterChoice kAssetMethods[] = {{"Straight-Line (Equal Monthly)", "straight_line"},
                                            {"Reducing Balance (% per Year)", "reducing_balance"}};
using AssetKind = RegisterField::Kind;
constexpr RegisterField kAssetFields[] = {
    {.kind = AssetKind::Text, .text = "e.g. Isuzu NQR Van / Commercial Bakery Oven",
     .label = "Asset Name *:", .name = "AssetName", .minimumWidth = 380},
    {.kind = AssetKind::Choice, .label = "Asset Class:", .name = "AssetClass", .choices = kAssetClasses},
    {.kind = AssetKind::Text, .text = "Optional Serial / Chassis / Tag #", .label = "Serial / Reg #:",
     .name = "AssetSerial"},
    {.kind = AssetKind::Money, .label = "Purchase Cost *:", .name = "AssetCost", .minimum = 100,
     .maximum = 999999999, .start = 120000, .groupDigits = true},
    {.kind = AssetKind::Money, .label = "Residual / Salvage:", .name = "AssetSalvage", .maximum = 999999999,
     .groupDigits = true},
    {.kind = AssetKind::Choice, .label = "Depr. Method:", .name = "AssetMethod", .choices = kAssetMethods},
    {.kind = AssetKind::Whole, .label = "Useful Life:", .name = "AssetLife", .minimum = 3, .maximum = 600,
     .start = 60, .suffix = " months"},
    {.kind = AssetKind::Number, .label = "Annual Rate (RB):", .name = "AssetRate", .minimum = 1, .maximum = 100,
     .start = 25, .decimals = 1, .suffix = " % / yr"},
};
constexpr RegisterSheet kAssetSheet{
    .title = "Register Fixed Asset",
    .minWidth = 460,
    .left = 22,
    .top = 18,
    .right = 22,
    .bottom = 18,
    .form = {.panel = RegisterForm::Panel::FormRows, .fields = kAssetFields, .spacing = 10},
    .buttons = RegisterSheet::Buttons::Primary,
    .okText = "Save",
};

} // namespace

FixedAssetsDialog::FixedAssetsDialog(RegisterDialog& dialog, std::function<void()> posted)
    : dialog(dialog)
    , posted(std::move(posted))
    , month(Clock::today().toString(QStringLiteral("yyyy-MM")))
{
}

double FixedAssetsDialog::netBookValue(const FixedAssetRecord& asset)
{
    return std::max(std::max(asset.salvage_value, 0.0), asset.purchase_cost - asset.accumulated_depreciation);
}

QString FixedAssetsDialog::methodText(const FixedAssetRecord& asset)
{
    if (asset.method == QLatin1String("reducing_balance"))
        return QStringLiteral("Reducing %1%/yr").arg(asset.annual_rate_percent, 0, 'f', 1);
    return QStringLiteral("Straight-Line (%1m)").arg(asset.useful_life_months);
}

void FixedAssetsDialog::run(VaultDatabase& db, QWidget* page, const std::function<void()>& posted)
{
    if (!RegisterDialog::mayOpen(&db, kAssetFrame, page))
        return;
    RegisterDialog dialog(kAssetFrame, db, page);
    FixedAssetsDialog reg(dialog, posted);
    reg.totals = dialog.fields().label(AssetTotals::Label);
    reg.totals->setWordWrap(true); // at the narrowest, the three sums over two lines
    dialog.headerButton(0)->setText(QStringLiteral("  Post Depreciation (%1)").arg(reg.month));
    QObject::connect(dialog.headerButton(0), &QPushButton::clicked, &dialog, [&reg] { reg.postDepreciation(); });
    QObject::connect(dialog.headerButton(1), &QPushButton::clicked, &dialog, [&reg] { reg.registerAsset(); });
    dialog.setRefill([&reg] { reg.fill(); });
    dialog.run();
}

void FixedAssetsDialog::fill()
{
    const SharedRecords<FixedAssetRecord> assets = dialog.store().sharedFixedAssets(dialog.tenant());
    // The sums take every asset, whatever its status or currency.
    double cost = 0;
    double depreciation = 0;
    double book = 0;
    for (const FixedAssetRecord& a : *assets) {
        cost += a.purchase_cost;
        depreciation += a.accumulated_depreciation;
        book += netBookValue(a);
    }
    totals->setText(QStringLiteral("Total Asset Cost: %1 %2   |   Accumulated Depreciation: %1 %3   |   "
                                   "Current Net Book Value: %1 %4")
                        .arg(dialog.currency(), moneyText(cost), moneyText(depreciation), moneyText(book)));
    dialog.setRecords(assets, [this](const FixedAssetRecord& a, RegisterRow& row) {
        row.setRecordNumber(a.asset_code);
        row.setCell(1, a.name + QStringLiteral(" (") + a.category + u')');
        row.setCell(2, methodText(a));
        row.setCell(3, a.currency + u' ' + moneyText(a.purchase_cost));
        row.setCell(4, a.currency + u' ' + moneyText(a.accumulated_depreciation));
        row.setCell(5, a.currency + u' ' + moneyText(netBookValue(a)));
        row.addAction(6, kAssetRemove, [this, id = a.id, code = a.asset_code, name = a.name] { remove(id, code, name); });
    });
}

void FixedAssetsDialog::registerAsset()
{
    if (!dialog.mayWrite())
        return;
    RegisterFormDialog form(kAssetSheet, &dialog, dialog.currency());
    // Checked and stored before the form closes: a blank name or a refusal keeps what was typed.
    form.setCheck([this, &form] { return saveFrom(form.fields(), &form); });
    form.exec();
}

bool FixedAssetsDialog::saveFrom(const RegisterFormFields& form, QWidget* over)
{
    const QString name = form.edit(AssetField::Name)->text().trimmed();
    if (name.isEmpty()) {
        UiKit::showToast(over, QStringLiteral("Missing Details"), QStringLiteral("Enter the asset name."), true);
        return false;
    }
    if (!dialog.mayWrite())
        return false;
    FixedAssetRecord asset;
    asset.name = name;
    asset.category = form.list(AssetField::Class)->currentText();
    asset.serial_number = form.edit(AssetField::Serial)->text().trimmed();
    asset.purchase_date = Clock::today().toString(Qt::ISODate);
    asset.purchase_cost = form.number(AssetField::Cost)->value();
    asset.salvage_value = form.number(AssetField::Salvage)->value();
    asset.method = form.list(AssetField::Method)->currentData().toString();
    asset.useful_life_months = form.whole(AssetField::Life)->value();
    asset.annual_rate_percent = form.number(AssetField::Rate)->value();
    asset.currency = dialog.currency();
    if (!dialog.store().upsertFixedAsset(dialog.tenant(), asset)) {
        RegisterDialog::showNotSaved(over, QString());
        return false;
    }
    dialog.refill();
    dialog.notify(QStringLiteral("Asset Registered \u2014 ") + asset.asset_code, asset.name);
    return true;
}

void FixedAssetsDialog::postDepreciation()
{
    if (!dialog.mayWrite())
        return;
    double total = 0;
    JournalEntry entry;
    QString error;
    const int charged = dialog.store().postMonthlyAssetDepreciation(dialog.tenant(), month, &total, &entry, &error);
    dialog.refill();
    if (posted)
        posted();
    if (charged < 0) {
        // A run that failed says so, with why: it is never "up to date".
        UiKit::showToast(dialog.page(), QStringLiteral("Depreciation Not Posted"), error, true);
        return;
    }
    if (charged == 0) {
        dialog.notify(QStringLiteral("Already Up to Date"),
                      QStringLiteral("All active fixed assets have already been depreciated for %1.").arg(month));
        return;
    }
    UiKit::showToast(dialog.page(), QStringLiteral("Monthly Depreciation Posted \u2014 ") + entry.entry_number,
                     QStringLiteral("%1 asset(s) depreciated (%2 %3) to General Ledger.")
                         .arg(QString::number(charged), dialog.currency(), moneyText(total)));
}

void FixedAssetsDialog::remove(const QString& id, const QString& code, const QString& name)
{
    if (!dialog.mayWrite()
        || !dialog.confirm(QStringLiteral("Remove Asset?"), QStringLiteral("Remove %1 \u2014 %2?").arg(code, name)))
        return;
    // Journals already posted for it stay as they are.
    if (!dialog.store().deleteFixedAsset(dialog.tenant(), id))
        dialog.notSaved(QString());
    dialog.refill();
}

} // namespace zuvenika
