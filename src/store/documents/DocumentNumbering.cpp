#include "store/documents/DocumentNumbering.h"
#include "store/common/OperationHelpers.h"

#include "store/common/StatementGuard.h"
#include "store/common/TransactionGuard.h"

#include <QHash>
#include <QStringList>

#include <algorithm>

namespace zuvenika {

QString DocumentNumbering::prefixForType(const QString& docType)
{
    static const QHash<QString, QString> prefixes{
        {"invoice", "INV"},      {"receipt", "RCP"},     {"proforma_invoice", "PRF"}, {"payment_voucher", "PV"},
        {"quote", "QUO"},        {"credit_note", "CRN"}, {"debit_note", "DBN"},       {"purchase_order", "LPO"},
        {"delivery_note", "DLV"}, {"grn", "GRN"},        {"financial_statement", "FIN"},
    };
    return prefixes.value(docType, QStringLiteral("INV"));
}

QString DocumentNumbering::format(const QString& docType, const QDate& date, qint64 sequence)
{
    return QStringLiteral("%1-%2-%3")
        .arg(prefixForType(docType), date.toString(QStringLiteral("yyyyMM")))
        .arg(sequence, 4, 10, QChar(u'0'));
}

qint64 DocumentNumbering::sequenceOf(const QString& docType, const QString& docNumber)
{
    // Statements carry the prefix of their kind, all counted in the one series of the type.
    static const QStringList statementPrefixes{"FIN-", "TB-", "BS-", "PNL-", "AP-", "AR-", "VAT-"};
    QString prefix = prefixForType(docType) + u'-';
    if (docType == QLatin1String("financial_statement")) {
        const auto it = std::find_if(statementPrefixes.begin(), statementPrefixes.end(),
                                     [&](const QString& p) { return docNumber.startsWith(p); });
        if (it == statementPrefixes.end())
            return 0;
        prefix = *it;
    }
    if (!docNumber.startsWith(prefix))
        return 0;
    const QStringView rest = QStringView(docNumber).mid(prefix.size());
    // yyyyMM, '-', then the count in digits only
    if (rest.size() < 8 || rest[6] != u'-')
        return 0;
    for (int i = 0; i < 6; ++i)
        if (!rest[i].isDigit())
            return 0;
    const QStringView digits = rest.mid(7);
    for (QChar c : digits)
        if (c < u'0' || c > u'9')
            return 0;
    bool ok = false;
    const qint64 n = digits.toLongLong(&ok);
    return ok && n > 0 ? n : 0;
}

QString DocumentNumbering::counterKey(const QString& tenantId, const QString& docType)
{
    return QStringLiteral("document_number_counter:%1:%2").arg(docType, tenantId);
}

bool DocumentNumbering::ensureUniqueIndex(sqlite3* db, QMap<QString, int>* renamedPerTenant, QString* error)
{
    {
        StatementGuard exists(db, "SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = 'idx_docs_number_unique';");
        if (exists.next())
            return true;
    }
    TransactionGuard txn(db);
    if (!txn.usable())
        return failWith(error, txn.beginError());
    // Later duplicates, oldest first within each number.
    struct Rename { QString id, number, tenant; };
    QList<Rename> toRename;
    {
        StatementGuard q(db, "SELECT d.id, d.doc_number, d.tenant_id, d.doc_type FROM documents d JOIN ("
                             " SELECT tenant_id, doc_type, doc_number FROM documents"
                             " GROUP BY tenant_id, doc_type, doc_number HAVING COUNT(*) > 1) g"
                             " ON d.tenant_id = g.tenant_id AND d.doc_type = g.doc_type AND d.doc_number = g.doc_number"
                             " ORDER BY d.tenant_id, d.doc_type, d.doc_number, d.created_at, d.rowid;");
        QString lastKey;
        while (q.next()) {
            const QString key = q.text(2) + u'\n' + q.text(3) + u'\n' + q.text(1);
            if (key == lastKey)
                toRename.append({q.text(0), q.text(1), q.text(2)});
            lastKey = key;
        }
        if (q.lastCode() != SQLITE_DONE)
            return failWith(error, QString::fromUtf8(sqlite3_errmsg(db)));
    }
    for (const Rename& r : toRename) {
        const QString& id = r.id;
        const QString& number = r.number;
        // Find a free suffix within the same tenant and type.
        for (int n = 2;; ++n) {
            const QString candidate = number + u'-' + QString::number(n);
            StatementGuard taken(db, "SELECT 1 FROM documents WHERE doc_number = ? AND tenant_id = "
                                     "(SELECT tenant_id FROM documents WHERE id = ?) AND doc_type = "
                                     "(SELECT doc_type FROM documents WHERE id = ?) LIMIT 1;");
            taken.bindAll(candidate, id, id);
            if (taken.next())
                continue;
            StatementGuard u(db, "UPDATE documents SET doc_number = ? WHERE id = ?;");
            if (!u.bindAll(candidate, id).exec())
                return failWith(error, QString::fromUtf8(sqlite3_errmsg(db)));
            break;
        }
    }
    if (!execSql(db, "CREATE UNIQUE INDEX IF NOT EXISTS idx_docs_number_unique "
                     "ON documents(tenant_id, doc_type, doc_number);", error))
        return false;
    if (!txn.commit(error))
        return false;
    if (renamedPerTenant)
        for (const Rename& r : toRename)
            ++(*renamedPerTenant)[r.tenant];
    return true;
}

} // namespace zuvenika
