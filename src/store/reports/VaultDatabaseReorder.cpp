// The reorder forecast: how fast each active item sells over a look-back window, which items are
// low or will soon run out, and how much to order from whom; and the purchase orders raised from
// the lines the user kept. Nothing of its own is stored.
#include "core/Clock.h"
#include "store/VaultCore.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/FamilyStock.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/Vendor.h"
#include "store/reports/ReorderForecastItem.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <map>

namespace zuvenika {

namespace {

// Last resort in both methods: the forecast uses it when the tenant has no vendors, the order step
// when neither the line nor the caller names a supplier.
const QString kFallbackSupplier = QStringLiteral("Primary Wholesale Supplier");

} // namespace

// Gathers sales and latest suppliers in one pass over the documents, then keeps the items that are
// at their reorder level, out of stock or within 14 days of running out, soonest first.
std::vector<ReorderForecastItem> VaultCore::computeReorderForecast(const QString& tenantId, int lookbackDays,
                                                                   int coverDays) const
{
    const QString tenant = tenantOr(tenantId);
    // At least one day, since the velocity below divides by it.
    const int window = std::max(lookbackDays, 1);
    const int cover = std::max(coverDays, 7);
    const QDate start = Clock::today().addDays(-window);

    QHash<QString, double> sold;
    QHash<QString, QString> lastSupplier;
    for (const FinancialDocument& doc : getDocuments(tenant, QString())) { // newest first
        if (doc.status == QLatin1String("void"))
            continue;
        const bool sale = doc.doc_type == QLatin1String("receipt") || doc.doc_type == QLatin1String("invoice");
        const bool purchase = doc.doc_type == QLatin1String("purchase_order") || doc.doc_type == QLatin1String("grn");
        if (sale) {
            // A sale without a readable date counts as recent.
            const QDate created = QDate::fromString(doc.created_at.left(10), Qt::ISODate);
            if (created.isValid() && created < start)
                continue;
            // Negative quantities count as zero, so they can't pull an item's sales down.
            for (const DocumentLineItem& line : doc.line_items)
                if (!line.item_id.isEmpty())
                    sold[line.item_id] += std::max(line.quantity, 0.0);
        } else if (const QString supplier = doc.customer_name.trimmed(); purchase && !supplier.isEmpty()) {
            // With documents running newest first, the first supplier found for an item is its
            // latest, and older purchases must not replace it. No date limit applies here, unlike
            // for sales.
            for (const DocumentLineItem& line : doc.line_items)
                if (!line.item_id.isEmpty() && !lastSupplier.contains(line.item_id))
                    lastSupplier.insert(line.item_id, supplier);
        }
    }
    const QList<Vendor> vendors = getVendors(tenant);
    const QString defaultSupplier = vendors.isEmpty() ? kFallbackSupplier : vendors.first().name;

    std::vector<ReorderForecastItem> rows;
    for (const InventoryItem& item : getInventoryItems(tenant, true)) {
        const double stock = item.stock_qty;
        const double level = item.low_stock_threshold;
        const double units = sold.value(item.id);
        const double velocity = units / window;
        const bool selling = velocity > 0.001;
        // An item that hardly sells gets 999 instead of a division by a rate near zero; negative
        // stock of a selling item gives 0 days.
        const double days = selling ? std::max(stock, 0.0) / velocity : 999;
        // A level of 0 switches off only the level test; such an item is still listed once its
        // stock is gone or its sales would empty it within 14 days.
        if (!((level > 0 && stock <= level) || stock <= 0 || (selling && days <= 14)))
            continue;
        // The largest of the expected sales over the cover period, twice the reorder level, and 5.
        // With 60 sold in 30 days, a cover of 30 and a level of 8, that is max(60, 16, 5) = 60; a
        // stock of 20 lasts 10 days, so the item is listed with 40 to order.
        const double target = std::max(velocity * cover, std::max(2 * level, 5.0));
        ReorderForecastItem row;
        row.itemId = item.id;
        row.sku = item.sku;
        row.itemName = item.name;
        row.unit = FamilyStock::unitOf(item);
        row.supplierName = lastSupplier.value(item.id, defaultSupplier);
        row.stockOnHand = stock;
        row.reorderLevel = level;
        row.unitCost = FamilyStock::unitCost(0, item, 0.7);
        row.unitsSold = units;
        row.dailyVelocity = velocity;
        row.daysOfCover = days;
        // Rounded up to whole units and never below 1, because a listed item can already hold more
        // than a short cover's target.
        row.suggestedQty = std::max(std::ceil(target - std::max(stock, 0.0)), 1.0);
        rows.push_back(row);
    }
    // Stable, so items with equal cover, such as sold-out sellers at 0 days, keep the order they
    // were read in.
    std::stable_sort(rows.begin(), rows.end(), [](const ReorderForecastItem& a, const ReorderForecastItem& b) {
        return a.daysOfCover < b.daysOfCover;
    });
    return rows;
}

// Groups the kept lines by supplier and saves one purchase order for each, returning how many were
// saved.
int VaultCore::generateAutoPurchaseOrders(const QString& tenantId, const std::vector<ReorderForecastItem>& lines,
                                          const QString& defaultSupplier, QList<QString>* createdNumbers)
{
    const QString tenant = tenantOr(tenantId);
    const QString currency = FamilyStock::currency(*this, QString());
    // Suppliers in ascending order of their trimmed names; lines keep their order within one.
    std::map<QString, std::vector<const ReorderForecastItem*>> bySupplier;
    // The groups hold pointers into the caller's lines, which must stay unchanged until the loop
    // below ends.
    for (const ReorderForecastItem& line : lines) {
        if (line.suggestedQty <= 0.005)
            continue;
        const QString name = line.supplierName.trimmed();
        // If the default is blank too, the key is empty and the order gets the fallback name
        // below.
        bySupplier[name.isEmpty() ? defaultSupplier.trimmed() : name].push_back(&line);
    }
    int saved = 0;
    for (const auto& [supplier, group] : bySupplier) {
        FinancialDocument po;
        po.id = newUuid();
        po.local_uuid = po.id;
        po.tenant_id = tenant;
        po.doc_type = QStringLiteral("purchase_order");
        po.doc_number = nextDocumentNumber(tenant, po.doc_type);
        po.status = QStringLiteral("sent");
        po.currency = currency;
        // A purchase order carries its supplier in customer_name, which is where the forecast
        // reads it back.
        po.customer_name = supplier.isEmpty() ? kFallbackSupplier : supplier;
        po.notes = QStringLiteral("Auto-Generated Rovez Reorder LPO (30-Day Sales Velocity Replenishment)");
        double total = 0;
        for (const ReorderForecastItem* line : group) {
            DocumentLineItem l;
            l.item_id = line->itemId;
            l.name = line->itemName;
            l.unit = line->unit;
            l.quantity = line->suggestedQty;
            l.unit_price = line->unitCost;
            l.discount_percent = 0;
            l.tax_rate = 0; // orders to suppliers carry no tax
            total += l.net();
            po.line_items.append(l);
        }
        po.subtotal = total;
        po.grand_total = total;
        po.tax_total = 0;
        po.discount_amt = 0;
        po.created_at = nowIsoUtc();
        po.updated_at = po.created_at;
        // Each order is saved on its own: one that fails is skipped and the others go on.
        if (!saveDocument(po, true))
            continue;
        ++saved;
        // Only saved orders are listed, after whatever the caller's list already holds; null is
        // allowed.
        if (createdNumbers)
            createdNumbers->append(po.doc_number);
    }
    return saved;
}

} // namespace zuvenika
