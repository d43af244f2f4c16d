#include "store/families/FamilyPostings.h"

#include "core/AppConstants.h"
#include "store/VaultCore.h"
#include "store/common/JsonFields.h"
#include "store/common/OperationHelpers.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/counter/CashDrawerMovement.h"
#include "store/frame/FamilyFrame.h"
#include "store/ledger/BooksCurrency.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/JournalEntry.h"

#include "core/Clock.h"

#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace zuvenika {

namespace {

bool failPosting(QString* error, const QString& failure, const QString& what)
{
    return failure.isEmpty() ? FamilyFrame::failSaving(error, what) : failWith(error, failure);
}

// The document's metadata with what the books read of its money: a service's revenue, a deposit
// held for the payer, a deposit held earlier applied here.
QString booksMetadata(const FamilyPostings::Document& spec)
{
    const double held = spec.kind == FamilyMoney::Kind::Deposit ? spec.amount : spec.held;
    if (!FamilyMoney::isService(spec.kind) && held <= 0.005 && spec.applied <= 0.005)
        return spec.metadata;
    QJsonObject meta = spec.metadata.isEmpty() ? QJsonObject() : json::parseObject(spec.metadata);
    if (FamilyMoney::isService(spec.kind))
        meta.insert(QLatin1String(FamilyMoney::kRevenueKey), QLatin1String(FamilyMoney::kServiceRevenue));
    if (held > 0.005)
        meta.insert(QLatin1String(FamilyMoney::kDepositHeldKey), held);
    if (spec.applied > 0.005)
        meta.insert(QLatin1String(FamilyMoney::kDepositAppliedKey), spec.applied);
    return json::compact(meta);
}

} // namespace

DocumentLineItem FamilyPostings::line(const QString& name, const QString& unit, double quantity, double unitPrice)
{
    DocumentLineItem l;
    l.name = name;
    l.unit = unit;
    l.quantity = quantity;
    l.unit_price = unitPrice;
    return l;
}

bool FamilyPostings::document(VaultCore& store, const QString& tenantId, const Document& spec, FinancialDocument* out,
                              QString* error)
{
    // Refused in the words that name the currency and where its rate is set, before the family's own.
    if (!BooksCurrency::rateForIssue(store, spec.currency, nullptr, error))
        return false;
    FinancialDocument doc;
    doc.id = VaultCore::newUuid();
    doc.local_uuid = doc.id;
    doc.tenant_id = tenantId;
    doc.doc_type = spec.type;
    doc.doc_number = spec.number.isEmpty() ? store.nextDocumentNumber(tenantId, spec.type) : spec.number;
    doc.status = spec.status;
    doc.currency = spec.currency.isEmpty() ? AppConstants::defaultCurrency() : spec.currency;
    doc.customer_name = spec.customerName;
    doc.customer_phone = spec.customerPhone;
    if (!spec.paymentMethod.isEmpty())
        doc.payment_method = spec.paymentMethod;
    else if (spec.type == QLatin1String("receipt"))
        doc.payment_method = QStringLiteral("M-Pesa");
    doc.notes = spec.notes;
    if (spec.lines.isEmpty()) {
        DocumentLineItem line;
        line.name = spec.lineName;
        line.unit = spec.unit;
        line.item_id = spec.itemId;
        line.quantity = spec.quantity;
        line.unit_price = spec.quantity == 1 ? spec.amount : spec.amount / std::max(spec.quantity, 0.0001);
        doc.line_items = {line};
    } else {
        doc.line_items = spec.lines;
    }
    // A line carries the rate its document's totals charge: none when the document charges no tax;
    // or, a catalogue item's line, its item's rate and the tax it adds.
    double tax = spec.taxTotal;
    if (spec.lineRates) {
        tax = 0;
        for (const DocumentLineItem& line : doc.line_items)
            tax += line.taxAmount();
        tax = std::round(tax * 100) / 100;
    } else {
        for (DocumentLineItem& line : doc.line_items)
            line.tax_rate = spec.taxTotal > 0.005 ? spec.taxRate : 0;
    }
    doc.subtotal = spec.amount;
    doc.tax_total = tax;
    doc.grand_total = spec.amount + tax;
    doc.metadata = booksMetadata(spec);
    doc.created_at = VaultCore::nowIsoUtc();
    doc.updated_at = doc.created_at;
    if (!store.saveDocument(doc, true))
        return failPosting(error, spec.failure, spec.type);
    if (out)
        *out = doc;
    return true;
}

bool FamilyPostings::journal(VaultCore& store, const QString& tenantId, const Journal& spec, QString* error,
                             QString* numberOut, JournalEntry* entryOut)
{
    if (spec.amount <= 0.005)
        return true; // nothing to post is no failure
    const QList<JournalLine> lines = spec.lines.isEmpty()
        ? QList<JournalLine>{JournalLine{spec.debitCode, spec.debitName, spec.amount, 0, spec.memo},
                             JournalLine{spec.creditCode, spec.creditName, 0, spec.amount, spec.memo}}
        : spec.lines;
    const bool posted =
        journalLines(store, tenantId, spec.memo, lines, spec.createdAt, nullptr, numberOut, entryOut, spec.entryDate);
    return posted || failPosting(error, spec.failure, QStringLiteral("journal"));
}

bool FamilyPostings::journalLines(VaultCore& store, const QString& tenantId, const QString& memo,
                                  const QList<JournalLine>& lines, const QString& createdAt, QString* error,
                                  QString* numberOut, JournalEntry* entryOut, const QString& entryDate)
{
    JournalEntry entry;
    for (const JournalLine& l : lines) {
        entry.total_debit += l.debit;
        entry.total_credit += l.credit;
    }
    if (entry.total_debit <= 0.005)
        return true; // nothing to post is no failure
    if (!store.ensureDefaultChartOfAccounts(tenantId))
        return FamilyFrame::failSaving(error, QStringLiteral("journal"));
    entry.id = VaultCore::newUuid();
    entry.tenant_id = tenantId;
    entry.entry_number = store.nextAccountingNumber(tenantId, QStringLiteral("JRN"));
    entry.entry_date = entryDate.isEmpty() ? Clock::today().toString(Qt::ISODate) : entryDate;
    entry.memo = memo;
    entry.lines = lines;
    entry.created_at = createdAt.isEmpty() ? VaultCore::nowIsoUtc() : createdAt;
    if (!store.upsertJournalEntry(entry, true))
        return FamilyFrame::failSaving(error, QStringLiteral("journal"));
    if (numberOut)
        *numberOut = entry.entry_number;
    if (entryOut)
        *entryOut = entry;
    return true;
}

bool FamilyPostings::paidBill(VaultCore& store, const QString& tenantId, const Bill& spec, ExpenseBill* out,
                              QString* error)
{
    if (!BooksCurrency::rateForIssue(store, spec.currency, nullptr, error))
        return false;
    ExpenseBill bill;
    bill.id = VaultCore::newUuid();
    bill.tenant_id = tenantId;
    bill.record_type = QStringLiteral("expense");
    bill.ref_number = store.nextAccountingNumber(tenantId, QStringLiteral("EXP"));
    bill.vendor_id = spec.vendorId;
    bill.vendor_name = spec.vendorName;
    bill.expense_account_code = spec.accountCode;
    const QString chartName = FamilyMoney::chartName(store, tenantId, spec.accountCode);
    bill.expense_account_name = chartName.isEmpty() ? spec.accountName : chartName;
    bill.paid_from_account_code = spec.paidFrom;
    bill.payment_method = spec.paymentMethod;
    bill.status = QStringLiteral("paid");
    bill.currency = spec.currency;
    bill.subtotal = spec.amount;
    bill.total_amount = spec.amount;
    bill.amount_paid = spec.amount;
    bill.expense_date = Clock::today().toString(Qt::ISODate);
    bill.due_date = bill.expense_date;
    bill.notes = spec.notes;
    if (!store.upsertExpenseBill(bill, true))
        return FamilyFrame::failSaving(error, QStringLiteral("bill"));
    if (out)
        *out = bill;
    return true;
}

bool FamilyPostings::stock(VaultCore& store, const QString& tenantId, const QString& itemId, double delta,
                           const QString& failure, QString* error)
{
    // The operation's own move: its event says so, never a manual adjustment.
    return store.adjustStock(tenantId, itemId, delta, QString(), nullptr, true)
        || failPosting(error, failure, QStringLiteral("stock change"));
}

bool FamilyPostings::drawerCash(VaultCore& store, const QString& tenantId, const char* type, double amount,
                                const QString& currency, const QString& reason)
{
    CashDrawerMovement movement;
    movement.movement_type = QLatin1String(type);
    movement.amount = amount;
    movement.currency = currency;
    movement.reason = reason;
    return store.recordCashDrawerMovement(tenantId, movement);
}

bool FamilyPostings::audit(VaultCore& store, const QString& tenantId, const QString& type, const QString& severity,
                           const QString& summary, QString* error)
{
    return FamilyFrame::audit(store, tenantId, type, severity, summary, error);
}

} // namespace zuvenika
