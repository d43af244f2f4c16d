/*
 * Reads a tenant's items for the stock registers and puts them into list boxes, each entry
 * carrying the item's id. A register either reads the list itself and builds a box from it, or has
 * one of its form's lists filled in a single call; both ways stop with a warning toast when there
 * are too few items.
 */
#include "pages/inventory/stock/StockRegisterCatalogue.h"

#include "store/VaultDatabase.h"
#include "ui/UiKit.h"
#include "ui/forms/WideListComboBox.h"
#include "ui/registers/RegisterDialog.h"

namespace zuvenika {

bool StockRegisterCatalogue::read(VaultDatabase& db, QWidget* page, int minimum, const QString& title,
                                  const QString& detail, QList<InventoryItem>* items)
{
    if (!RegisterDialog::storeReady(&db))
        return false;
    *items = db.getInventoryItems(db.currentTenantId(), false);
    // The caller's list has been overwritten by now, even when the answer is false.
    if (items->size() >= minimum)
        return true;
    UiKit::showToast(page, title, detail, true);
    return false;
}

QComboBox* StockRegisterCatalogue::picker(const QList<InventoryItem>& items,
                                          const std::function<QString(const InventoryItem&)>& text, QWidget* parent,
                                          int characters)
{
    // A long catalogue name would otherwise claim the whole row.
    auto* combo = new WideListComboBox(characters, 32, parent);
    fill(combo, items, text);
    return combo;
}

void StockRegisterCatalogue::fill(QComboBox* list, const QList<InventoryItem>& items,
                                  const std::function<QString(const InventoryItem&)>& text)
{
    // Entries are appended without clearing the box, so filling the same one twice would list each
    // item twice.
    for (const InventoryItem& it : items)
        list->addItem(text(it), it.id);
}

} // namespace zuvenika

namespace zuvenika {

bool StockRegisterCatalogue::fill(RegisterDialog& dialog, int at, int minimum, const char* title, const char* detail,
                                  QString (*text)(const RegisterDialog&, const InventoryItem&))
{
    const QList<InventoryItem> items = dialog.store().getInventoryItems(dialog.tenant(), false);
    // Checked before the box is touched: on false it is left as it was.
    if (items.size() < minimum) {
        UiKit::showToast(dialog.page(), QString::fromUtf8(title), QString::fromUtf8(detail), true);
        return false;
    }
    fill(dialog.fields().list(at), items, [&](const InventoryItem& it) { return text(dialog, it); });
    return true;
}

} // namespace zuvenika
