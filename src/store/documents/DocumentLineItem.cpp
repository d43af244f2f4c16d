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
    // Keys looked up as Latin-1, each once: a document read by the million makes no key strings.
    const auto value = [&](const char* key) { return o.value(QLatin1String(key)); };
    const auto textOr = [](const QJsonValue& v, const QString& fallback) { return v.isString() ? v.toString() : fallback; };
    const auto numberOr = [](const QJsonValue& v, double fallback) { return v.isDouble() ? v.toDouble() : fallback; };
    DocumentLineItem line;
    line.item_id = textOr(value("item_id"), QString());
    line.variant_id = textOr(value("variant_id"), QString());
    const QJsonValue name = value("name");
    line.name = name.isString() ? name.toString() : textOr(value("description"), QStringLiteral("Item"));
    line.unit = textOr(value("unit"), QStringLiteral("pcs"));
    const QJsonValue q = o.contains(QLatin1String("qty")) ? value("qty") : value("quantity");
    line.quantity = numberOr(q, 1.0);
    const QJsonValue unitPrice = value("unit_price");
    line.unit_price = unitPrice.isDouble() ? unitPrice.toDouble() : numberOr(value("price"), 0.0);
    line.discount_percent = numberOr(value("discount_percent"), 0.0);
    line.tax_rate = numberOr(value("tax_rate"), 0.0);
    for (const QJsonValue& v : value("serial_numbers").toArray()) {
        const QString s = v.toString().trimmed();
        if (!s.isEmpty())
            line.serial_numbers.append(s);
    }
    const QJsonValue warranty = value("warranty_months");
    line.warranty_months = warranty.isDouble() ? warranty.toInt() : 0;
    line.warranty_expires_at = textOr(value("warranty_expires_at"), QString());
    const QJsonValue unitCost = value("unit_cost");
    if (unitCost.isDouble())
        line.unit_cost = std::max(unitCost.toDouble(), 0.0);
    return line;
}

} // namespace zuvenika
