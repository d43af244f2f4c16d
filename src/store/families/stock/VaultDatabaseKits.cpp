// Product kit bundles: hampers and combo packs sold as one article while the stock stays in the
// component items. A sale checks every tracked component first, then lowers them and issues one
// receipt, all in one transaction.
#include "store/families/FamilyOperations.h"
#include "store/families/FamilyStock.h"
#include "store/families/stock/ProductKitBundle.h"
#include "store/items/InventoryItem.h"

#include <QHash>
#include <QStringList>

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(ProductKitBundle, ZUVENIKA_PRODUCT_KIT_BUNDLE);

ZUVENIKA_RECORD_DEFINE(ProductKitComponent, ZUVENIKA_PRODUCT_KIT_COMPONENT);

namespace {

using Kits = FamilyList<ProductKitBundle>;

QString oneDecimal(double v)
{
    return QString::number(v, 'f', 1);
}

} // namespace

// A kit has no initial status and no guard, unlike a consignment loadout, as it has no life cycle
// to protect.
const FamilySpec<ProductKitBundle> kProductKitBundles{
    .family = FamilyRegistry::productKitBundles,
    .require = {{.texts = {&ProductKitBundle::kit_name}, .above = {{&ProductKitBundle::bundle_price, 0}}}},
};

ZUVENIKA_FAMILY_GETTERS(VaultCore::getProductKitBundles, VaultCore::sharedProductKitBundles, kProductKitBundles);

// Saves a kit after filling its components from the inventory. A kit without components is refused
// before the list is opened.
bool VaultCore::upsertProductKitBundle(const QString& tenantId, ProductKitBundle& kit)
{
    if (kit.components.isEmpty())
        return false;
    return Kits::create(*this, kProductKitBundles, tenantId, kit, nullptr,
                        {.step =
                             [&](Kits& kits, ProductKitBundle& done) {
                                 double standalone = 0;
                                 for (ProductKitComponent& c : done.components) {
                                     InventoryItem item;
                                     // Only an item with exactly this id counts. A component
                                     // without one stays in the kit as it was sent and adds
                                     // nothing to the sum.
                                     if (c.item_id.isEmpty() || !findInventoryItem(kits.tenant(), c.item_id, &item)
                                         || item.id != c.item_id)
                                         continue;
                                     if (c.item_name.isEmpty())
                                         c.item_name = item.name;
                                     // The unit is overwritten even when the caller sent one,
                                     // whereas a name that was sent is kept.
                                     c.unit = item.unit;
                                     // For example, 2 of an item at 150 and 1 at 80 give 380.
                                     standalone += c.qty_per_kit * item.unit_price;
                                 }
                                 // When no component was matched, or the matched ones have no
                                 // price, the caller's own figure stands.
                                 if (standalone > 0)
                                     done.standalone_sum_price = standalone;
                                 return true;
                             },
                         .place = Kits::Place::Put});
}

bool VaultCore::sellProductKitBundle(const QString& tenantId, const QString& kitId, double quantity,
                                     const QString& paymentMethod, const QString& customerName,
                                     FinancialDocument* outDocument, QString* error)
{
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(quantity > 0))
        return failWith(error, QStringLiteral("Enter a positive kit bundle quantity."));
    FinancialDocument receipt;
    const bool sold = FamilyFrame::operation(
        *this,
        [&] {
            // Read where the cache holds it; a sale does not rewrite the kit list.
            const Kits kits(*this, kProductKitBundles, tenantId);
            const QString& tenant = kits.tenant();
            const int at = kits.indexOf(kitId);
            if (at < 0)
                return failWith(error, QStringLiteral("Kit bundle not found."));
            // A reference into the list's records, so kits has to outlive its use below.
            const ProductKitBundle& kit = kits.records()[std::size_t(at)];

            // Every check before any change; the needs of components naming one item are added up.
            QHash<QString, InventoryItem> items;
            QHash<QString, double> need;
            QStringList order;
            for (const ProductKitComponent& c : kit.components) {
                auto found = items.find(c.item_id);
                if (found == items.end()) {
                    InventoryItem item;
                    // A component without a matching item does not stop the sale: it is neither
                    // checked nor lowered, but is still named in the receipt's notes.
                    if (c.item_id.isEmpty() || !findInventoryItem(tenant, c.item_id, &item) || item.id != c.item_id)
                        continue;
                    found = items.insert(c.item_id, item);
                }
                if (!found->track_inventory)
                    continue;
                if (!FamilyStock::refuseVariants(*found, error))
                    return false;
                // Must come before the line that adds to need, because operator[] creates the
                // entry. The separate list keeps the kit's order, which QHash does not, so the
                // first shortage reported follows the components.
                if (!need.contains(c.item_id))
                    order.append(c.item_id);
                // With 3 kits, two components naming one item at 2 and 1 per kit add up to 6 + 3 =
                // 9. Checked singly, each could pass against a stock of 6.
                need[c.item_id] += quantity * c.qty_per_kit;
            }
            for (const QString& id : std::as_const(order)) {
                const InventoryItem& item = items[id];
                // The small margin absorbs floating-point error: 3 kits at 0.1 come to slightly
                // more than 0.3 and would otherwise be refused against a stock of 0.3.
                if (item.stock_qty + 0.000001 < need[id])
                    return failWith(error, QStringLiteral("Insufficient component stock for %1 (need %2, available %3).")
                                               .arg(item.name, oneDecimal(need[id]), oneDecimal(item.stock_qty)));
            }

            QStringList contents;
            for (const ProductKitComponent& c : kit.components) {
                // Stock is lowered per component, not per item, so components sharing an item make
                // several postings that together equal the need checked above.
                const double take = quantity * c.qty_per_kit;
                const auto item = items.constFind(c.item_id);
                // A failure here can follow components already lowered; returning false from the
                // operation is what keeps them from being committed without a receipt.
                if (item != items.cend() && item->track_inventory
                    && !FamilyPostings::stock(*this, tenant, c.item_id, -take, QString(), error))
                    return false;
                // Rounded for the text alone: a take of 2.6 is listed as x3 while the stock falls
                // by 2.6.
                contents.append(QStringLiteral("%1 x%2").arg(c.item_name, QString::number(take, 'f', 0)));
            }

            FamilyPostings::Document sale;
            sale.currency = kit.currency;
            const QString name = customerName.trimmed();
            sale.customerName = name.isEmpty() ? QStringLiteral("Walk-in Client") : name;
            sale.paymentMethod = paymentMethod.isEmpty() ? QStringLiteral("Cash") : paymentMethod;
            sale.notes = QStringLiteral("Bundle %1 (%2) \u2014 Includes: %3")
                             .arg(kit.kit_code, kit.kit_name, contents.join(QStringLiteral(", ")));
            sale.lineName = kit.kit_name + QStringLiteral(" [") + kit.kit_code + u']';
            sale.unit = QStringLiteral("kit");
            sale.quantity = quantity;
            // The customer pays the bundle price, whatever the components cost singly: 3 kits at
            // 450 make 1350 on one receipt line, with the contents only in the notes.
            sale.amount = quantity * kit.bundle_price;
            sale.failure = QStringLiteral("Could not persist kit sale receipt.");
            return FamilyPostings::document(*this, tenant, sale, &receipt, error);
        },
        error);
    // The receipt is built in a local and handed on only here, once the operation has ended and
    // its outcome is known.
    return familyOut(sold, outDocument, receipt);
}

} // namespace zuvenika
