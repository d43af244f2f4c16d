// Conversions of an open document: a purchase order into a supplier bill, a quotation into an
// invoice. The new record and the source's settled state commit together, so a failure between
// them leaves neither, and a source that was converted meanwhile is refused.
#include "store/VaultCore.h"

#include "store/common/JsonFields.h"
#include "store/common/OperationHelpers.h"
#include "store/documents/FinancialDocument.h"
#include "store/ledger/ExpenseBill.h"

namespace zuvenika {

namespace {

// Still the open document of that type the conversion was offered for?
bool stillOpen(const FinancialDocument& source, const QString& docType)
{
    return source.doc_type == docType && source.status != QLatin1String("paid")
        && source.status != QLatin1String("void");
}

} // namespace

QString VaultCore::recordChangedText()
{
    return QStringLiteral("This record changed since the list was shown; the list has been refreshed.");
}

bool VaultCore::convertPurchaseOrderToBill(const QString& tenantId, const QString& orderId, const ExpenseBill& bill,
                                           QString* error)
{
    const QString tenant = tenantOr(tenantId);
    return writeAndAnnounce(
        [&] {
            FinancialDocument order;
            if (!findDocument(tenant, orderId, &order) || !stillOpen(order, QStringLiteral("purchase_order"))
                || !json::stringMember(json::parseObject(order.metadata), QStringLiteral("last_grn_number")).value_or(QString()).isEmpty())
                return failWith(error, recordChangedText());
            ExpenseBill stored = bill;
            stored.tenant_id = tenant;
            if (!upsertExpenseBill(stored, true))
                return failWith(error, QStringLiteral("The supplier bill could not be saved; nothing was converted."));
            order.status = QStringLiteral("paid");
            return saveDocument(order, true, error);
        },
        DataChanged, QString(), error);
}

bool VaultCore::convertQuotationToInvoice(const QString& tenantId, const QString& quoteId,
                                          const FinancialDocument& invoice, QString* error)
{
    const QString tenant = tenantOr(tenantId);
    return writeAndAnnounce(
        [&] {
            FinancialDocument quote;
            if (!findDocument(tenant, quoteId, &quote) || !stillOpen(quote, QStringLiteral("quote")))
                return failWith(error, recordChangedText());
            FinancialDocument stored = invoice;
            stored.tenant_id = tenant;
            if (!saveDocument(stored, true, error))
                return false;
            quote.status = QStringLiteral("paid");
            return saveDocument(quote, true, error);
        },
        DataChanged, QString(), error);
}

} // namespace zuvenika
