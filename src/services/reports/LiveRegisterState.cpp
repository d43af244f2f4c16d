#include "services/reports/LiveRegisterState.h"

#include "core/Clock.h"
#include "services/reports/ReportSaleRules.h"
#include "store/VaultCore.h"
#include "store/documents/FinancialDocument.h"
#include "store/settings/TenantConfig.h"
#include "store/settings/UserProfile.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace zuvenika {

namespace {

enum class RegisterTender { Wallet, Mpesa, Card, Bank, Cash };

RegisterTender registerTenderOf(const QString& method)
{
    const QString m = method.trimmed().toLower();
    const auto any = [&](std::initializer_list<const char*> words) {
        return std::any_of(words.begin(), words.end(), [&](const char* w) { return m.contains(QLatin1String(w)); });
    };
    if (m.contains(QLatin1String("wallet")))
        return RegisterTender::Wallet;
    if (any({"mpesa", "m-pesa", "mobile"}))
        return RegisterTender::Mpesa;
    if (any({"card", "visa", "master"}))
        return RegisterTender::Card;
    if (any({"bank", "transfer", "eft"}))
        return RegisterTender::Bank;
    return RegisterTender::Cash;
}

// The parts of a split payment worth counting (above half a cent), each with its method ("Cash"
// when it names none); empty when the document was not paid by split tender.
QList<std::pair<QString, double>> splitLegsOf(const QJsonObject& metadata)
{
    QList<std::pair<QString, double>> legs;
    for (const QJsonValue& element : metadata.value(QLatin1String("split_tenders")).toArray()) {
        const QJsonObject leg = element.toObject();
        const double amount = leg.value(QLatin1String("amount")).toDouble(0);
        if (amount > 0.005)
            legs.append({leg.value(QLatin1String("method")).toString(QStringLiteral("Cash")), amount});
    }
    return legs;
}

bool hasSplitTenders(const QJsonObject& metadata)
{
    return !metadata.value(QLatin1String("split_tenders")).toArray().isEmpty();
}

// The cash part of money taken on account: its cash legs, or all of it when it was paid in cash.
double cashTakenOnAccount(const FinancialDocument& doc, const QJsonObject& metadata)
{
    if (!hasSplitTenders(metadata))
        return LiveRegisterState::isCashTender(doc.payment_method) ? doc.grand_total : 0;
    double cash = 0;
    for (const auto& [method, amount] : splitLegsOf(metadata))
        if (LiveRegisterState::isCashTender(method))
            cash += amount;
    return cash;
}

// An invoice, not void, saved after the period began: a payment on it may have come in since.
bool mayBePaidSince(const FinancialDocument& doc, const QDateTime& start)
{
    if (doc.doc_type != QLatin1String("invoice") || doc.status == QLatin1String("void"))
        return false;
    const QDateTime saved = QDateTime::fromString(doc.updated_at.trimmed(), Qt::ISODateWithMs);
    return saved.isValid() && saved > start;
}

// An invoice paid in parts (a deposit, then its balance): each payment is money of the period it
// came in, under its own way, as the ledger posts it. The invoice is a sale of the period it was
// settled in, whose payments are its tenders (what came in on an earlier day was taken on account
// then); before it is settled, its cash is cash on account. Whether it was settled in the period.
bool takeInvoicePayments(ZReportRecord& z, const FinancialDocument& doc, const QJsonObject& metadata,
                         const QDateTime& start, double& cashOnAccount)
{
    const auto inPeriod = [&](const QDateTime& t) { return t.isValid() && (!start.isValid() || t > start); };
    const bool settled = inPeriod(ReportSaleRules::settledAt(doc, metadata));
    for (const ReportSaleRules::Payment& p : ReportSaleRules::invoicePayments(doc, metadata)) {
        if (!inPeriod(p.at))
            continue;
        if (settled)
            LiveRegisterState::classifyTenderMethod(z, p.method, p.amount);
        else if (LiveRegisterState::isCashTender(p.method))
            cashOnAccount += p.amount;
    }
    return settled;
}

// A sale of the period: its number in the range, its totals in the period's.
void countSale(ZReportRecord& z, const FinancialDocument& doc)
{
    if (z.first_doc_no.isEmpty())
        z.first_doc_no = doc.doc_number;
    z.last_doc_no = doc.doc_number;
    ++z.tx_count;
    z.tax_total += doc.tax_total;
    z.net_sales += doc.subtotal;
    z.gross_sales += doc.grand_total;
    z.discount_total += doc.discount_amt;
}

QString closerName(const VaultCore& store, const QString& closedBy)
{
    if (!closedBy.trimmed().isEmpty())
        return closedBy.trimmed();
    const QString user = store.activeOperatorName();
    return user.isEmpty() ? QStringLiteral("Store Supervisor") : user;
}

} // namespace

bool LiveRegisterState::isCashTender(const QString& method)
{
    return registerTenderOf(method) == RegisterTender::Cash;
}

void LiveRegisterState::classifyTenderMethod(ZReportRecord& record, const QString& method, double amount)
{
    switch (registerTenderOf(method)) {
    case RegisterTender::Wallet:
        return;
    case RegisterTender::Mpesa:
        record.mpesa_sales += amount;
        return;
    case RegisterTender::Card:
        record.card_sales += amount;
        return;
    case RegisterTender::Bank:
        record.bank_sales += amount;
        return;
    case RegisterTender::Cash:
        record.cash_sales += amount;
        return;
    }
}

ZReportRecord LiveRegisterState::read(const VaultCore* store, double countedCash, const QString& closedBy,
                                      const QString& notes, int* unreadableTimes)
{
    ZReportRecord z;
    if (unreadableTimes)
        *unreadableTimes = 0;
    if (!store || !store->isOpen())
        return z;
    const QString tenant = store->currentTenantId();
    const std::vector<ZReportRecord> sealed = store->getZReports(tenant);
    z.tenant_id = tenant;
    z.z_seq = nextZSequence(sealed);
    z.z_number = zReportNumber(z.z_seq);
    z.prev_grand_total = sealed.empty() ? 0 : sealed.front().new_grand_total;
    z.period_start = store->lastZClosureIso(tenant);
    z.period_end = Clock::nowIsoUtc();
    z.closed_by = closerName(*store, closedBy);
    const QString currency = store->tenantConfig().base_currency.trimmed();
    z.currency = currency.isEmpty() ? QStringLiteral("KES") : currency;
    z.opening_float = store->openingFloatAmount();
    z.notes = notes;

    const QDateTime start = QDateTime::fromString(z.period_start, Qt::ISODateWithMs);
    double cashOnAccount = 0;
    double cashRefunds = 0;
    int unreadable = 0;
    // Every document is read, so that each one whose time does not read is told of, wherever its
    // text would sort; newest first, walked oldest first so the first and last numbers come out in
    // order. Only the columns and the metadata: the walk adds up nothing from lines or customers.
    const QList<FinancialDocument> documents = store->getDocumentTotals(tenant);
    for (auto it = documents.crbegin(); it != documents.crend(); ++it) {
        const FinancialDocument& doc = *it;
        const QDateTime at = QDateTime::fromString(doc.created_at, Qt::ISODateWithMs);
        // A document without a readable time belongs to no period: counted in every one, it would
        // enter each closure and the grand total again.
        if (!at.isValid()) {
            ++unreadable;
            continue;
        }
        // An invoice made before the period and saved since may have been paid in it.
        const bool made = !start.isValid() || at > start;
        if (!made && !mayBePaidSince(doc, start))
            continue;
        if (doc.doc_type == QLatin1String("credit_note")) {
            z.refunds_total += doc.grand_total;
            if (ReportSaleRules::isCashRefund(doc))
                cashRefunds += doc.grand_total;
            continue;
        }
        if (doc.status == QLatin1String("void")) {
            z.refunds_total += doc.grand_total;
            continue;
        }
        const bool receipt = doc.doc_type == QLatin1String("receipt");
        if (!receipt && doc.doc_type != QLatin1String("invoice"))
            continue;
        const QJsonObject metadata = ReportSaleRules::metadataOf(doc);
        const bool paidInParts = !receipt && metadata.value(QLatin1String("payments")).isArray();
        if (!paidInParts && (!made || (!receipt && doc.status != QLatin1String("paid"))))
            continue;
        if (ReportSaleRules::isMoneyOnAccount(doc, metadata)) {
            if (receipt)
                cashOnAccount += cashTakenOnAccount(doc, metadata);
            continue;
        }
        if (paidInParts && !takeInvoicePayments(z, doc, metadata, start, cashOnAccount))
            continue;
        countSale(z, doc);
        if (paidInParts)
            continue;
        if (hasSplitTenders(metadata)) {
            for (const auto& [method, amount] : splitLegsOf(metadata))
                classifyTenderMethod(z, method, amount);
        } else {
            classifyTenderMethod(z, doc.payment_method, doc.grand_total);
        }
    }

    // Cash the back office paid from the drawer's account in the period left the drawer as a till
    // paid-out does: it is no shortage.
    const double drawer = z.opening_float + z.cash_sales + cashOnAccount - cashRefunds
        + store->computeOpenPeriodCashMovementNet(tenant) - store->computeOpenPeriodBackOfficeCashPaid(tenant);
    z.expected_cash = std::max(0.0, drawer);
    z.counted_cash = countedCash >= 0 ? countedCash : z.expected_cash;
    z.variance_cash = z.counted_cash - z.expected_cash;
    z.new_grand_total = z.prev_grand_total + z.gross_sales;
    if (unreadableTimes)
        *unreadableTimes = unreadable;
    return z;
}

} // namespace zuvenika
