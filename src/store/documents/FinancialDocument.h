#pragma once

#include "core/AppConstants.h"
#include "store/documents/DocumentLineItem.h"

#include <QList>
#include <QString>

namespace zuvenika {

// One commercial or financial document of a tenant: header, totals, customer, lines and a free
// metadata JSON object (text). The customer fields, notes, lines and metadata are stored encrypted.
struct FinancialDocument
{
    QString id;
    QString tenant_id;
    QString doc_type = QStringLiteral("invoice");
    QString doc_number;
    QString status = QStringLiteral("draft");
    QString currency = AppConstants::defaultCurrency();
    double subtotal = 0;
    double tax_total = 0;
    double discount_amt = 0;
    double grand_total = 0;
    QString customer_name;
    QString customer_phone;
    QString customer_email;
    QString payment_method = QStringLiteral("Cash");
    QString notes;
    QList<DocumentLineItem> line_items;
    QString created_at;
    QString updated_at;
    bool is_synced = false;
    QString local_uuid;
    QString metadata;
};

} // namespace zuvenika
