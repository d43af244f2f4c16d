#include "pages/inventory/intake/ProductKitsDialog.h"
#include "core/MoneyText.h"
#include "store/items/InventoryItem.h"

#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "store/frame/FamilyRegistry.h"
#include "ui/registers/RegisterDialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

namespace zuvenika {

namespace {

constexpr double kKitSavingShown = 0.5; // a smaller saving is rounding, not worth a line

constexpr RegisterChoice kKitsOptional[] = {{"\u2014 Optional 2nd Component SKU \u2014", ""}};
constexpr RegisterAction kKitsSave{.text = "  Save Product Kit Bundle (KIT)", .glyph = 0xF468};
constexpr RegisterAction kKitsSell{.text = " Sell Kit && Deduct Stock"};

enum class KitField : int { Name, Price, First, Second, FirstQty, SecondQty, Save };
using KitKind = RegisterField::Kind;
constexpr RegisterField kKitFields[] = {
    {.kind = KitKind::Text,
     .text = "Kit / Hamper Title (e.g. Festive Family Hamper / Back-to-School Bundle)",
     .label = "Kit Name:",
     .row = 0,
     .column = 1},
    {.kind = KitKind::Money,
     .label = "Bundle Price:",
     .row = 0,
     .column = 3,
     .stretch = 1,
     .minimum = 1,
     .maximum = 99999999,
     .start = 3500},
    {.kind = KitKind::Choice, .label = "Component 1:", .row = 1, .column = 1},
    {.kind = KitKind::Choice, .label = "Component 2:", .row = 2, .column = 1, .choices = kKitsOptional},
    {.kind = KitKind::Whole, .label = "Qty / Kit:", .row = 1, .column = 3, .minimum = 1, .maximum = 10000, .start = 1},
    {.kind = KitKind::Whole, .label = "Qty / Kit:", .row = 2, .column = 3, .minimum = 1, .maximum = 10000, .start = 1},
    {.kind = KitKind::Action, .row = 0, .column = 3, .action = &kKitsSave},
};
constexpr int kKitStretch[] = {1, 1};

constexpr RegisterColumn kKitColumns[] = {
    {"Kit #"},
    {"Bundle / Hamper Name"},
    {"Included Component SKUs", RegisterColumn::Fit::Stretch},
    {"Bundle Price & Savings"},
    {"Quick POS Sale", RegisterColumn::Fit::Widgets},
};

constexpr RegisterFrame kKitFrame{
    .title = "Multi-Component Product Kits, Gift Hampers & POS Bundles (KIT)",
    .minimum = {940, 640},
    .open = {1180, 680},
    .opening = RegisterFrame::Opening::Resize,
    .margins = {.top = 22},
    .headerText = "Composite Product Kits, Gift Hampers & Combo Bundles \u2014 Auto-Deducts Component SKUs on Sale",
    .form = {.panel = RegisterForm::Panel::CardGrid,
             .fields = kKitFields,
             .gridHorizontal = 8,
             .cellSpacing = 8,
             .columnStretch = kKitStretch,
             .keepWhole = true},
    .columns = kKitColumns,
    .rowHeight = 46,
    .family = &FamilyRegistry::productKitBundles,
};

// A component from a combo's chosen entry: the name is the entry's text before its stock note.
ProductKitComponent kitComponent(const QComboBox* combo, const QSpinBox* qty)
{
    ProductKitComponent c;
    c.item_id = combo->currentData().toString();
    const QString text = combo->currentText();
    const qsizetype cut = text.indexOf(QStringLiteral(" ("));
    c.item_name = cut < 0 ? text : text.left(cut);
    c.unit = QStringLiteral("pcs");
    c.qty_per_kit = qty->value();
    return c;
}

} // namespace

ProductKitsDialog::ProductKitsDialog(RegisterDialog& dialog)
    : dialog(dialog)
{
}

void ProductKitsDialog::run(VaultDatabase& db, QWidget* page)
{
    if (!RegisterDialog::storeReady(&db))
        return;
    RegisterDialog dialog(kKitFrame, db, page);
    ProductKitsDialog kits(dialog);
    kits.takeForm();
    dialog.setRefill([&kits] { kits.refreshKitTable(); });
    dialog.run();
}

QString ProductKitsDialog::priceText(const ProductKitBundle& kit)
{
    const double saving = std::max(kit.standalone_sum_price - kit.bundle_price, 0.0);
    const QString savingText = saving > kKitSavingShown
        ? QStringLiteral("\n(Saves %1 %2)").arg(kit.currency, moneyText(saving, {.decimals = 0}))
        : QString();
    return QStringLiteral("%1 %2%3").arg(kit.currency, moneyText(kit.bundle_price), savingText);
}

void ProductKitsDialog::takeForm()
{
    const RegisterFormFields& form = dialog.fields();
    name = form.edit(KitField::Name);
    price = form.number(KitField::Price);
    first = form.list(KitField::First);
    second = form.list(KitField::Second);
    for (const InventoryItem& it : dialog.store().getInventoryItems(dialog.tenant(), true)) {
        const QString entry =
            it.name + QStringLiteral(" (") + QString::number(it.stock_qty, 'f', 0) + QStringLiteral(" avail)");
        first->addItem(entry, it.id);
        second->addItem(entry, it.id);
    }
    if (second->count() >= 3)
        second->setCurrentIndex(2);
    firstQty = form.whole(KitField::FirstQty);
    secondQty = form.whole(KitField::SecondQty);
    QObject::connect(form.button(KitField::Save), &QPushButton::clicked, &dialog, [this] { saveKitBundle(); });
}

void ProductKitsDialog::refreshKitTable()
{
    const SharedRecords<ProductKitBundle> kits = dialog.store().sharedProductKitBundles(dialog.tenant());
    dialog.setRecords(kits, [this](const ProductKitBundle& kit, RegisterRow& row) {
        row.setRecordNumber(kit.kit_code);
        row.setCell(1, kit.kit_name);
        QStringList parts;
        for (const ProductKitComponent& c : kit.components)
            parts << QStringLiteral("%1 \u00d7 %2").arg(c.item_name, QString::number(c.qty_per_kit, 'f', 0));
        row.setCell(2, parts.join(QStringLiteral("  +  ")));
        row.setCell(3, priceText(kit));
        row.setWidget(4, [this, kit] {
            return dialog.rowButton(
                kKitsSell, [this, kit] { sellKitFromRow(kit); }, 4);
        });
    });
}

void ProductKitsDialog::saveKitBundle()
{
    if (!dialog.mayWrite())
        return;
    const QString title = name->text().trimmed();
    if (title.isEmpty() || first->currentData().toString().isEmpty()) {
        dialog.warn(QStringLiteral("Missing Kit Details"), QStringLiteral("Enter kit name and select at least one component SKU."));
        return;
    }
    ProductKitBundle kit;
    kit.kit_name = title;
    kit.bundle_price = price->value();
    kit.currency = dialog.currency();
    kit.components.append(kitComponent(first, firstQty));
    if (!second->currentData().toString().isEmpty())
        kit.components.append(kitComponent(second, secondQty));
    if (!dialog.store().upsertProductKitBundle(dialog.tenant(), kit)) {
        dialog.notSaved(QString());
        return;
    }
    name->clear();
    dialog.refill();
    dialog.notify(QStringLiteral("Kit Bundle Saved \u2014 ") + kit.kit_code, kit.kit_name);
}

void ProductKitsDialog::sellKitFromRow(const ProductKitBundle& kit)
{
    if (!dialog.mayWrite())
        return;
    bool ok = false;
    const QString method = QInputDialog::getItem(
        &dialog, QStringLiteral("Quick Sell Kit Bundle"),
        QStringLiteral("Sell 1 \u00d7 %1 (%2 %3) via:").arg(kit.kit_name, kit.currency, moneyText(kit.bundle_price)),
        {QStringLiteral("Cash"), QStringLiteral("M-Pesa"), QStringLiteral("Card")}, 0, false, &ok);
    if (!ok)
        return;
    FinancialDocument receipt;
    QString error;
    if (!dialog.store().sellProductKitBundle(dialog.tenant(), kit.id, 1, method, QStringLiteral("Walk-in Client"),
                                             &receipt, &error)) {
        dialog.refused(QStringLiteral("Kit Sale Blocked"), error);
        return;
    }
    dialog.notify(QStringLiteral("Kit Sold \u2014 ") + receipt.doc_number,
                  kit.kit_name + QStringLiteral(" \u00b7 All component SKUs deducted"));
}

} // namespace zuvenika
