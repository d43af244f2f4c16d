#include "pages/inventory/stock/StockRegisterCatalogue.h"

#include "store/VaultDatabase.h"
#include "ui/UiKit.h"
#include "ui/registers/RegisterDialog.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace zuvenika {

bool StockRegisterCatalogue::read(VaultDatabase& db, QWidget* page, int minimum, const QString& title,
                                  const QString& detail, QList<InventoryItem>* items)
{
    if (!RegisterDialog::storeReady(&db))
        return false;
    *items = db.getInventoryItems(db.currentTenantId(), false);
    if (items->size() >= minimum)
        return true;
    UiKit::showToast(page, title, detail, true);
    return false;
}

QComboBox* StockRegisterCatalogue::picker(const QList<InventoryItem>& items,
                                          const std::function<QString(const InventoryItem&)>& text, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    for (const InventoryItem& it : items)
        combo->addItem(text(it), it.id);
    // A long catalogue name would otherwise claim the whole row.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(28);
    combo->view()->setMinimumWidth(combo->view()->sizeHintForColumn(0) + 32);
    return combo;
}

} // namespace zuvenika
