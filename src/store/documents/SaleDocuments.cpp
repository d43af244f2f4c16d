/*
 * Status and type settle most cases first, so metadata text is parsed only for a receipt whose
 * caller passed no object.
 */
#include "store/documents/SaleDocuments.h"

#include "store/common/JsonFields.h"
#include "store/documents/FinancialDocument.h"

namespace zuvenika {

bool countsAsSale(const FinancialDocument& doc, const QJsonObject* meta)
{
    if (doc.status == QLatin1String("void"))
        return false;
    if (doc.doc_type == QLatin1String("invoice"))
        return true;
    if (doc.doc_type != QLatin1String("receipt"))
        return false;
    if (!meta && doc.metadata.isEmpty())
        return true;
    const QJsonObject parsed = meta ? QJsonObject() : json::parseObject(doc.metadata);
    // A passed object wins over doc.metadata; parsed is a named local because m may refer to it.
    const QJsonObject& m = meta ? *meta : parsed;
    // A missing or non-boolean flag reads as false, so the text "true" still leaves a sale.
    return !m.value(QLatin1String("is_debt_repayment")).toBool(false)
        && !m.value(QLatin1String("is_wallet_topup")).toBool(false);
}

} // namespace zuvenika
