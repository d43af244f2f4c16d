/*
 * Fills in the header of a follow-up document and builds the text keys by which lines and serial
 * numbers are compared. Nothing is saved here: the caller completes the returned document and
 * stores it.
 */
#include "store/documents/DerivedDocument.h"

#include "core/AppConstants.h"
#include "store/documents/FinancialDocument.h"
#include "store/VaultCore.h"

namespace zuvenika {

FinancialDocument documentRaisedAgainst(const VaultCore& store, const QString& tenantId, const QString& docType,
                                        const FinancialDocument& source)
{
    FinancialDocument d;
    d.id = VaultCore::newUuid();
    d.local_uuid = d.id;
    d.tenant_id = tenantId;
    d.doc_type = docType;
    d.doc_number = store.nextDocumentNumber(tenantId, docType);
    d.status = QStringLiteral("paid");
    d.currency = source.currency.trimmed();
    if (d.currency.isEmpty())
        d.currency = store.tenantConfig().base_currency;
    if (d.currency.isEmpty())
        d.currency = AppConstants::defaultCurrency();
    d.customer_name = source.customer_name;
    d.customer_phone = source.customer_phone;
    d.customer_email = source.customer_email;
    d.created_at = VaultCore::nowIsoUtc();
    // Copied rather than read from the clock again, so both times are identical.
    d.updated_at = d.created_at;
    return d;
}

// Item " 12 " without a variant gives "item:12|", and a line named "Sugar " without an item gives
// "name:sugar". The prefixes keep a name from ever equalling an item id.
QString documentLineKey(const QString& itemId, const QString& variantId, const QString& name)
{
    if (itemId.trimmed().isEmpty())
        return QStringLiteral("name:") + name.trimmed().toCaseFolded();
    return QStringLiteral("item:") + itemId.trimmed() + u'|' + variantId.trimmed();
}

QString serialNumberKey(const QString& serial)
{
    QString s = serial.trimmed();
    // Only ASCII changes, so "ab1é" becomes "AB1é"; upper-casing the whole string would also alter
    // the "é".
    for (QChar& c : s)
        if (c.unicode() < 128)
            c = c.toUpper();
    return s;
}

} // namespace zuvenika
