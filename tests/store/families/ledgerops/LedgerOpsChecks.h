#pragma once

// What the books' register tests set up and read: a document of money taken, saved as the checkout
// would, and the newest audit event of a type.
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"

namespace zuvenika::test {

inline bool saveMoneyDocument(VaultDatabase& db, const QString& method, double total, const QString& createdAt,
                              const QString& type = "receipt", const QString& metadata = QString(),
                              const QString& status = "paid")
{
    FinancialDocument d;
    d.id = VaultCore::newUuid();
    d.local_uuid = d.id;
    d.tenant_id = "t1";
    d.doc_type = type;
    d.doc_number = db.nextDocumentNumber("t1", type);
    d.status = status;
    d.payment_method = method;
    DocumentLineItem line;
    line.name = "Goods";
    line.unit_price = total;
    line.tax_rate = 0;
    d.line_items = {line};
    d.subtotal = total;
    d.grand_total = total;
    d.metadata = metadata;
    d.created_at = createdAt;
    d.updated_at = createdAt;
    return db.saveDocument(d, false);
}

// The summary of the tenant's newest audit event of the type (its severity into severity).
inline QString latestEvent(const VaultDatabase& db, const QString& type, QString* severity = nullptr)
{
    for (const SecurityAuditEvent& e : db.getSecurityAuditLog("t1", 50))
        if (e.event_type == type) {
            if (severity)
                *severity = e.severity;
            return e.summary;
        }
    return {};
}

} // namespace zuvenika::test
