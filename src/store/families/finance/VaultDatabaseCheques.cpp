// Post-dated cheques: the register, and the money each posts when it matures. A customer's cheque
// repays what the customer owes (a debt-repayment receipt that also takes what it pays off the open
// invoices, all undone if the cheque bounces); a cheque to a supplier pays the supplier's open bills
// first and books only the rest as an expense.
#include "store/common/JsonFields.h"
#include "store/documents/DocumentBalance.h"
#include "store/families/FamilyOperations.h"
#include "store/families/finance/PostDatedChequeRecord.h"
#include "store/ledger/ExpenseBill.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <algorithm>

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(PostDatedChequeRecord, ZUVENIKA_POST_DATED_CHEQUE_RECORD);

namespace {

using Cheques = FamilyList<PostDatedChequeRecord>;

bool incoming(const PostDatedChequeRecord& c)
{
    return c.direction == QLatin1String("incoming_customer");
}

// The cheque's id, number and the party's customer id, as both of its documents carry them.
QJsonObject chequeMetadata(const PostDatedChequeRecord& c, const QString& numberKey)
{
    QJsonObject meta{{numberKey, c.pdc_number}, {QStringLiteral("cheque_number"), c.cheque_number}};
    if (!c.party_id.isEmpty())
        meta.insert(QStringLiteral("customer_id"), c.party_id);
    return meta;
}

// A document to the cheque's party in its currency, with the metadata, noted on the cheque.
bool postChequeDocument(VaultCore& store, const QString& tenant, PostDatedChequeRecord& c, FamilyPostings::Document doc,
                        const QJsonObject& meta, FinancialDocument* out)
{
    doc.currency = c.currency;
    doc.customerName = c.party_name;
    doc.customerPhone = c.party_phone;
    doc.metadata = json::compact(meta);
    if (!FamilyPostings::document(store, tenant, doc, out, nullptr))
        return false;
    c.linked_doc_number = out->doc_number;
    return true;
}

// Open bills of the cheque's supplier, oldest first: matched by vendor id, or by the name trimmed
// and ignoring case, as the supplier statement matches them.
QList<ExpenseBill> openBillsOf(const VaultCore& store, const QString& tenant, const PostDatedChequeRecord& c)
{
    const QString name = c.party_name.trimmed();
    QList<ExpenseBill> open;
    for (const ExpenseBill& b : store.getExpensesAndBills(tenant, QStringLiteral("bill"))) {
        if (b.status == QLatin1String("paid") || b.status == QLatin1String("void")
            || b.total_amount - b.amount_paid <= 0.005)
            continue;
        const bool byId = !c.party_id.isEmpty() && b.vendor_id == c.party_id;
        const bool byName = !name.isEmpty() && b.vendor_name.trimmed().compare(name, Qt::CaseInsensitive) == 0;
        if (byId || byName)
            open.append(b);
    }
    std::stable_sort(open.begin(), open.end(), [](const ExpenseBill& a, const ExpenseBill& b) {
        return a.expense_date != b.expense_date ? a.expense_date < b.expense_date : a.ref_number < b.ref_number;
    });
    return open;
}

// The open invoices a customer's cheque repays: the party's (by the customer id an invoice names
// and the cheque carries, else by name), the one the cheque's notes name first, then oldest first.
QList<FinancialDocument> invoicesRepaid(const VaultCore& store, const QString& tenant, const PostDatedChequeRecord& c)
{
    QList<FinancialDocument> open;
    for (const FinancialDocument& doc : store.getDocuments(tenant, QStringLiteral("invoice"))) {
        if (doc.status == QLatin1String("void") || documentBalanceDue(doc) <= 0.005)
            continue;
        const QString owner =
            json::stringMember(json::parseObject(doc.metadata), QStringLiteral("customer_id")).value_or(QString()).trimmed();
        // A cheque logged by the party's name alone (the register's) matches by name too.
        const bool byName = doc.customer_name.trimmed().compare(c.party_name.trimmed(), Qt::CaseInsensitive) == 0;
        if (owner.isEmpty() || c.party_id.isEmpty() ? byName : owner == c.party_id)
            open.append(doc);
    }
    std::stable_sort(open.begin(), open.end(), [](const auto& a, const auto& b) { return a.created_at < b.created_at; });
    static const QRegularExpression kBreaks(QStringLiteral("[\\s,;:()#]+"));
    const QStringList words = c.notes.split(kBreaks, Qt::SkipEmptyParts);
    std::stable_partition(open.begin(), open.end(), [&](const FinancialDocument& d) {
        return words.contains(d.doc_number, Qt::CaseInsensitive);
    });
    return open;
}

// Each invoice takes what it still owes of the amount, as a credit note's offset does: its balance
// due falls while the receipt carries the money, so nothing is counted twice. What each took, with
// the status it had, is kept for a bounce to put back.
bool offsetInvoices(VaultCore& store, QList<FinancialDocument> invoices, double amount, QJsonArray* taken)
{
    for (FinancialDocument& inv : invoices) {
        if (amount <= 0.005)
            break;
        const double take = std::min(documentBalanceDue(inv), amount);
        taken->append(QJsonObject{{QStringLiteral("id"), inv.id}, {QStringLiteral("amount"), take},
                                  {QStringLiteral("status"), inv.status}});
        QJsonObject meta = json::parseObject(inv.metadata);
        meta.insert(QStringLiteral("credit_applied"), documentCreditApplied(inv) + take);
        inv.metadata = json::compact(meta);
        if (documentBalanceDue(inv) <= 0.005)
            inv.status = QStringLiteral("paid");
        inv.updated_at = VaultCore::nowIsoUtc();
        if (!store.saveDocument(inv, true))
            return false;
        amount -= take;
    }
    return true;
}

// The bounce of a cleared cheque: its receipt void and what it took off each invoice owed again.
bool undoRepayment(VaultCore& store, const QString& tenant, const QString& chequeId)
{
    for (FinancialDocument receipt : store.getDocuments(tenant, QStringLiteral("receipt"))) {
        const QJsonObject meta = json::parseObject(receipt.metadata);
        if (receipt.status == QLatin1String("void") || meta.value(QLatin1String("pdc_id")).toString() != chequeId)
            continue;
        receipt.status = QStringLiteral("void");
        receipt.updated_at = VaultCore::nowIsoUtc();
        if (!store.saveDocument(receipt, true))
            return false;
        for (const QJsonValue& v : meta.value(QLatin1String("invoices_repaid")).toArray()) {
            const QJsonObject part = v.toObject();
            FinancialDocument inv;
            if (!store.findDocument(tenant, part.value(QLatin1String("id")).toString(), &inv)
                || inv.status == QLatin1String("void"))
                continue;
            QJsonObject invMeta = json::parseObject(inv.metadata);
            invMeta.insert(QStringLiteral("credit_applied"),
                           std::max(documentCreditApplied(inv) - part.value(QLatin1String("amount")).toDouble(), 0.0));
            inv.metadata = json::compact(invMeta);
            // Paid by the cheque: open again under the status it had, unless something else paid it since.
            if (inv.status == QLatin1String("paid")) {
                inv.status = part.value(QLatin1String("status")).toString();
                if (documentBalanceDue(inv) <= 0.005)
                    inv.status = QStringLiteral("paid");
            }
            inv.updated_at = VaultCore::nowIsoUtc();
            if (!store.saveDocument(inv, true))
                return false;
        }
    }
    return true;
}

} // namespace

// A bounced cheque is done with.
const FamilySpec<PostDatedChequeRecord> kPostDatedCheques{
    .family = FamilyRegistry::postDatedCheques,
    .blank = {{.member = &PostDatedChequeRecord::maturity_date, .spaces = false, .days = 14}},
    .require = {{.texts = {&PostDatedChequeRecord::party_name, &PostDatedChequeRecord::cheque_number},
                 .above = {{&PostDatedChequeRecord::amount, 0}}}},
    .guard = {.member = &PostDatedChequeRecord::status, .never = {"bounced"}},
};

ZUVENIKA_FAMILY_GETTERS(VaultCore::getPostDatedCheques, VaultCore::sharedPostDatedCheques, kPostDatedCheques);

bool VaultCore::upsertPostDatedCheque(const QString& tenantId, PostDatedChequeRecord& cheque)
{
    return Cheques::create(*this, kPostDatedCheques, tenantId, cheque, nullptr, {.place = Cheques::Place::Put});
}

bool VaultCore::clearPostDatedCheque(const QString& tenantId, const QString& chequeId, FinancialDocument* outDocument)
{
    FinancialDocument receipt;
    const auto clear = [&](Cheques& list, PostDatedChequeRecord& c) {
        const QString& tenant = list.tenant();
        c.status = QStringLiteral("cleared");
        c.updated_at = nowIsoUtc();
        if (incoming(c)) {
            // Money received on what the customer owes, not a sale.
            QJsonObject meta = chequeMetadata(c, QStringLiteral("pdc_number"));
            meta.insert(QStringLiteral("pdc_id"), c.id);
            meta.insert(QStringLiteral("is_debt_repayment"), true);
            QJsonArray repaid;
            if (!offsetInvoices(*this, invoicesRepaid(*this, tenant, c), c.amount, &repaid))
                return false;
            if (!repaid.isEmpty())
                meta.insert(QStringLiteral("invoices_repaid"), repaid);
            const FamilyPostings::Document cleared{
                .paymentMethod = QStringLiteral("Bank Transfer"),
                .notes = QStringLiteral("Cleared Cheque #%1 (%2 · %3)").arg(c.cheque_number, c.bank_name, c.pdc_number),
                .lineName = QStringLiteral("Post-Dated Cheque Clearance — %1 #%2").arg(c.bank_name, c.cheque_number),
                .unit = QStringLiteral("chq"),
                .amount = c.amount};
            if (!postChequeDocument(*this, tenant, c, cleared, meta, &receipt))
                return false;
        } else {
            // What the supplier is owed is paid first; only the rest is a new expense.
            double remaining = c.amount;
            for (const ExpenseBill& bill : openBillsOf(*this, tenant, c)) {
                if (remaining <= 0.005)
                    break;
                const double pay = std::min(remaining, bill.total_amount - bill.amount_paid);
                if (!recordBillPayment(tenant, bill.id, pay, QStringLiteral("Bank Transfer"), QStringLiteral("1010")))
                    return false;
                remaining -= pay;
                c.linked_doc_number = bill.ref_number;
            }
            if (remaining > 0.005) {
                const FamilyPostings::Bill expense{
                    .vendorName = c.party_name, .vendorId = c.party_id, .accountCode = QStringLiteral("5000"),
                    .accountName = QStringLiteral("Supplier Cheque Clearance (%1)").arg(c.pdc_number),
                    .paidFrom = QStringLiteral("1010"), .paymentMethod = QStringLiteral("Bank Transfer"),
                    .currency = c.currency, .amount = remaining,
                    .notes = QStringLiteral("Outgoing PDC %1 · %2 Cheque #%3")
                                 .arg(c.pdc_number, c.bank_name, c.cheque_number)};
                ExpenseBill bill;
                if (!FamilyPostings::paidBill(*this, tenant, expense, &bill, nullptr))
                    return false;
                c.linked_doc_number = bill.ref_number;
            }
        }
        return true;
    };
    return familyPosted(
        Cheques::update(*this, kPostDatedCheques, tenantId, chequeId, nullptr, nullptr,
                        {.step = clear, .guard = {.member = &PostDatedChequeRecord::status, .never = {"cleared"}}}),
        outDocument, receipt);
}

bool VaultCore::bouncePostDatedCheque(const QString& tenantId, const QString& chequeId, double bounceFee,
                                      FinancialDocument* outDocument)
{
    FinancialDocument invoice;
    const auto bounce = [&](Cheques& list, PostDatedChequeRecord& c) {
        const QString& tenant = list.tenant();
        const bool wasCleared = c.status == QLatin1String("cleared");
        // A cleared supplier cheque stands in the bills it paid.
        if (!incoming(c) && wasCleared)
            return false;
        c.status = QStringLiteral("bounced");
        c.bounce_fee = std::max(bounceFee, 0.0);
        c.updated_at = nowIsoUtc();
        // The repayment never happened: the debt stands again, on the invoices as on the statement.
        if (incoming(c) && wasCleared && !undoRepayment(*this, tenant, c.id))
            return false;
        if (incoming(c) && c.bounce_fee > 0.005) {
            // Only the fee is billed: the debt the cheque was to pay is still on the account.
            QJsonObject meta = chequeMetadata(c, QStringLiteral("bounced_pdc_number"));
            meta.insert(QStringLiteral("bounce_fee"), c.bounce_fee);
            const FamilyPostings::Document penalty{
                .type = QStringLiteral("invoice"), .status = QStringLiteral("unpaid"),
                .paymentMethod = QStringLiteral("Credit"),
                .notes = QStringLiteral("Dishonoured / Bounced Cheque #%1 (%2 · %3)")
                             .arg(c.cheque_number, c.bank_name, c.pdc_number),
                .lineName = QStringLiteral("Bank Dishonoured Cheque / Bounce Penalty"), .unit = QStringLiteral("fee"),
                .amount = c.bounce_fee};
            if (!postChequeDocument(*this, tenant, c, penalty, meta, &invoice))
                return false;
        }
        return true;
    };
    const FamilyAudit<PostDatedChequeRecord> bounced{
        .type = "cheque_bounced", .severity = "warning", .summary = [](const PostDatedChequeRecord& c) {
            return QStringLiteral("Cheque %1 (#%2 · %3) for %4 %5 marked BOUNCED (Penalty: %4 %6)")
                .arg(c.pdc_number, c.cheque_number, c.party_name, c.currency, familyAmount(c.amount),
                     familyAmount(c.bounce_fee));
        }};
    return familyPosted(Cheques::update(*this, kPostDatedCheques, tenantId, chequeId, nullptr, nullptr,
                                        {.step = bounce, .audit = bounced}),
                        outDocument, invoice);
}

} // namespace zuvenika
