// The products of an imported table put together as the catalogue keeps them: variations under
// their parent, one item per SKU, and a distinct SKU for each item that comes without one.
#include "services/quickbooks/ImportCatalogue.h"

#include <QSet>

#include <algorithm>

namespace zuvenika {

namespace {

const QString kVariable = QStringLiteral("variable");
const QString kVariation = QStringLiteral("variation");
const QString kGrouped = QStringLiteral("grouped");

QString folded(const QString& text)
{
    return text.trimmed().toCaseFolded();
}

// Takes a SKU for the catalogue: the first use of it, or the SKU with the next free suffix. Where
// each suffix of a SKU was left off is kept, so a thousand names that share their first 18
// characters are not each tried against every suffix before theirs.
QString distinctSku(const QString& sku, QSet<QString>& used, QHash<QString, int>& nextSuffix)
{
    const QString key = folded(sku);
    QString candidate = sku;
    if (used.contains(key)) {
        int n = qMax(2, nextSuffix.value(key));
        do
            candidate = sku + QLatin1Char('-') + QString::number(n++);
        while (used.contains(folded(candidate)));
        nextSuffix.insert(key, n);
    }
    used.insert(folded(candidate));
    return candidate;
}

// The variable product a variation row belongs to: the one its parent column names (by SKU, id or
// "id:<id>"), else the last one before it; -1 when none.
qsizetype parentOf(const QString& parentRef, const QHash<QString, qsizetype>& variables, qsizetype lastVariable)
{
    QString ref = folded(parentRef);
    if (ref.isEmpty())
        return lastVariable;
    if (ref.startsWith(QLatin1String("id:")))
        ref = ref.mid(3).trimmed();
    return variables.value(ref, -1);
}

} // namespace

void ImportCatalogue::add(Row row)
{
    rows.append(std::move(row));
}

QString ImportCatalogue::derivedSku(const QString& name)
{
    qsizetype n = 18;
    if (name.size() > n && name.at(n - 1).isHighSurrogate())
        --n;
    return name.left(n).toUpper().trimmed();
}

bool ImportCatalogue::carriesVariant(const Row& row)
{
    // A later row of a handle with no option, SKU or price only adds a picture.
    const bool option =
        std::any_of(row.options.cbegin(), row.options.cend(), [](const QString& o) { return !o.isEmpty(); });
    return option || row.skuWritten || row.item.unit_price > 0;
}

ProductVariant ImportCatalogue::variantOf(const Row& row, const QString& parentName)
{
    ProductVariant v;
    QStringList options;
    for (const QString& o : row.options) {
        if (!o.isEmpty())
            options.append(o);
    }
    if (!options.isEmpty())
        v.name = parentName + QStringLiteral(" - ") + options.join(QStringLiteral(" / "));
    else if (!row.item.name.isEmpty() && row.item.name != parentName)
        v.name = row.item.name;
    else
        v.name = row.skuWritten ? row.item.sku : row.place;
    v.sku = row.skuWritten ? row.item.sku : QString();
    v.barcode = row.item.barcode;
    v.unit_price = row.item.unit_price;
    v.cost_price = row.item.cost_price;
    v.stock_qty = row.item.stock_qty;
    return v;
}

InventoryItem ImportCatalogue::finished(const Product& product) const
{
    const Row& head = rows.at(product.first);
    InventoryItem item = head.item;
    const bool parentRow = head.type == kVariable;
    if (!parentRow && product.variations.isEmpty())
        return item;
    // The first row of a handle is the product and also its first variant.
    if (!parentRow)
        item.variants.append(variantOf(head, item.name));
    for (const qsizetype r : product.variations)
        item.variants.append(variantOf(rows.at(r), item.name));
    if (item.variants.isEmpty())
        return item;
    const ProductVariant& first = item.variants.first();
    item.unit_price = first.unit_price;
    if (item.cost_price <= 0)
        item.cost_price = first.cost_price;
    item.stock_qty = 0;
    for (const ProductVariant& v : std::as_const(item.variants))
        item.stock_qty += qMax(0.0, v.stock_qty);
    if (!parentRow) {
        item.barcode.clear(); // the first variant's
        item.sku.clear();
    }
    return item;
}

QList<InventoryItem> ImportCatalogue::items(QStringList& warnings) const
{
    QList<Product> products;
    QHash<qsizetype, qsizetype> productOfRow;
    QHash<QString, qsizetype> byHandle;
    QHash<QString, qsizetype> variables; // a variable product's row by its id and its SKU
    QHash<QString, QString> skuPlace;    // a SKU written in the file, and the row that first wrote it
    // A repeated SKU: the row is left out and said.
    const auto repeated = [&](const Row& row) {
        if (!row.skuWritten)
            return false;
        const auto at = skuPlace.constFind(folded(row.item.sku));
        if (at == skuPlace.cend()) {
            skuPlace.insert(folded(row.item.sku), row.place);
            return false;
        }
        warnings.append(QStringLiteral("%1: the SKU \"%2\" was already read (%3); this row was left out.")
                            .arg(row.place, row.item.sku, at.value()));
        return true;
    };
    qsizetype lastVariable = -1;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const Row& row = rows.at(i);
        if (row.type == kGrouped) {
            warnings.append(QStringLiteral("%1: \"%2\" only groups products that have rows of their own; it is no "
                                           "item of its own.")
                                .arg(row.place, row.item.name));
            continue;
        }
        qsizetype parent = -1;
        if (row.type == kVariation) {
            parent = productOfRow.value(parentOf(row.parent, variables, lastVariable), -1);
        } else if (!row.handle.isEmpty()) {
            parent = byHandle.value(folded(row.handle), -1);
            if (parent >= 0 && !carriesVariant(row))
                continue;
        }
        if (repeated(row))
            continue;
        if (parent >= 0) {
            products[parent].variations.append(i);
            continue;
        }
        if (row.item.name.isEmpty())
            continue; // a variation whose product is not in the file, with nothing to call it
        if (row.type == kVariable) {
            lastVariable = i;
            if (!row.ownId.isEmpty())
                variables.insert(folded(row.ownId), i);
            if (row.skuWritten)
                variables.insert(folded(row.item.sku), i);
        }
        if (!row.handle.isEmpty())
            byHandle.insert(folded(row.handle), products.size());
        productOfRow.insert(i, products.size());
        products.append(Product{i, {}});
    }

    QSet<QString> used;
    QHash<QString, int> nextSuffix;
    for (auto it = skuPlace.cbegin(); it != skuPlace.cend(); ++it)
        used.insert(it.key());
    QList<InventoryItem> out;
    out.reserve(products.size());
    for (const Product& product : std::as_const(products)) {
        const Row& head = rows.at(product.first);
        if (head.type == kVariable && product.variations.isEmpty()) {
            warnings.append(QStringLiteral("%1: \"%2\" is a product with variations and none of them is in the "
                                           "file; it was left out.")
                                .arg(head.place, head.item.name));
            continue;
        }
        InventoryItem item = finished(product);
        if (item.sku.isEmpty())
            item.sku = distinctSku(derivedSku(item.name), used, nextSuffix);
        out.append(item);
    }
    return out;
}

} // namespace zuvenika
