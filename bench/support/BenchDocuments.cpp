#include "BenchDocuments.h"

namespace zuvenika::bench {

FinancialDocument benchInvoiceWithLines(int lines)
{
    FinancialDocument d;
    d.id = QStringLiteral("bench-doc");
    d.doc_type = QStringLiteral("invoice");
    d.doc_number = QStringLiteral("INV-202603-0042");
    d.customer_name = QStringLiteral("Savannah Premium Enterprises Ltd");
    d.customer_phone = QStringLiteral("+254712345678");
    d.payment_method = QStringLiteral("M-Pesa");
    static const double rates[] = {16, 16, 8, 0, 16, 14};
    for (int i = 0; i < lines; ++i) {
        DocumentLineItem l;
        l.item_id = QStringLiteral("itm-%1-0a9f3c7e").arg(i);
        l.name = QStringLiteral("Maize flour 2kg bale, premium grade, lot %1").arg(i);
        l.quantity = 1 + i % 7;
        l.unit_price = 95.5 + i % 40;
        l.discount_percent = i % 5 == 0 ? 5 : 0;
        l.tax_rate = rates[i % 6];
        d.subtotal += l.net();
        d.tax_total += l.taxAmount();
        d.line_items.append(l);
    }
    d.grand_total = d.subtotal + d.tax_total;
    return d;
}

FinancialDocument benchOneLineSale(const QString& tenantId, const QString& idPrefix, const QString& itemIdPrefix,
                                   int items, int i, const QDateTime& createdAt)
{
    FinancialDocument d;
    d.id = idPrefix + QString::number(i);
    d.local_uuid = d.id;
    d.tenant_id = tenantId;
    d.doc_type = i % 5 == 0 ? QStringLiteral("invoice") : QStringLiteral("receipt");
    d.doc_number = QStringLiteral("DOC-%1").arg(i + 1, 7, 10, QLatin1Char('0'));
    d.status = i % 5 == 0 ? QStringLiteral("sent") : QStringLiteral("paid");
    d.customer_name = QStringLiteral("Customer %1").arg(i % 700);
    d.payment_method = i % 2 ? QStringLiteral("Cash") : QStringLiteral("M-Pesa");
    d.created_at = createdAt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
    DocumentLineItem line;
    line.item_id = itemIdPrefix + QString::number(i % items);
    line.name = QStringLiteral("Catalogue product %1").arg(i % items, 6, 10, QLatin1Char('0'));
    line.quantity = 1 + i % 3;
    line.unit_price = 30 + i % 520;
    d.line_items = {line};
    d.subtotal = line.net();
    d.tax_total = line.taxAmount();
    d.grand_total = d.subtotal + d.tax_total;
    return d;
}

} // namespace zuvenika::bench
