#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace zuvenika {

// One line of a document.
struct DocumentLineItem
{
    QString item_id;
    QString variant_id;
    QString name;
    QString unit = QStringLiteral("pcs");
    double quantity = 1;
    double unit_price = 0;
    double discount_percent = 0;
    double tax_rate = 16;
    QStringList serial_numbers;
    int warranty_months = 0;
    QString warranty_expires_at;
    // What one unit cost the business when the line was sold (the item's cost price then); empty
    // on lines written before costs were kept, and on lines of no item.
    std::optional<double> unit_cost;

    // quantity x unit price; after the line discount; the tax on the net amount.
    double gross() const { return quantity * unit_price; }
    double net() const { return gross() * (1.0 - discount_percent / 100.0); }
    double taxAmount() const { return tax_rate / 100.0 * net(); }
};

// The stored line object (with its derived amounts) and the reader of such an object, which also
// accepts the older key spellings ("description", "quantity", "price").
QJsonObject documentLineToJson(const DocumentLineItem& line);
DocumentLineItem documentLineFromJson(const QJsonObject& obj);
// Appends the compact text of documentLineToJson(line), byte for byte, without building the object.
void appendDocumentLineText(QByteArray& out, const DocumentLineItem& line);

} // namespace zuvenika
