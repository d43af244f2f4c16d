#pragma once
// The sale, the business and the HTML readers the receipt tests share.

#include "store/documents/FinancialDocument.h"
#include "store/settings/TenantConfig.h"

#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace zuvenika::test {

// A cash sale of three lines whose figures are the cents the sale stored: every line's gross,
// discount and tax rounded, the totals their sums.
inline FinancialDocument fixtureSale()
{
    FinancialDocument d;
    d.id = QStringLiteral("0b6f9d1e-1c55-4f39-9a3e-7f0c2c7d9a10");
    d.tenant_id = QStringLiteral("tenant-fixture");
    d.doc_type = QStringLiteral("receipt");
    d.doc_number = QStringLiteral("RCP-202603-0042");
    d.status = QStringLiteral("paid");
    d.currency = QStringLiteral("KES");
    d.customer_name = QStringLiteral("Amina Wanjiru");
    d.customer_phone = QStringLiteral("+254712345678");
    d.payment_method = QStringLiteral("Cash");
    d.created_at = QStringLiteral("2026-03-05T11:07:00.000Z"); // 14:07 in Nairobi
    DocumentLineItem a;
    a.name = QStringLiteral("Maize flour 2kg");
    a.quantity = 2;
    a.unit_price = 100;
    a.discount_percent = 10;
    a.tax_rate = 16; // 200 - 20 = 180, tax 28.80: 208.80
    DocumentLineItem b;
    b.name = QStringLiteral("Sugar 1kg");
    b.quantity = 1;
    b.unit_price = 1.28;
    b.discount_percent = 5;
    b.tax_rate = 16; // 1.28 - 0.06 = 1.22, tax 0.20: 1.42 (unrounded it would print 1.41)
    DocumentLineItem c;
    c.name = QStringLiteral("Cooking oil 500ml");
    c.quantity = 3;
    c.unit_price = 250;
    c.discount_percent = 0;
    c.tax_rate = 0; // 750.00
    d.line_items = {a, b, c};
    d.subtotal = 180 + 1.22 + 750;   // 931.22
    d.tax_total = 28.80 + 0.20;      // 29.00
    d.grand_total = 960.22;
    d.metadata = QStringLiteral(R"({"cash_tendered":1000,"change_due":39.78,"payment_reference":"CASH-0042"})");
    return d;
}

inline TenantConfig fixtureTenant()
{
    TenantConfig t;
    t.id = QStringLiteral("tenant-fixture");
    t.name = QStringLiteral("Savannah Mini Mart");
    t.country_code = QStringLiteral("KE");
    t.phone = QStringLiteral("+254700111222");
    t.email = QStringLiteral("hello@savannah.example");
    return t;
}

inline QString withMetadata(const QJsonObject& meta)
{
    return QString::fromUtf8(QJsonDocument(meta).toJson(QJsonDocument::Compact));
}

// The images of a page, in order, decoded from their data: URIs.
inline QList<QImage> htmlImages(const QString& html)
{
    QList<QImage> images;
    static const QRegularExpression src(QStringLiteral(R"re(<img src="data:image/(?:png|jpeg);base64,([A-Za-z0-9+/=]+)")re"));
    for (auto it = src.globalMatch(html); it.hasNext();)
        images << QImage::fromData(QByteArray::fromBase64(it.next().captured(1).toLatin1()));
    return images;
}

// The page's text without its markup (each tag read as a space), with entities read back and white space collapsed.
inline QString htmlPlainText(const QString& html)
{
    QString t = html;
    t.replace(QRegularExpression(QStringLiteral("<[^>]*>")), QStringLiteral(" "));
    t.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    t.replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return t.simplified();
}

} // namespace zuvenika::test
