#pragma once

#include "store/items/InventoryItem.h"

#include <QList>
#include <QString>

class QWidget;

namespace zuvenika {

class VaultDatabase;

// The catalogue a stock register works on: every item of the tenant, inactive ones too, in the
// store's order, read as the register opens.
class StockRegisterCatalogue
{
public:
    // False without an open store, or with fewer than `minimum` items: then the warning toast on
    // the page instead of the register.
    static bool read(VaultDatabase& db, QWidget* page, int minimum, const QString& title, const QString& detail,
                     QList<InventoryItem>* items);
};

} // namespace zuvenika
