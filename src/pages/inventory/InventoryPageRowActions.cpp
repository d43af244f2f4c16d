// The row actions that change stock or the catalogue: restock (an item or one of its variants,
// through the audited stock adjustment) and removal. Each acts on the stored record, read again
// by id, never on the row's copy.
#include "pages/inventory/InventoryPage.h"
#include "store/items/InventoryItem.h"

#include "core/AccessLevel.h"
#include "core/PermissionMatrix.h"
#include "pages/inventory/ProductTableModel.h"
#include "store/VaultCore.h"
#include "ui/QuantityText.h"
#include "ui/UiKit.h"
#include "ui/forms/StockSheetKeys.h"

#include <QInputDialog>
#include <QTableView>
#include <QMessageBox>

namespace zuvenika {

namespace {

// Changes stock or removes a product, starting from a row and ending in one store call. Both
// actions check the rights again, then read the record through rereadForAction(), which refreshes
// the page and stops the action if the record is gone or inactive. Quantities come from
// askQuantity() as a signed difference, never as a new total. A failed store call ends in
// showNotSaved(), a successful one in a toast.
constexpr double kAdjustLimit = 999999;

// The quantity to add (negative to deduct) to what is held; false when cancelled, 0, or far beyond
// what is held and not confirmed.
bool askQuantity(QWidget* parent, const QString& title, const QString& label, double* value, double held,
                 const QString& unit, const QString& name)
{
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("AdjustStockInput"));
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setInputMode(QInputDialog::DoubleInput);
    // Symmetric, because a negative entry deducts. The limit bounds one adjustment, not the stock
    // that results.
    dialog.setDoubleRange(-kAdjustLimit, kAdjustLimit);
    dialog.setDoubleDecimals(2);
    dialog.setDoubleStep(1);
    dialog.setDoubleValue(0);
    // The order matters: a cancelled or zero entry returns before takesQuantity() can put a
    // question to the user. The caller's value is written only when all three tests pass.
    if (dialog.exec() != QDialog::Accepted || dialog.doubleValue() == 0
        || !StockSheetKeys::takesQuantity(parent, dialog.doubleValue(), held, unit, name, 0))
        return false;
    *value = dialog.doubleValue();
    return true;
}

} // namespace

// Fills stored with the current record and returns true, or tells the user, refreshes and returns
// false. The refresh replaces the page's items, so rowItem must be a copy and not a reference into
// that list; onRowButton() and restockSelected() both make one first.
bool InventoryPage::rereadForAction(const InventoryItem& rowItem, InventoryItem* stored)
{
    if (core->findInventoryItem(tenant, rowItem.id, stored) && stored->is_active)
        return true;
    UiKit::showToast(this, QStringLiteral("Record changed"),
                     QStringLiteral("This record changed since the list was shown; the list has been refreshed."), true);
    refresh();
    return false;
}

void InventoryPage::showNotSaved(const QString& error)
{
    // An empty error gets a general text, which removeItem() relies on because its store call
    // gives no message.
    UiKit::showToast(this, QStringLiteral("Not saved"),
                     error.isEmpty() ? QStringLiteral("The change could not be stored.") : error, true);
}

void InventoryPage::restockItem(const InventoryItem& rowItem)
{
    if (!db || !core->isOpen()
        || core->activePermissions().effectiveLevel(QStringLiteral("inventory.stock_adjust"))
            != AccessLevel::FullAccess)
        return;
    InventoryItem item;
    if (!rereadForAction(rowItem, &item))
        return;
    QString error;
    if (item.variants.isEmpty()) {
        // A product tracked by serial is not adjusted by a typed number; its units are handled in
        // the serial dialog.
        if (item.track_serials) {
            openSerialWarrantyDialog(&item);
            return;
        }
        double delta = 0;
        if (!askQuantity(this, QStringLiteral("Adjust Stock"),
                         QStringLiteral("Enter quantity to add (or negative to deduct) for %1 (current: %2):")
                             .arg(item.name, QuantityText::general(item.stock_qty)),
                         &delta, item.stock_qty, item.unit, item.name))
            return;
        // The difference goes to the store, not the sum: with 12 held and -5 entered, -5 is
        // passed, so stock that moved while the dialog was open is not overwritten by an old
        // total. The empty variant id means the item itself.
        if (!core->adjustStock(tenant, item.id, delta, QString(), &error)) {
            showNotSaved(error);
            return;
        }
        UiKit::showToast(this, QStringLiteral("Stock updated"), item.name);
        return;
    }

    QStringList entries;
    // One entry per variant in the same order, so a position in entries is also a position in
    // item.variants.
    for (const ProductVariant& v : std::as_const(item.variants))
        entries << QStringLiteral("%1  (Current: %2 %3)").arg(v.name, QuantityText::general(v.stock_qty), item.unit);
    QInputDialog picker(this);
    picker.setObjectName(QStringLiteral("RestockVariantPicker"));
    picker.setWindowTitle(QStringLiteral("Select Variation to Restock"));
    picker.setLabelText(QStringLiteral("Choose variation of ") + item.name + u':');
    picker.setComboBoxItems(entries);
    picker.setComboBoxEditable(false);
    picker.setTextValue(entries.value(0));
    if (picker.exec() != QDialog::Accepted)
        return;
    // Turns the chosen text back into that position; -1 means the text matches no entry.
    const qsizetype at = entries.indexOf(picker.textValue());
    if (at < 0)
        return;
    const ProductVariant variant = item.variants.at(at);
    double delta = 0;
    // The variant's own stock is what the entry is checked against, with the unit taken from the
    // product.
    if (!askQuantity(this, QStringLiteral("Adjust Variation Stock"),
                     QStringLiteral("Enter quantity to add (or negative to deduct) for %1 \u2014 %2 (current: %3):")
                         .arg(item.name, variant.name, QuantityText::general(variant.stock_qty)),
                     &delta, variant.stock_qty, item.unit, item.name + QStringLiteral(" (") + variant.name + u')'))
        return;
    if (!core->adjustStock(tenant, item.id, delta, variant.id, &error)) {
        showNotSaved(error);
        return;
    }
    UiKit::showToast(this, QStringLiteral("Variation stock updated"), item.name + QStringLiteral(" (") + variant.name + u')');
}

void InventoryPage::restockSelected()
{
    ensureBuilt();
    const QModelIndex current = table->currentIndex();
    // The current row wins. With none, a list narrowed to a single row, as after a scan into the
    // search box, counts as the choice; with several rows the result is -1 and the user is asked
    // to pick.
    const int row = current.isValid() ? current.row() : (model->rowCount() == 1 ? 0 : -1);
    const InventoryItem* shown = row >= 0 ? model->itemAt(row) : nullptr;
    if (!shown) {
        UiKit::showToast(this, QStringLiteral("Select a product"),
                         QStringLiteral("Choose the product's row, or scan it, to restock it."), true);
        return;
    }
    const InventoryItem item = *shown; // the list may be rebuilt while the dialog is open
    restockItem(item);
}

void InventoryPage::removeItem(const InventoryItem& rowItem)
{
    if (!db || !core->isOpen()
        || core->activePermissions().effectiveLevel(QStringLiteral("inventory.catalog")) != AccessLevel::FullAccess)
        return;
    QMessageBox ask(QMessageBox::Question, QStringLiteral("Remove Product"),
                    QStringLiteral("Remove ") + rowItem.name + QStringLiteral(" from active products?"),
                    QMessageBox::Yes | QMessageBox::No, this);
    ask.setObjectName(QStringLiteral("RemoveProductQuestion"));
    // Anything but Yes, including closing the box, leaves the product alone.
    if (ask.exec() != QMessageBox::Yes)
        return;
    // Read after the answer, so a change made while the question was open is still noticed.
    InventoryItem item;
    if (!rereadForAction(rowItem, &item))
        return;
    if (!core->deleteInventoryItem(tenant, item.id)) {
        showNotSaved(QString());
        return;
    }
    UiKit::showToast(this, QStringLiteral("Product removed"), item.name);
}

} // namespace zuvenika
