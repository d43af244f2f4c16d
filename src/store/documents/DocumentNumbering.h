#pragma once

#include <QDate>
#include <QString>

namespace zuvenika {

// The number series of documents: "<prefix>-<yyyyMM>-<count>", the count at least four digits and
// counting per tenant and type across months.
class DocumentNumbering
{
public:
    // INV for any type not in the list; the type is compared exactly.
    static QString prefixForType(const QString& docType);
    static QString format(const QString& docType, const QDate& date, qint64 sequence);
    // The count of a number of this type's series (for statements, of any statement kind's prefix),
    // or 0 when the number is of another form.
    static qint64 sequenceOf(const QString& docType, const QString& docNumber);
    // The secure_kv key of the tenant's counter for a type.
    static QString counterKey(const QString& tenantId, const QString& docType);
};

} // namespace zuvenika
