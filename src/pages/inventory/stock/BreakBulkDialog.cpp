/*
 * Lets the user open bulk packs of one stock item into retail units of another. The constructor
 * builds two pickers over the same item list, two quantity boxes and a preview line that follows
 * both boxes. The convert button leads to convert(), which checks the rights, the choice of items
 * and the current stock before it calls the store. The dialog is accepted only after the store has
 * done the conversion, and by then the store's account of it is in message, where summary() reads
 * it.
 */
#include "pages/inventory/stock/BreakBulkDialog.h"

#include "core/PermissionMatrix.h"
#include "pages/inventory/InventoryRegisterTitles.h"
#include "store/VaultDatabase.h"
#include "ui/QuantityText.h"
#include "ui/UiKit.h"
#include "ui/registers/RegisterDialog.h"
#include "ui/theme/IconFont.h"
#include "ui/widgets/TypedNumberBox.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

// The lower limit of 0.01 keeps both quantities above zero, so a conversion that takes or yields
// nothing can't be entered. The range is set before the value because a spin box clamps a value to
// the range it has at that moment.
QDoubleSpinBox* bulkQuantityBox(double start, QWidget* parent)
{
    auto* box = new TypedNumberBox(parent);
    box->setRange(0.01, 100000);
    box->setDecimals(2);
    box->setValue(start);
    return box;
}

} // namespace

BreakBulkDialog::BreakBulkDialog(VaultDatabase& db, const QList<InventoryItem>& items, QWidget* page)
    : QDialog(page)
    , db(db)
{
    // Read once here, so the stock check and the conversion in convert() work on the same tenant.
    tenant = db.currentTenantId();
    setWindowTitle(QString::fromUtf8(inventory_row_titles::openBreakBulkDialog));
    setMinimumWidth(520);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 22, 24, 20);
    layout->setSpacing(14);
    // Never narrower than its rows once the style has set their fonts.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    auto* title = new QLabel(QStringLiteral("Open Bulk Cartons / Sacks into Retail Selling Units"), this);
    title->setObjectName(QStringLiteral("CardTitle"));
    layout->addWidget(title);
    auto* subtitle = new QLabel(QStringLiteral("Deducts whole cartons/sacks/drums from bulk stock and adds the exact "
                                               "yielded retail units (updating weighted-average unit cost "
                                               "automatically)."),
                                this);
    subtitle->setObjectName(QStringLiteral("Subtitle"));
    subtitle->setWordWrap(true);
    layout->addWidget(subtitle);

    auto* form = new QFormLayout;
    form->setSpacing(12);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // The pickers start on the first and the second item, so with two or more items the opening
    // choice already passes the check for different items.
    source = itemPicker(items, 0);
    bulk = bulkQuantityBox(1.0, this);
    target = itemPicker(items, 1);
    perBulk = bulkQuantityBox(12.0, this);
    perBulk->setToolTip(QStringLiteral("How many retail units come out of 1 bulk unit (e.g. 50 for a 50kg sack -> "
                                       "1kg packs, or 24 for a 24-pack crate)"));
    form->addRow(QStringLiteral("Source Bulk Product:"), source);
    form->addRow(QStringLiteral("Bulk Quantity to Open:"), bulk);
    form->addRow(QStringLiteral("Target Retail Product:"), target);
    form->addRow(QStringLiteral("Retail Units per 1 Bulk Unit:"), perBulk);
    layout->addLayout(form);

    preview = new QLabel(this);
    preview->setWordWrap(true);
    preview->setStyleSheet(QStringLiteral("font-weight: 700; color: #059669; padding: 8px;"));
    layout->addWidget(preview);
    // The boxes got their starting values before they were connected, so the first text needs the
    // direct call to follow() below. With 1 and 12 it reads -1.00 and +12.00.
    const auto follow = [this] { preview->setText(previewText(bulk->value(), perBulk->value())); };
    connect(bulk, &QDoubleSpinBox::valueChanged, this, follow);
    connect(perBulk, &QDoubleSpinBox::valueChanged, this, follow);
    follow();

    layout->addStretch(1); // a taller window keeps the form together at the top
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* go = new QPushButton(QStringLiteral("  Convert Stock Now"), this);
    go->setObjectName(QStringLiteral("PrimaryBtn"));
    go->setIcon(IconFont::icon(0xF021, Qt::white, 13));
    go->setDefault(true);
    connect(go, &QPushButton::clicked, this, &BreakBulkDialog::convert);
    buttons->addWidget(cancel);
    buttons->addWidget(go);
    layout->addLayout(buttons);
}

// Display only: the store gets the two box values, not this product. 1.5 bulk units at 24 each
// read as -1.50 and +36.00.
QString BreakBulkDialog::previewText(double bulkQuantity, double unitsPerBulk)
{
    return QStringLiteral("Conversion Preview:  -%1 bulk unit(s)  \u2192  +%2 retail unit(s)")
        .arg(QString::number(bulkQuantity, 'f', 2), QString::number(bulkQuantity * unitsPerBulk, 'f', 2));
}

// The item's id travels as the entry's data and convert() reads that, so two items with the same
// name and stock text stay distinct.
QComboBox* BreakBulkDialog::itemPicker(const QList<InventoryItem>& items, int start)
{
    auto* picker = new QComboBox(this);
    // Wide enough for the longest entry, so no stock figure is cut off.
    picker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (const InventoryItem& item : items)
        picker->addItem(QStringLiteral("%1  (%2 %3 in stock)").arg(item.name, QuantityText::general(item.stock_qty), item.unit),
                        item.id);
    picker->setCurrentIndex(start);
    return picker;
}

// Each refusal returns without accept(), which leaves the dialog open with its entries.
void BreakBulkDialog::convert()
{
    if (!UiKit::writeAllowed(db.activePermissions(), QStringLiteral("inventory.stock_adjust"), this))
        return;
    const QString sourceId = source->currentData().toString();
    const QString targetId = target->currentData().toString();
    // Both pickers offer the full list, so the same item can be picked twice; the ids are
    // compared, not the names.
    if (sourceId == targetId) {
        UiKit::showToast(this, QStringLiteral("Choose Different Items"),
                         QStringLiteral("Source bulk product and target retail product must be different."), true);
        return;
    }
    // The stock as it is now, not as the list showed it at opening.
    InventoryItem bulkItem;
    // Only an item that is found and has its stock tracked can be refused here; in other cases the
    // decision is left to the store. The small margin absorbs floating-point residue: a stock of
    // 2.9999999 still opens 3, while 2.99 is refused.
    if (db.findInventoryItem(tenant, sourceId, &bulkItem) && bulkItem.track_inventory
        && bulkItem.stock_qty + 0.000001 < bulk->value()) {
        UiKit::showToast(this, QStringLiteral("Insufficient Bulk Stock"),
                         QStringLiteral("Cannot break more bulk units than currently in stock."), true);
        return;
    }
    QString error;
    // The store writes its account into the member message, so it has to run before accept() lets
    // the caller read summary().
    if (!db.breakBulkInventoryUnit(tenant, sourceId, targetId, bulk->value(), perBulk->value(), &message, &error)) {
        RegisterDialog::showNotSaved(this, error);
        return;
    }
    accept();
}

} // namespace zuvenika
