// The all-time sums of the settled sales, read without the documents' lines, notes or customers.
#include "store/VaultCore.h"
#include "core/AppConstants.h"
#include "store/common/FieldContexts.h"
#include "store/common/JsonFields.h"
#include "store/common/StatementGuard.h"
#include "store/documents/FinancialDocument.h"
#include "store/documents/SaleDocuments.h"
#include "store/documents/SettledSaleTotals.h"
#include "store/settings/TenantConfig.h"

#include <QMutexLocker>

namespace zuvenika {

SettledSaleTotals VaultCore::settledSaleTotals(const QString& tenantId) const
{
    const QString base = tenantConfig().base_currency.trimmed();
    SettledSaleTotals totals(base.isEmpty() ? AppConstants::defaultCurrency() : base);
    QMutexLocker lock(&mutex);
    if (!db)
        return totals;
    // Settled: a receipt in any status, or anything paid; whether it is a sale at all is decided
    // below with the metadata, which is decrypted only for the rows that carry some.
    StatementGuard q(db,
                     "SELECT id, doc_type, status, grand_total, tax_total, metadata_enc, currency FROM documents "
                     "WHERE tenant_id = ? AND doc_type IN ('receipt', 'invoice') AND status <> 'void' "
                     "AND (doc_type = 'receipt' OR status = 'paid');");
    q.bindAll(tenantId);
    FinancialDocument doc;
    while (q.next()) {
        doc.id = q.text(0);
        doc.doc_type = q.text(1);
        doc.status = q.text(2);
        const QString sealed = q.text(5);
        bool sale = true;
        if (!sealed.isEmpty()) {
            doc.metadata = dec(kDoc, doc.id, sealed);
            const QJsonObject meta = doc.metadata.isEmpty() ? QJsonObject() : json::parseObject(doc.metadata);
            // A retainer billed over a schedule is earned over it, not when it is paid.
            sale = countsAsSale(doc, &meta)
                && json::stringMember(meta, QStringLiteral("deferred_schedule_id")).value_or(QString()).isEmpty();
        }
        if (!sale)
            continue;
        totals.grand_total.add(q.real(3), q.text(6));
        totals.tax_total.add(q.real(4), q.text(6));
        ++totals.count;
    }
    return totals;
}

} // namespace zuvenika
