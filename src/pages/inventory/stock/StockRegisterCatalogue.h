#pragma once

#include "store/items/InventoryItem.h"

#include <QList>
#include <QString>

#include <functional>

class QComboBox;
class QWidget;

namespace zuvenika {

class RegisterDialog;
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

    // A list box of the items, each shown by `text` with its id as data. It is sized for a fair
    // length (`characters`) rather than its longest entry, and its list opens wide enough for
    // every entry.
    static QComboBox* picker(const QList<InventoryItem>& items, const std::function<QString(const InventoryItem&)>& text,
                             QWidget* parent, int characters = 28);
    // Fills a form's list of records (such a box) with the items likewise.
    static void fill(QComboBox* list, const QList<InventoryItem>& items,
                     const std::function<QString(const InventoryItem&)>& text);
    // A register's form list (field `at`) filled likewise as it opens, each entry shown by `text`;
    // with fewer than `minimum` items, false and the warning toast on the page instead.
    static bool fill(RegisterDialog& dialog, int at, int minimum, const char* title, const char* detail,
                     QString (*text)(const RegisterDialog&, const InventoryItem&));
    template <typename E>
    static bool fill(RegisterDialog& dialog, E field, int minimum, const char* title, const char* detail,
                     QString (*text)(const RegisterDialog&, const InventoryItem&))
    {
        return fill(dialog, int(field), minimum, title, detail, text);
    }
};

} // namespace zuvenika
