#include "pages/inventory/intake/ProductKitsDialog.h"
#include "store/items/InventoryItem.h"

#include "pages/inventory/intake/IntakeRows.h"
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "ui/registers/RegisterDialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>

#include <algorithm>

namespace zuvenika {

namespace {

constexpr double kKitSavingShown = 0.5; // a smaller saving is rounding, not worth a line

RegisterFrame kitsFrame()
{
    RegisterFrame f;
    f.title = QStringLiteral("Multi-Component Product Kits, Gift Hampers & POS Bundles (KIT)");
    f.minWidth = 940;
    f.minHeight = 640;
    f.top = 22;
    f.rowHeight = 46;
    f.headerText = QStringLiteral(
        "Composite Product Kits, Gift Hampers & Combo Bundles \u2014 Auto-Deducts Component SKUs on Sale");
    f.columns = {QStringLiteral("Kit #"), QStringLiteral("Bundle / Hamper Name"),
                 QStringLiteral("Included Component SKUs"), QStringLiteral("Bundle Price & Savings"),
                 QStringLiteral("Quick POS Sale")};
    f.stretchColumn = 2;
    return f;
}

QSpinBox* kitQuantity(QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setRange(1, 10000);
    box->setValue(1);
    return box;
}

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
    RegisterDialog dialog(kitsFrame(), db, page);
    ProductKitsDialog kits(dialog);
    kits.buildForm();
    // A column of row buttons, widened to them as rows are filled.
    dialog.table()->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Interactive);
    IntakeRows::run(dialog, [&kits] { kits.refreshKitTable(); });
}

QString ProductKitsDialog::priceText(const ProductKitBundle& kit)
{
    const double saving = std::max(kit.standalone_sum_price - kit.bundle_price, 0.0);
    const QString savingText = saving > kKitSavingShown
        ? QStringLiteral("\n(Saves %1 %2)").arg(kit.currency, QLocale(QLocale::English).toString(saving, 'f', 0))
        : QString();
    return QStringLiteral("%1 %2%3").arg(kit.currency, RegisterDialog::amount(kit.bundle_price), savingText);
}

void ProductKitsDialog::buildForm()
{
    QFrame* card = dialog.addFormPanel(RegisterDialog::Panel::CardGrid);
    auto* grid = static_cast<QGridLayout*>(card->layout());
    grid->setHorizontalSpacing(8);
    name = new QLineEdit(card);
    name->setPlaceholderText(QStringLiteral("Kit / Hamper Title (e.g. Festive Family Hamper / Back-to-School Bundle)"));
    price = new QDoubleSpinBox(card);
    price->setRange(1, 99999999);
    price->setDecimals(2);
    price->setPrefix(dialog.currency() + u' ');
    price->setValue(3500);
    first = new QComboBox(card);
    second = new QComboBox(card);
    second->addItem(QStringLiteral("\u2014 Optional 2nd Component SKU \u2014"), QString());
    for (const InventoryItem& it : dialog.store().getInventoryItems(dialog.tenant(), true)) {
        const QString entry = it.name + QStringLiteral(" (") + IntakeRows::plain(it.stock_qty, 0) + QStringLiteral(" avail)");
        first->addItem(entry, it.id);
        second->addItem(entry, it.id);
    }
    if (second->count() >= 3)
        second->setCurrentIndex(2);
    firstQty = kitQuantity(card);
    secondQty = kitQuantity(card);
    QPushButton* save = dialog.makeActionButton(QStringLiteral("  Save Product Kit Bundle (KIT)"), 0xF468, card);
    QObject::connect(save, &QPushButton::clicked, &dialog, [this] { saveKitBundle(); });

    auto* priceRow = new QHBoxLayout;
    priceRow->setSpacing(8);
    priceRow->addWidget(price, 1);
    priceRow->addWidget(save);
    grid->addWidget(new QLabel(QStringLiteral("Kit Name:"), card), 0, 0);
    grid->addWidget(name, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Bundle Price:"), card), 0, 2);
    grid->addLayout(priceRow, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Component 1:"), card), 1, 0);
    grid->addWidget(first, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Qty / Kit:"), card), 1, 2);
    grid->addWidget(firstQty, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Component 2:"), card), 2, 0);
    grid->addWidget(second, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Qty / Kit:"), card), 2, 2);
    grid->addWidget(secondQty, 2, 3);
    grid->setColumnStretch(1, 1);
    IntakeRows::keepControlsWhole(card);
    locked = IntakeRows::lockIfUnreadable(dialog, QStringLiteral("product_kit_bundles_"), save);
}

void ProductKitsDialog::refreshKitTable()
{
    const SharedRecords<ProductKitBundle> kits = dialog.store().sharedProductKitBundles(dialog.tenant());
    dialog.setRecords(kits, [this](const ProductKitBundle& kit, RegisterRow& row) {
        row.setRecordNumber(kit.kit_code);
        row.setCell(1, kit.kit_name);
        QStringList parts;
        for (const ProductKitComponent& c : kit.components)
            parts << QStringLiteral("%1 \u00d7 %2").arg(c.item_name, IntakeRows::plain(c.qty_per_kit, 0));
        row.setCell(2, parts.join(QStringLiteral("  +  ")));
        row.setCell(3, priceText(kit));
        row.setWidget(4, [this, kit] {
            return IntakeRows::rowButton(dialog, QStringLiteral(" Sell Kit && Deduct Stock"), !dialog.viewOnly() && !locked,
                                         [this, kit] { sellKitFromRow(kit); });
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
        QStringLiteral("Sell 1 \u00d7 %1 (%2 %3) via:").arg(kit.kit_name, kit.currency, RegisterDialog::amount(kit.bundle_price)),
        {QStringLiteral("Cash"), QStringLiteral("M-Pesa"), QStringLiteral("Card")}, 0, false, &ok);
    if (!ok)
        return;
    FinancialDocument receipt;
    QString error;
    if (!dialog.store().sellProductKitBundle(dialog.tenant(), kit.id, 1, method, QStringLiteral("Walk-in Client"),
                                             &receipt, &error)) {
        IntakeRows::blocked(dialog, QStringLiteral("Kit Sale Blocked"), error);
        return;
    }
    dialog.notify(QStringLiteral("Kit Sold \u2014 ") + receipt.doc_number,
                  kit.kit_name + QStringLiteral(" \u00b7 All component SKUs deducted"));
}

} // namespace zuvenika
