// The point-of-sale cart draft and the document editor's draft, kept in the key-value table.
#include "store/VaultCore.h"

#include "store/items/InventoryItem.h"
#include "store/common/JsonFields.h"
#include "store/sales/PosCartItem.h"

#include <QHash>
#include <QJsonArray>

namespace zuvenika {

namespace {

// Each draft has one fixed key shared by its save, load and clear, so changing a key here would
// leave an already stored draft unreachable.
const QString kCartDraft = QStringLiteral("pos_cart_draft");
const QString kDocumentDraft = QStringLiteral("doc_editor_draft");

} // namespace

// Writes only the id of each line's item, not the item copy, so a restored line takes its name and
// prices from the catalogue as it stands at loading. The quantity, discount, variant, serials and
// label amounts are the line's own and are stored with it.
bool VaultCore::savePosCartDraft(const QList<PosCartItem>& lines, const QString& customerName,
                                 const QString& customerPhone, const QString& paymentMethod, const QJsonObject& tabLink)
{
    QJsonArray items;
    for (const PosCartItem& line : lines) {
        QJsonObject o{{"item_id", line.item.id}, {"qty", line.qty}, {"discount_percent", line.discount_percent}};
        // Optional members are left out when empty; loadPosCartDraft reads a missing one back as
        // empty or 0, so both sides must agree on the member names.
        if (!line.variant_id.isEmpty())
            o.insert("variant_id", line.variant_id);
        if (!line.variant_name.isEmpty())
            o.insert("variant_name", line.variant_name);
        if (!line.serial_numbers.isEmpty())
            o.insert("serial_numbers", QJsonArray::fromStringList(line.serial_numbers));
        if (line.label_price > 0) {
            // A scale label's amount is what the line costs; a restart must not reprice it.
            o.insert("label_price", line.label_price);
            o.insert("label_qty", line.label_qty);
        }
        items.append(o);
    }
    QJsonObject draft{
        {"items", items},
        {"customer_name", customerName},
        {"customer_phone", customerPhone},
        {"payment_method", paymentMethod},
    };
    if (!tabLink.isEmpty())
        draft.insert("hospitality_tab", tabLink);
    return setSecret(kCartDraft, json::compact(draft));
}

// Rebuilds the cart by looking up each stored item id in the current tenant's catalogue. Each
// output pointer may be null. With no stored draft the customer and payment outputs keep the
// caller's values, while the tab link is emptied.
QList<PosCartItem> VaultCore::loadPosCartDraft(QString* customerName, QString* customerPhone, QString* paymentMethod,
                                               QJsonObject* tabLink) const
{
    // Cleared before the early return below, so a caller never keeps the link of an earlier cart
    // when no draft exists.
    if (tabLink)
        *tabLink = QJsonObject();
    QList<PosCartItem> lines;
    const QString text = getSecret(kCartDraft);
    if (text.isEmpty())
        return lines;
    const QJsonObject o = json::parseObject(text);
    if (customerName)
        *customerName = json::stringMember(o, "customer_name").value_or(QString());
    if (customerPhone)
        *customerPhone = json::stringMember(o, "customer_phone").value_or(QString());
    if (paymentMethod)
        *paymentMethod = json::stringMember(o, "payment_method").value_or(QStringLiteral("Cash"));
    if (tabLink)
        *tabLink = o.value("hospitality_tab").toObject();

    const QJsonArray items = o.value("items").toArray();
    // The customer fields are already filled at this point; a draft without lines just spares
    // reading the catalogue.
    if (items.isEmpty())
        return lines;
    // Indexed once so that each line costs one lookup; if an id occurs twice, the first item read
    // is kept.
    QHash<QString, InventoryItem> byId;
    const QList<InventoryItem> all = getInventoryItems(currentTenantId(), false);
    for (const InventoryItem& it : all)
        if (!byId.contains(it.id))
            byId.insert(it.id, it);
    for (const QJsonValue& v : items) {
        const QJsonObject e = v.toObject();
        const auto found = byId.constFind(json::stringMember(e, "item_id").value_or(QString()));
        if (found == byId.constEnd())
            continue; // the item is gone
        PosCartItem line;
        line.item = *found;
        line.qty = e.value("qty").isDouble() ? e.value("qty").toDouble() : 1.0;
        line.discount_percent = e.value("discount_percent").isDouble() ? e.value("discount_percent").toDouble() : 0.0;
        line.variant_id = json::stringMember(e, "variant_id").value_or(QString());
        line.variant_name = json::stringMember(e, "variant_name").value_or(QString());
        // Absent on ordinary lines, which gives 0 and so marks the line as not coming from a price
        // label.
        line.label_price = e.value("label_price").toDouble();
        line.label_qty = e.value("label_qty").toDouble();
        // A serial line holds one unit per serial; drafts written before serials were kept have none.
        for (const QJsonValue& s : e.value("serial_numbers").toArray())
            if (s.isString() && !s.toString().trimmed().isEmpty())
                line.serial_numbers << s.toString().trimmed();
        // The serials decide the quantity: a stored 5 with two usable serials loads as 2. Blank
        // serials were dropped above and don't count.
        if (!line.serial_numbers.isEmpty())
            line.qty = line.serial_numbers.size();
        lines.append(line);
    }
    return lines;
}

bool VaultCore::clearPosCartDraft()
{
    return removeSecret(kCartDraft);
}

bool VaultCore::saveDocumentDraft(const QJsonObject& draft)
{
    return setSecret(kDocumentDraft, json::compact(draft));
}

QJsonObject VaultCore::loadDocumentDraft() const
{
    return json::parseObject(getSecret(kDocumentDraft));
}

bool VaultCore::clearDocumentDraft()
{
    return removeSecret(kDocumentDraft);
}

} // namespace zuvenika
