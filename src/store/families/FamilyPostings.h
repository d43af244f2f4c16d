#pragma once

#include "store/documents/DocumentLineItem.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/FamilyBills.h"
#include "store/families/FamilyMoney.h"
#include "store/frame/FamilyList.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/JournalLine.h"

#include <QList>
#include <QString>

#include <functional>
#include <limits>
#include <memory>

namespace zuvenika {

class VaultCore;
struct JournalEntry;

// The postings that family operations make inside their operation scope. Each fails with the
// family's own text ("Failed to ...") when it gives one, else with "Could not save the %1; nothing
// was changed."; the scope then rolls everything back.
class FamilyPostings
{
public:
    // A document of one line, as the families post money taken ("receipt", paid) or billed
    // ("invoice"): the amount is the line's price, subtotal and grand total.
    struct Document
    {
        QString type = QStringLiteral("receipt");
        QString status = QStringLiteral("paid");
        QString currency = {};
        QString customerName = {};
        QString customerPhone = {};
        QString paymentMethod = {}; // empty: "M-Pesa" on a receipt, the document default on others
        QString notes = {};
        QString lineName = {};
        QString unit = QStringLiteral("pcs");
        double amount = 0;
        double quantity = 1;  // the line's; its unit price is the amount shared over it
        QString itemId = {};       // the stock item the line names, if any
        QString number = {};       // a number of the family's own register; empty: the document numbering
        double taxTotal = 0;  // a family that charges tax gives it; its lines keep the rate
        double taxRate = 16;
        QString metadata = {};     // JSON object text, or empty
        QString failure = {};      // the family's "Failed to ..." text, or empty
        // What its money is: goods (product revenue), a service (service revenue) or a refundable
        // deposit (all of it owed to the payer until returned or applied).
        FamilyMoney::Kind kind = FamilyMoney::Kind::Goods;
        // Of a receipt's money, the part that is a deposit held for the payer (a deposit refunded,
        // on a credit note); and a deposit held earlier that this document applies to its bill.
        double held = 0;
        double applied = 0;
        // The lines keep the tax rates they carry (a catalogue item's) and the tax is theirs; else
        // every line takes taxRate when the document charges taxTotal.
        bool lineRates = false;
        // A document of several lines gives them here (their rates set as above) and the total as
        // the amount; the one-line fields above are then not read.
        QList<DocumentLineItem> lines = {};
    };
    // One line of such a document's lines.
    static DocumentLineItem line(const QString& name, const QString& unit, double quantity, double unitPrice);
    static bool document(VaultCore& store, const QString& tenantId, const Document& spec, FinancialDocument* out,
                         QString* error);

    // A two-line journal of today, source "manual"; an amount of 0.005 or less posts nothing.
    struct Journal
    {
        QString memo = {};
        QString debitCode = {};
        QString debitName = {};
        QString creditCode = {};
        QString creditName = {};
        double amount = 0;
        QString failure = {};
        QString createdAt = {}; // the record's own time; empty: now
        QString entryDate = {}; // "yyyy-MM-dd"; empty: today
        // A journal of more lines gives them here (balanced, the amount their debit total); the
        // two-line fields above are then not read.
        QList<JournalLine> lines = {};
    };
    // numberOut receives the entry's number, entryOut the entry, when one was posted.
    static bool journal(VaultCore& store, const QString& tenantId, const Journal& spec, QString* error,
                        QString* numberOut = nullptr, JournalEntry* entryOut = nullptr);
    // A journal with these lines (each carrying the memo), totals from the lines, dated entryDate
    // ("yyyy-MM-dd"; empty: today); a journal whose debits are 0.005 or less posts nothing.
    static bool journalLines(VaultCore& store, const QString& tenantId, const QString& memo,
                             const QList<JournalLine>& lines, const QString& createdAt, QString* error,
                             QString* numberOut = nullptr, JournalEntry* entryOut = nullptr,
                             const QString& entryDate = QString());

    // A paid expense bill of today ("EXP" numbering), as the families post money paid out for an expense.
    struct Bill
    {
        QString vendorName = {};
        QString vendorId = {};
        QString accountCode = {};
        QString accountName = {};
        QString paidFrom = {};      // the money account it leaves
        QString paymentMethod = {};
        QString currency = {};
        double amount = 0;
        QString notes = {};
    };
    // out receives the saved bill.
    static bool paidBill(VaultCore& store, const QString& tenantId, const Bill& spec, ExpenseBill* out, QString* error);

    static bool stock(VaultCore& store, const QString& tenantId, const QString& itemId, double delta,
                      const QString& failure, QString* error);
    // Drawer cash that the operation moves (a deposit taken, a refund or an advance paid out): a
    // drawer movement of the type ("cash_in", "petty_payout", "safe_drop"), with its slip and audit event.
    static bool drawerCash(VaultCore& store, const QString& tenantId, const char* type, double amount,
                           const QString& currency, const QString& reason);
    static bool audit(VaultCore& store, const QString& tenantId, const QString& type, const QString& severity,
                      const QString& summary, QString* error);
};

// A posting step that saves one `Posted` (a document, a bill) through post(store, spec, tenant,
// record, posted, error); out receives a copy of what was saved once the operation is saved.
template <typename R, typename Posted, typename Post>
FamilyPosting<R> familyPosting(Posted* out, Post post)
{
    auto posted = std::make_shared<Posted>();
    return {[post, posted](VaultCore& store, const FamilySpec<R>& spec, const QString& tenant, R& record,
                           QString* error) { return post(store, spec, tenant, record, *posted, error); },
            [out, posted] {
                if (out && !posted->id.isEmpty())
                    *out = *posted;
            }};
}

// A document of one line (FamilyPostings::Document) described by the record's members, or functions
// of the record, as an operation's document step (FamilyList's Create and Update): posted in the
// record's currency (the spec's) once the family's step has run, when its amount is above `above`.
// `number` receives its number; `out` a copy of it once the operation is saved. Without an amount
// it posts nothing.
template <typename R>
struct FamilyDocument
{
    std::function<double(const R&)> amount = {};
    double above = 0.005;
    const char* type = "receipt";
    const char* status = "paid";
    std::function<QString(const R&)> customer = {};
    std::function<QString(const R&)> phone = {};
    QString method = {}; // empty: "M-Pesa" on a receipt, the document default on others
    std::function<QString(const R&)> notes = {};
    std::function<QString(const R&)> line = {};
    const char* unit = "pcs";
    QString R::*number = nullptr;
    FinancialDocument* out = nullptr;
    FamilyMoney::Kind kind = FamilyMoney::Kind::Goods; // a deposit is held for the payer, not earned

    operator FamilyPosting<R>() const
    {
        if (!amount)
            return {};
        return familyPosting<R>(out, [d = *this](VaultCore& store, const FamilySpec<R>& spec, const QString& tenant,
                                                 R& record, FinancialDocument& posted, QString* error) {
            const double total = d.amount(record);
            if (!(total > d.above))
                return true;
            FamilyPostings::Document doc;
            doc.type = QLatin1String(d.type);
            doc.status = QLatin1String(d.status);
            doc.currency = spec.currency ? record.*(spec.currency) : QString();
            doc.customerName = d.customer ? d.customer(record) : QString();
            doc.customerPhone = d.phone ? d.phone(record) : QString();
            doc.paymentMethod = d.method;
            doc.notes = d.notes ? d.notes(record) : QString();
            doc.lineName = d.line ? d.line(record) : QString();
            doc.unit = QLatin1String(d.unit);
            doc.amount = total;
            doc.kind = d.kind;
            if (!FamilyPostings::document(store, tenant, doc, &posted, error))
                return false;
            if (d.number)
                record.*(d.number) = posted.doc_number;
            return true;
        });
    }
};

// An expense bill (FamilyBills) described by a function of the record, as an operation's posting
// step (FamilyList's Create and Update, beside or instead of a document): posted once the family's
// step has run, when its amount is above `above` (any amount unless given). `number` receives its
// reference number; `out` a copy of it once the operation is saved.
template <typename R>
struct FamilyBill
{
    FamilyBills::Spec (*spec)(const R&) = nullptr;
    double above = -std::numeric_limits<double>::infinity();
    QString R::*number = nullptr;
    ExpenseBill* out = nullptr;

    operator FamilyPosting<R>() const
    {
        if (!spec)
            return {};
        return familyPosting<R>(out, [b = *this](VaultCore& store, const FamilySpec<R>&, const QString& tenant,
                                                 R& record, ExpenseBill& posted, QString* error) {
            const FamilyBills::Spec bill = b.spec(record);
            if (!(bill.amount > b.above))
                return true;
            if (!FamilyBills::post(store, tenant, bill, posted, error))
                return false;
            if (b.number)
                record.*(b.number) = posted.ref_number;
            return true;
        });
    }
};

} // namespace zuvenika
