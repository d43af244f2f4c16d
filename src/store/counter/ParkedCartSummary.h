#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// A held point-of-sale cart. cart_json is the page's own serialised cart; the store keeps it as
// it is and only lists, replaces and removes entries.
struct ParkedCartSummary
{
    QString id;
    QString label;
    QString customer_name;
    QString customer_phone;
    QString created_at;
    int item_count = 0;
    double grand_total = 0;
    QString cart_json;
};

QJsonObject parkedCartToJson(const ParkedCartSummary& cart);
// Missing or wrongly typed keys read as empty or 0; item_count must be a whole number in range.
ParkedCartSummary parkedCartFromJson(const QJsonObject& obj);

} // namespace zuvenika
