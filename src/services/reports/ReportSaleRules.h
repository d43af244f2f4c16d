#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

class QJsonObject;

namespace zuvenika {

struct FinancialDocument;

// What the sales reports count as a sale, as money on account and as a cash refund, so that the
// register readings, the shift report, the journal and the income statement agree.
class ReportSaleRules
{
public:
    ReportSaleRules() = delete;

    // Money the customer handed over on account (a debt repaid, a wallet topped up, a retainer for
    // revenue deferred): it is in the drawer, but nothing was sold.
    static bool isMoneyOnAccount(const FinancialDocument& doc, const QJsonObject& metadata);
    // A receipt or an invoice, not void and not money on account. Whether it is settled is the
    // caller's test.
    static bool isSale(const FinancialDocument& doc, const QJsonObject& metadata);
    // A settled sale: a sale that is a receipt or has been paid.
    static bool isSettledSale(const FinancialDocument& doc, const QJsonObject& metadata);
    // A refund paid back in notes and coins out of the drawer.
    static bool isCashRefund(const FinancialDocument& creditNote);
    // One payment on an invoice paid in parts: its method, its amount and when it was received.
    struct Payment
    {
        QString method;
        double amount = 0;
        QDateTime at;
    };
    // The payments listed on an invoice ("payments" of its metadata) above half a cent, each at
    // its own time, else at the invoice's; empty when it lists none.
    static QList<Payment> invoicePayments(const FinancialDocument& doc, const QJsonObject& metadata);
    // When a paid invoice was settled: at its last payment, else when it was made; invalid while
    // it is not paid.
    static QDateTime settledAt(const FinancialDocument& doc, const QJsonObject& metadata);
    // The document's metadata as an object (empty when there is none or it does not read).
    static QJsonObject metadataOf(const FinancialDocument& doc);
};

} // namespace zuvenika
