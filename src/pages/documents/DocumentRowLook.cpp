/*
 * Turns a document into what its list row shows: words, colours and glyphs for the type and status
 * chips, the party, the amount with its balance, and the text a search runs over. Goods-received
 * notes take their state from a supplier bill, so grnBillStates has to run over the whole list
 * first and its result for each note is passed on to settledForFiltering and of. The functions
 * keep no state between calls; what they need comes from the document, its metadata JSON and that
 * bill state.
 */
#include "pages/documents/DocumentRowLook.h"

#include "core/MoneyText.h"
#include "store/common/JsonFields.h"
#include "store/documents/DocumentBalance.h"
#include "store/documents/FinancialDocument.h"
#include "store/ledger/ExpenseBill.h"

#include <QHash>

namespace zuvenika {

namespace {

bool is(const QString& value, const char* key)
{
    return value == QLatin1String(key);
}

// Types that share a colour are listed one by one; a type not in the table gets the default on
// return.
QString typeColourOf(const QString& type)
{
    static const QHash<QString, QString> colours = {
        {QStringLiteral("purchase_order"), QStringLiteral("#D97706")},
        {QStringLiteral("grn"), QStringLiteral("#D97706")},
        {QStringLiteral("receipt"), QStringLiteral("#059669")},
        {QStringLiteral("payment_voucher"), QStringLiteral("#059669")},
        {QStringLiteral("quote"), QStringLiteral("#0284C7")},
        {QStringLiteral("proforma_invoice"), QStringLiteral("#0284C7")},
        {QStringLiteral("credit_note"), QStringLiteral("#E11D48")},
        {QStringLiteral("debit_note"), QStringLiteral("#E11D48")},
        {QStringLiteral("financial_statement"), QStringLiteral("#7C3AED")},
        {QStringLiteral("delivery_note"), QStringLiteral("#0D9488")},
    };
    return colours.value(type, QStringLiteral("#4F46E5"));
}

} // namespace

// A note with no bill counts as settled, as nothing is owed on it here, while one with a "partial"
// bill does not. Receipts pass whatever their status, which is where this differs from
// settledForDisplay.
bool DocumentRowLook::settledForFiltering(const FinancialDocument& d, const QString& grnBill)
{
    if (is(d.doc_type, "grn"))
        return grnBill.isEmpty() || is(grnBill, "paid");
    return is(d.status, "paid") || is(d.doc_type, "receipt") || is(d.doc_type, "financial_statement");
}

// Maps document id to bill status, joined through the note number written in the bill's notes:
// "GRN 0042 cement" yields "0042", which must equal doc_number exactly. When two bills name the
// same number, the later one in the list wins. A note without a bill gets no entry, so a plain
// value() lookup gives the empty string the other functions read as "no bill".
QHash<QString, QString> DocumentRowLook::grnBillStates(const QList<FinancialDocument>& docs,
                                                       const QList<ExpenseBill>& bills)
{
    QHash<QString, QString> byNumber; // "GRN <number> " -> the bill's status
    for (const ExpenseBill& b : bills)
        if (b.notes.startsWith(QLatin1String("GRN ")))
            byNumber.insert(b.notes.section(u' ', 1, 1), b.status);
    QHash<QString, QString> out;
    for (const FinancialDocument& d : docs) {
        if (!is(d.doc_type, "grn"))
            continue;
        const auto found = byNumber.constFind(d.doc_number);
        if (found != byNumber.cend())
            out.insert(d.id, *found);
    }
    return out;
}

bool DocumentRowLook::settledForDisplay(const FinancialDocument& d)
{
    return is(d.status, "paid") || is(d.doc_type, "financial_statement");
}

// Signed means the metadata holds a non-empty string under the key; a number there reads as an
// empty string and counts as unsigned.
bool DocumentRowLook::isFiscallySigned(const FinancialDocument& d)
{
    if (d.metadata.isEmpty())
        return false;
    return !json::parseObject(d.metadata).value(QLatin1String("kra_control_code")).toString().isEmpty();
}

namespace {

// A goods-received note in the state of its supplier bill.
void lookOfGrn(DocumentRowLook& look, const QString& bill)
{
    struct State
    {
        const char* status;
        const char* word;
        const char* colour;
        const char* background;
        char32_t glyph;
    };
    // Keep "unpaid" at index 3, because the fallback below picks it by position.
    static const State states[] = {
        {"paid", "Bill Paid", "#059669", "rgba(16, 185, 129, 0.16)", 0xF00C},
        {"partial", "Bill Part Paid", "#0284C7", "rgba(14, 165, 233, 0.16)", 0xF017},
        {"void", "Bill Void", "#DC2626", "rgba(239, 68, 68, 0.15)", 0xF00D},
        {"unpaid", "Bill Unpaid", "#D97706", "rgba(245, 158, 11, 0.16)", 0xF017},
    };
    const State* shown = nullptr;
    for (const State& s : states)
        if (is(bill, s.status))
            shown = &s;
    // Must come before the fallback, or a note with no bill would be shown as unpaid.
    if (bill.isEmpty()) {
        look.statusWord = QStringLiteral("Received");
        look.statusColour = QStringLiteral("#475569");
        look.statusBackground = QStringLiteral("rgba(100, 116, 139, 0.14)");
        look.statusGlyph = 0xF468;
        return;
    }
    if (!shown)
        shown = &states[3]; // a bill in any other state is still to be paid
    look.statusWord = QLatin1String(shown->word);
    look.statusColour = QLatin1String(shown->colour);
    look.statusBackground = QLatin1String(shown->background);
    look.statusGlyph = shown->glyph;
}

} // namespace

DocumentRowLook DocumentRowLook::of(const FinancialDocument& d, const QString& grnBill)
{
    DocumentRowLook look;
    const bool settled = settledForDisplay(d);
    look.typeWord = documentTypeBanner(d.doc_type);
    look.typeColour = typeColourOf(d.doc_type);
    look.fiscallySigned = isFiscallySigned(d);
    look.statusWord = documentStatusWord(d);
    if (look.fiscallySigned)
        look.statusWord += QStringLiteral(" · eTIMS");
    // Settled is tested first, so a financial statement is green even if its status is "partial"
    // or "void".
    if (settled) {
        look.statusColour = QStringLiteral("#059669");
        look.statusBackground = QStringLiteral("rgba(16, 185, 129, 0.16)");
    } else if (is(d.status, "partial")) {
        look.statusColour = QStringLiteral("#0284C7");
        look.statusBackground = QStringLiteral("rgba(14, 165, 233, 0.16)");
    } else if (is(d.status, "void")) {
        look.statusColour = QStringLiteral("#DC2626");
        look.statusBackground = QStringLiteral("rgba(239, 68, 68, 0.15)");
    } else {
        look.statusColour = QStringLiteral("#D97706");
        look.statusBackground = QStringLiteral("rgba(245, 158, 11, 0.16)");
    }
    // The first match wins: a signed and paid invoice shows the signed glyph, not the paid one,
    // and a statement keeps its own glyph even when signed.
    if (is(d.doc_type, "financial_statement"))
        look.statusGlyph = 0xF24E;
    else if (look.fiscallySigned)
        look.statusGlyph = 0xF5BF;
    else if (settled)
        look.statusGlyph = 0xF00C;
    else
        look.statusGlyph = 0xF017;
    // lookOfGrn overwrites the word, colours and glyph set above, so the signed mark has to be put
    // on again after it. A signed note with a "partial" bill ends as "Bill Part Paid · eTIMS", in
    // the bill's colours.
    if (is(d.doc_type, "grn")) {
        lookOfGrn(look, grnBill);
        if (look.fiscallySigned) {
            look.statusWord += QStringLiteral(" · eTIMS");
            look.statusGlyph = 0xF5BF;
        }
    }
    return look;
}

QString DocumentRowLook::party(const FinancialDocument& d)
{
    if (!d.customer_name.isEmpty())
        return d.customer_name;
    return is(d.doc_type, "purchase_order") ? QStringLiteral("Supplier") : QStringLiteral("Walk-in Customer");
}

// A stored zero is a number and is kept as zero; only a missing or non-numeric value falls back to
// the full total, meaning nothing has arrived yet.
double DocumentRowLook::stillToReceive(const FinancialDocument& d)
{
    const QJsonValue left = json::parseObject(d.metadata).value(QLatin1String("to_receive_total"));
    return left.isDouble() ? left.toDouble() : d.grand_total;
}

namespace {

bool partReceivedOrder(const FinancialDocument& d)
{
    return is(d.doc_type, "purchase_order") && is(d.status, "partial");
}

} // namespace

QString DocumentRowLook::amountText(const FinancialDocument& d)
{
    // The balance on a line of its own, so that the column stays as narrow as a total and the
    // party beside it keeps its width.
    if (partReceivedOrder(d))
        return QStringLiteral("%1\n(To receive: %2)")
            .arg(moneyText(d.grand_total, {.currency = d.currency}), moneyText(stillToReceive(d)));
    // Part-received orders are also "partial" and have returned by now, so what is left here is
    // money owed.
    if (is(d.status, "partial"))
        return QStringLiteral("%1\n(Bal: %2)")
            .arg(moneyText(d.grand_total, {.currency = d.currency}), moneyText(documentBalanceDue(d)));
    return moneyText(d.grand_total, {.currency = d.currency});
}

QString DocumentRowLook::amountToolTip(const FinancialDocument& d)
{
    if (partReceivedOrder(d)) {
        const double left = stillToReceive(d);
        // For a total of 1000 with 400 left, this gives 600 received. The currency fills both %1
        // places, and all arguments go in at one pass, so a percent sign in a value is not taken
        // for a place marker.
        return QStringLiteral("Received: %1 %2 • Still to receive: %1 %3")
            .arg(d.currency, moneyText(d.grand_total - left), moneyText(left));
    }
    if (!is(d.status, "partial"))
        return QString();
    return QStringLiteral("Paid: %1 %2 • Balance Due: %1 %3")
        .arg(d.currency, moneyText(documentAmountPaid(d)), moneyText(documentBalanceDue(d)));
}

// The result is lower case, so the search term must be lowered too before comparing. The amount
// has two decimals and no thousands separators: 1500 is found as "1500.00", not as "1,500".
QString DocumentRowLook::searchText(const FinancialDocument& d)
{
    const QStringList parts{d.doc_number,    d.doc_type, documentTypeBanner(d.doc_type),
                            d.customer_name, d.notes,    QString::number(d.grand_total, 'f', 2)};
    return parts.join(QLatin1Char(' ')).toLower();
}

} // namespace zuvenika
