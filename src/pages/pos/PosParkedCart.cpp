/*
 * Converts a held cart to compact JSON and back. Writing keeps only an item's id, quantity,
 * discount and variant, and reading looks that id up in the stock list passed in, so the rest of
 * the item comes from current stock. The tab link travels as a nested object under the key that
 * PosTabLink::ofCart also reads.
 */
#include "pages/pos/PosParkedCart.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>

#include <algorithm>

namespace zuvenika {

QString PosParkedCart::toJson() const
{
    QJsonArray items;
    for (const PosCartItem& line : lines) {
        QJsonObject o{{QStringLiteral("item_id"), line.item.id},
                      {QStringLiteral("qty"), line.qty},
                      {QStringLiteral("discount_percent"), line.discount_percent}};
        // Variant keys are left out when empty; read gets an empty string for a missing key, so
        // the round trip is the same.
        if (!line.variant_id.isEmpty())
            o.insert(QStringLiteral("variant_id"), line.variant_id);
        if (!line.variant_name.isEmpty())
            o.insert(QStringLiteral("variant_name"), line.variant_name);
        items.append(o);
    }
    QJsonObject cart{{QStringLiteral("customer_name"), customerName},
                     {QStringLiteral("customer_phone"), customerPhone},
                     {QStringLiteral("payment_method"), paymentMethod},
                     {QStringLiteral("items"), items}};
    if (!tabLink.isEmpty())
        cart.insert(QStringLiteral("hospitality_tab"), tabLink);
    return QString::fromUtf8(QJsonDocument(cart).toJson(QJsonDocument::Compact));
}

// On false the output cart has not been touched, because the text is checked before the first
// write to it. True does not promise any lines: an empty items array, or one whose items are all
// gone from stock, still succeeds.
bool PosParkedCart::read(const QString& json, const QList<InventoryItem>& stock, PosParkedCart* cart)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject() || !doc.object().value(u"items").isArray())
        return false;
    const QJsonObject o = doc.object();
    // Indexed by id once, so each stored line needs no scan of the stock. If an id occurred twice,
    // the later entry would win.
    QMap<QString, InventoryItem> byId;
    for (const InventoryItem& item : stock)
        byId.insert(item.id, item);
    cart->lines.clear();
    for (const QJsonValue& v : o.value(u"items").toArray()) {
        const QJsonObject stored = v.toObject();
        const auto found = byId.constFind(stored.value(u"item_id").toString());
        if (found == byId.constEnd())
            continue;
        PosCartItem line;
        line.item = *found;
        // A missing or non-numeric quantity becomes 1, while a stored 0 or negative one is raised
        // to 0.01, so no line comes back with a quantity of zero or less.
        line.qty = std::max(0.01, stored.value(u"qty").toDouble(1));
        line.discount_percent = stored.value(u"discount_percent").toDouble(0);
        line.variant_id = stored.value(u"variant_id").toString();
        line.variant_name = stored.value(u"variant_name").toString();
        cart->lines.push_back(line);
    }
    cart->customerName = o.value(u"customer_name").toString();
    cart->customerPhone = o.value(u"customer_phone").toString();
    // Missing fields read as empty; PosSaleAccess::load leaves the page's payment method alone
    // when given an empty one.
    cart->paymentMethod = o.value(u"payment_method").toString();
    cart->tabLink = o.value(u"hospitality_tab").toObject();
    return true;
}

} // namespace zuvenika
