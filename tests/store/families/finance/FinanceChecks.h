#pragma once

// What the finance family tests set up and read back: documents of the tenant "t1" saved as
// they would be by a sale or an invoice, and the raw stored value of a family key.
#include "../StockFamilyChecks.h"

#include "store/common/JsonFields.h"
#include "store/documents/FinancialDocument.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace zuvenika::test {

// A document of "t1" with one untaxed line of the total (subtotal = grand total), created at the
// given time ("yyyy-MM-ddTHH:mm:ss.zzzZ"); id and local id are "id-" and the number.
inline FinancialDocument saveDoc(VaultCore& db, const QString& number, const QString& type,
                                 const QString& status, double total, const QString& createdAt,
                                 const QJsonObject& meta = {}, const QString& itemId = QString())
{
    FinancialDocument d;
    d.id = "id-" + number;
    d.local_uuid = d.id;
    d.tenant_id = "t1";
    d.doc_type = type;
    d.doc_number = number;
    d.status = status;
    d.subtotal = total;
    d.grand_total = total;
    d.customer_name = "Amina Otieno";
    DocumentLineItem line;
    line.item_id = itemId;
    line.name = "Goods";
    line.unit_price = total;
    line.tax_rate = 0;
    d.line_items = {line};
    d.created_at = createdAt;
    d.updated_at = createdAt;
    if (!meta.isEmpty())
        d.metadata = json::compact(meta);
    if (!db.saveDocument(d, false))
        qWarning("document %s not saved", qPrintable(number));
    return d;
}

inline FinancialDocument storedDoc(const VaultCore& db, const QString& number)
{
    for (const FinancialDocument& d : db.getDocuments("t1", QString()))
        if (d.doc_number == number)
            return d;
    return {};
}

inline QString rawValue(const QString& dbPath, const QString& key)
{
    return RawSqlite(dbPath, true).scalar("SELECT v_enc FROM secure_kv WHERE k = ?", {key}).toString();
}

// Stores the records as a family list of "t1" under the key, as their family would write them.
template <typename R>
bool storeRecords(VaultCore& db, const QString& key, const QList<R>& records, QJsonObject (*write)(const R&))
{
    QJsonArray list;
    for (const R& r : records)
        list.append(write(r));
    return db.setSecret(key, QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact)));
}

inline int rowCount(const QString& dbPath, const char* sql)
{
    return RawSqlite(dbPath, true).scalar(sql).toInt();
}

} // namespace zuvenika::test
