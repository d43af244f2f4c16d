#pragma once

#include "store/items/InventoryItem.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace zuvenika {

// The products of one table as the catalogue holds them. Rows are added as the item reader reads
// them, each with what ties it to others; items() then gives each product once: a parent with the
// variation rows that follow it as its variants, group rows and repeated SKUs left out (and said),
// and a SKU for every item that has none written.
class ImportCatalogue
{
public:
    struct Row
    {
        InventoryItem item;
        QString place;       // where a warning names the row ("products.csv, row 4")
        QString handle;      // rows of one handle are one product
        QString type;        // "simple", "variable", "variation", "grouped" or empty, lower case
        QString ownId;       // the file's id of the row, which a variation's parent may name
        QString parent;      // a variation's parent: its SKU, id or "id:<id>"
        QStringList options; // the option values of the row, in column order
        bool skuWritten = false;
    };

    void add(Row row);
    // The products in file order; the warnings name every row left out.
    QList<InventoryItem> items(QStringList& warnings) const;

    // The SKU taken from a name when the file writes none: its first 18 characters, upper-cased
    // and trimmed.
    static QString derivedSku(const QString& name);

private:
    // Rows by their place in rows.
    struct Product
    {
        qsizetype first = 0;
        QList<qsizetype> variations;
    };
    static bool carriesVariant(const Row& row);
    static ProductVariant variantOf(const Row& row, const QString& parentName);
    InventoryItem finished(const Product& product) const;

    QList<Row> rows;
};

} // namespace zuvenika
