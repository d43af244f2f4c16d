/*
 * Holds the posting steps that industry families share: receipts and invoices, deposit returns,
 * supplier bills, invoice payments, stock changes and keyed codes. Most steps fill a request for
 * the family posting helpers, return false with the error set when saving fails, and hand numbers
 * or records back only after a save. returnDeposit builds on issue and refund, and keyedCode on
 * codeKey. Several of them can post more than one thing, so they belong inside an operation that
 * undoes the earlier posts when a later one fails.
 */
#include "store/families/industry/IndustryKit.h"

#include "store/families/FamilyStock.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/BooksCurrency.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/LedgerAccountHelpers.h"

#include "core/Clock.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QRegularExpression>

#include <openssl/rand.h>

namespace zuvenika::industry {

// Turns the request into one saved document. `number` and `out` may each be null and are written
// only after the save, so a failure leaves the caller's values as they were.
bool issue(VaultCore& store, const QString& tenantId, const Issue& document, FinancialDocument* out, QString* error)
{
    FamilyPostings::Document doc;
    if (document.variant == Variant::Invoice) {
        // An invoice is owed until paid, so the documents page lists it among the unpaid ones.
        doc.type = QStringLiteral("invoice");
        doc.status = QStringLiteral("unpaid");
        // An invoice keeps the method as given, even empty, since no money has come in yet; the
        // fallback is for receipts only.
        doc.paymentMethod = document.method;
    } else {
        // The method written is the one the books take the money into.
        doc.paymentMethod = document.method.isEmpty() ? QString::fromUtf8(document.fallback) : document.method;
    }
    doc.currency = document.currency;
    doc.customerName = document.customer;
    doc.customerPhone = document.phone;
    doc.notes = document.notes;
    doc.lines = document.lines;
    doc.amount = document.total;
    doc.failure = document.failure;
    doc.metadata = document.metadata;
    doc.kind = document.kind;
    doc.held = document.held;
    doc.applied = document.applied;
    doc.lineRates = document.lineRates;
    FinancialDocument saved;
    if (!FamilyPostings::document(store, tenantId, doc, &saved, error))
        return false;
    if (document.number)
        *document.number = saved.doc_number;
    if (out)
        *out = saved;
    return true;
}

// Settles a held deposit against the final charges. With 5000 held and charges of 1200, 1200 is
// kept and 3800 refunded; with charges of 6000, all 5000 is kept, the receipt asks for 1000 more
// and nothing is refunded. `r` is taken by value because its receipt is changed on the way.
bool returnDeposit(VaultCore& store, const QString& tenantId, DepositReturn r, FinancialDocument* out, QString* error)
{
    FinancialDocument held;
    // The deposit counts only when its receipt is found and its metadata carries the held mark.
    // Otherwise it is taken as 0, so the charges are receipted in full and no money is paid back
    // that was never recorded as held.
    const bool onRecord = !r.heldOn.isEmpty()
        && store.findDocumentByNumber(tenantId, QStringLiteral("receipt"), r.heldOn, &held)
        && held.metadata.contains(QLatin1String(FamilyMoney::kDepositHeldKey));
    const double deposit = onRecord ? std::max(r.deposit, 0.0) : 0.0;
    const double charges = std::max(r.charges, 0.0);
    // A charge too small for a receipt keeps nothing of the deposit either.
    const double kept = charges > 0.01 ? std::min(charges, deposit) : 0.0;
    if (charges > 0.01) {
        Issue& doc = r.receipt;
        doc.total = charges;
        if (kept > 0.005) {
            // The deduction is a line of its own with quantity -1, so the lines still add up to
            // the reduced total: 6000 less 5000 gives 1000.
            doc.lines.append(FamilyPostings::line(QStringLiteral("Less Deposit Held %1").arg(r.heldOn),
                                                  QStringLiteral("deposit"), -1, kept));
            doc.total -= kept;
            // Tells the posting how much of the held deposit this receipt uses up, apart from the
            // new money in its total.
            doc.applied = kept;
            if (!(doc.total > 0.005))
                doc.method = QStringLiteral("Deposit"); // all of it paid from the deposit held
        }
        doc.number = r.chargesNumber;
        if (!issue(store, tenantId, doc, out, error))
            return false;
    }
    // What the charges did not use goes back to the customer; a remainder of 0.005 or less is
    // dropped without a credit note.
    const double refund = deposit - kept;
    if (!(refund > 0.005))
        return true;
    // The namespace is spelled out because the local amount `refund` hides the function of that
    // name. The money goes back by the method on the deposit's own receipt.
    return industry::refund(store, tenantId,
                            {.method = held.payment_method,
                             .currency = r.receipt.currency,
                             .customer = r.receipt.customer,
                             .phone = r.receipt.phone,
                             .notes = r.refundNotes,
                             .line = r.refundLine,
                             .amount = refund,
                             .wasHeld = true,
                             .from = held,
                             .number = r.refundNumber},
                            error);
}

// Posts a credit note for money given back, by the trimmed method or in cash when that is blank.
bool refund(VaultCore& store, const QString& tenantId, const Refund& r, QString* error)
{
    const QString method = r.method.trimmed().isEmpty() ? QStringLiteral("Cash") : r.method.trimmed();
    FamilyPostings::Document note;
    note.type = QStringLiteral("credit_note");
    note.currency = r.currency;
    note.customerName = r.customer;
    note.customerPhone = r.phone;
    note.paymentMethod = method;
    note.notes = r.notes;
    note.lineName = r.line;
    note.unit = QStringLiteral("deposit");
    note.amount = r.amount;
    // Set only when the money was held as a deposit; any other refund releases nothing held.
    note.held = r.wasHeld ? r.amount : 0;
    note.kind = r.kind;
    note.failure = QStringLiteral("Could not save the credit note; nothing was changed.");
    // Ties the note to the document it refunds, by id and number, and records the method actually
    // used after the cash default.
    note.metadata = QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("original_doc_id"), r.from.id},
                                                                {QStringLiteral("original_doc_number"), r.from.doc_number},
                                                                {QStringLiteral("refund_method"), method}})
                                          .toJson(QJsonDocument::Compact));
    FinancialDocument refunded;
    if (!FamilyPostings::document(store, tenantId, note, &refunded, error))
        return false;
    if (r.number)
        *r.number = refunded.doc_number;
    if (r.out)
        *r.out = refunded;
    return true;
}

// The bill is a copy, so filling in the fallback method does not reach the caller's spec.
bool postBill(VaultCore& store, const QString& tenantId, FamilyBills::Spec bill, const char* fallback, ExpenseBill* out,
              QString* error)
{
    if (bill.paymentMethod.isEmpty())
        bill.paymentMethod = QString::fromUtf8(fallback);
    ExpenseBill posted;
    if (!FamilyBills::post(store, tenantId, bill, posted, error))
        return false;
    if (out)
        *out = posted;
    return true;
}

bool payInvoice(VaultCore& store, const QString& tenantId, const FinancialDocument& invoice, double amount,
                const QString& method, const char* fallback, const QString& reference, QString* error)
{
    // Nothing worth recording counts as success, so callers can pass a zero down payment without
    // testing for it.
    if (!(amount > 0.005))
        return true;
    const QString paidWith = method.isEmpty() ? QString::fromUtf8(fallback) : method;
    QString why;
    // The store's own reason in `why` is not passed on; the caller gets the common saving message.
    return store.recordInvoicePayment(tenantId, invoice.id, amount, paidWith, reference, QString(), &why)
        || FamilyFrame::failSaving(error, QStringLiteral("payment"));
}

bool registerSerials(VaultCore& store, const QString& tenantId, const QString& itemId, const QString& variantId,
                     const QStringList& serials, int warrantyMonths, bool addToStock, QString* error)
{
    // The number registered must equal the number given: 9 of 10 is a failure, while an empty list
    // succeeds without a call to the store.
    return serials.isEmpty()
        || store.registerSerialUnits(tenantId, itemId, variantId, serials, warrantyMonths, addToStock)
            == int(serials.size())
        || FamilyFrame::failSaving(error, QStringLiteral("serial units"));
}

bool newItem(VaultCore& store, const QString& tenantId, InventoryItem item, double openingStock,
             const QString& recordCurrency, QString* error)
{
    // The item is a copy, so an id made here is not seen by the caller. One who needs it, as
    // takeIn does, sets the id beforehand.
    if (item.id.isEmpty())
        item.id = VaultCore::newUuid();
    item.tenant_id = tenantId;
    // Must be settled before the cost is converted, since the conversion starts from the item's
    // currency.
    item.currency = FamilyStock::currency(store, recordCurrency);
    return BooksCurrency::costInBooks(store, item.currency, &item.cost_price, error)
        && FamilyStock::createWithStock(store, tenantId, item, openingStock, error);
}

bool setStock(VaultCore& store, const QString& tenantId, const QString& itemId, double target, QString* error)
{
    InventoryItem item;
    if (!FamilyStock::find(store, tenantId, itemId, QStringLiteral("Selected product not found."), &item, error))
        return false;
    // Measured from the stock as stored: the adjustment adds to it, so a negative stock ends at the target too.
    const double delta = std::max(target, 0.0) - item.stock_qty;
    // A stock of 4 with a target of 10 posts +6. A difference that is only rounding noise posts no
    // movement.
    return std::abs(delta) < 1e-9 || FamilyPostings::stock(store, tenantId, itemId, delta, QString(), error);
}

// Finds an item by id or by name, ignoring outer blanks and letter case. With `idFirst` an exact
// id wins outright; otherwise the first item in the list that matches either way is taken, so a
// name match can come before the id's own item. `out` is written by the list search only on a
// match.
bool heldItem(const VaultCore& store, const QString& tenantId, const QString& id, const QString& name, bool idFirst,
              InventoryItem* out)
{
    if (idFirst && !id.isEmpty() && store.findInventoryItem(tenantId, id, out))
        return true;
    const QString wanted = name.trimmed();
    for (const InventoryItem& item : store.getInventoryItems(tenantId, false))
        if ((!id.isEmpty() && item.id == id) || item.name.trimmed().compare(wanted, Qt::CaseInsensitive) == 0) {
            *out = item;
            return true;
        }
    return false;
}

bool ensureAccount(VaultCore& store, const QString& tenantId, const Account& account, const QString& currency,
                   QString* error)
{
    // The default chart comes first, so the family's extra account joins a complete set of books.
    if (!store.ensureDefaultChartOfAccounts(tenantId))
        return FamilyFrame::failSaving(error, QStringLiteral("journal"));
    ensureLedgerAccount(&store, tenantId, account.code, account.name, account.type, account.subtype, currency);
    return true;
}

// Returns false either way: `keep` runs as an operation of its own and stays saved, then the
// refusal is reported. If `keep` itself fails, the caller sees that error instead of the refusal.
bool refuseKeeping(VaultCore& store, const std::function<bool()>& keep, const QString& refusal, QString* error)
{
    if (!FamilyFrame::operation(store, keep, error))
        return false;
    return failWith(error, refusal);
}

bool auditKeptRefusal(VaultCore& store, const QString& tenantId, const QString& number, const QString& refusal,
                      QString* error)
{
    return FamilyPostings::audit(store, tenantId, QStringLiteral("industry_refused_call_kept"), QStringLiteral("warning"),
                                 QStringLiteral("%1 kept after refusal: %2").arg(number, refusal), error);
}

// Accepts a month as "yyyy-MM" after trimming. Empty input succeeds too, giving the current month
// or an empty text as asked; on false, `month` is left untouched.
bool runMonth(const QString& given, bool currentWhenEmpty, QString* month)
{
    const QString m = given.trimmed();
    if (m.isEmpty()) {
        *month = currentWhenEmpty ? Clock::today().toString(QStringLiteral("yyyy-MM")) : QString();
        return true;
    }
    // The pattern fixes the digits and the date check the range: "2024-13" fits the pattern but
    // has no first day, and "2024-5" fails the pattern.
    static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}$"));
    if (!form.match(m).hasMatch() || !QDate::fromString(m + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd")).isValid())
        return false;
    *month = m;
    return true;
}

// Returns the tenant's code key, making and storing it on first use. An empty result means
// failure. Codes already made can be matched only while this secret stays the same.
QByteArray codeKey(VaultCore& store, const QString& tenantId, QString* error)
{
    const QString tenant = tenantId.isEmpty() ? store.currentTenantId() : tenantId;
    const QString name = QStringLiteral("industry_code_key_") + tenant;
    const QString kept = store.getSecret(name);
    if (!kept.isEmpty())
        return kept.toUtf8();
    QByteArray fresh(32, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(fresh.data()), int(fresh.size())) != 1)
        return failWith(error, QStringLiteral("Could not make the code key; nothing was changed.")), QByteArray();
    // The hex text itself, 64 characters, serves as the key. Returning the raw bytes here would
    // make the first code differ from later ones, which use the stored text.
    const QByteArray text = fresh.toHex();
    if (!store.setSecret(name, QString::fromLatin1(text)))
        return failWith(error, QStringLiteral("Could not save the code key; nothing was changed.")), QByteArray();
    return text;
}

// Gives the raw 32-byte HMAC-SHA256 of the text, not hex. The key is per tenant, so the same text
// gives different codes for different tenants.
QByteArray keyedCode(VaultCore& store, const QString& tenantId, const QByteArray& text, QString* error)
{
    const QByteArray key = codeKey(store, tenantId, error);
    // An empty key stops here, so no code is ever made without a secret; the error is already set
    // by codeKey.
    if (key.isEmpty())
        return {};
    return QMessageAuthenticationCode::hash(text, key, QCryptographicHash::Sha256);
}

} // namespace zuvenika::industry
