#include "store/documents/DocumentLineItem.h"

#include "core/CompactJsonObject.h"

#include <QJsonArray>

#include <algorithm>

namespace zuvenika {

namespace {

// The members of the stored line object, into a QJsonObject or straight into text.
template <typename Object>
void putLine(Object& o, const DocumentLineItem& line)
{
    if (!line.item_id.isEmpty())
        o.insert("item_id", line.item_id);
    if (!line.variant_id.isEmpty())
        o.insert("variant_id", line.variant_id);
    const double net = line.net();
    const double tax = line.taxAmount();
    o.insert("name", line.name);
    o.insert("description", line.name);
    o.insert("unit", line.unit);
    o.insert("qty", line.quantity);
    o.insert("quantity", line.quantity);
    o.insert("unit_price", line.unit_price);
    o.insert("discount_percent", line.discount_percent);
    o.insert("discount_amount", line.gross() - net);
    o.insert("tax_rate", line.tax_rate);
    o.insert("tax_name", "VAT");
    o.insert("tax_amount", tax);
    o.insert("subtotal", net);
    o.insert("total", net + tax);
    if (!line.serial_numbers.isEmpty())
        o.insert("serial_numbers", QJsonArray::fromStringList(line.serial_numbers));
    if (line.warranty_months >= 1)
        o.insert("warranty_months", line.warranty_months);
    if (!line.warranty_expires_at.isEmpty())
        o.insert("warranty_expires_at", line.warranty_expires_at);
    if (line.unit_cost)
        o.insert("unit_cost", *line.unit_cost);
}

} // namespace

QJsonObject documentLineToJson(const DocumentLineItem& line)
{
    QJsonObject o;
    putLine(o, line);
    return o;
}

void appendDocumentLineText(QByteArray& out, const DocumentLineItem& line)
{
    CompactJsonObject o;
    putLine(o, line);
    o.appendTo(out);
}

DocumentLineItem documentLineFromJson(const QJsonObject& o)
{
    const auto str = [&](const char* key) { return o.value(key).isString() ? o.value(key).toString() : QString(); };
    const auto has = [&](const char* key, QJsonValue::Type type) { return o.value(key).type() == type; };
    DocumentLineItem line;
    line.item_id = str("item_id");
    line.variant_id = str("variant_id");
    line.name = has("name", QJsonValue::String) ? str("name")
        : has("description", QJsonValue::String) ? str("description")
                                                 : QStringLiteral("Item");
    line.unit = has("unit", QJsonValue::String) ? str("unit") : QStringLiteral("pcs");
    const QJsonValue q = o.contains("qty") ? o.value("qty") : o.value("quantity");
    line.quantity = q.isDouble() ? q.toDouble() : 1.0;
    line.unit_price = has("unit_price", QJsonValue::Double) ? o.value("unit_price").toDouble()
        : has("price", QJsonValue::Double)                 ? o.value("price").toDouble()
                                                           : 0.0;
    line.discount_percent = has("discount_percent", QJsonValue::Double) ? o.value("discount_percent").toDouble() : 0.0;
    line.tax_rate = has("tax_rate", QJsonValue::Double) ? o.value("tax_rate").toDouble() : 0.0;
    for (const QJsonValue& v : o.value("serial_numbers").toArray()) {
        const QString s = v.toString().trimmed();
        if (!s.isEmpty())
            line.serial_numbers.append(s);
    }
    line.warranty_months = has("warranty_months", QJsonValue::Double) ? o.value("warranty_months").toInt() : 0;
    line.warranty_expires_at = str("warranty_expires_at");
    if (has("unit_cost", QJsonValue::Double))
        line.unit_cost = std::max(o.value("unit_cost").toDouble(), 0.0);
    return line;
}

} // namespace zuvenika
