#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace zuvenika {

struct ExpenseBill;
struct FinancialDocument;

// How one document reads in the documents list: its type chip, status chip, party and amount.
// Two notions of "settled" differ on purpose: a receipt is filed with the settled documents even
// when it is not marked paid, but it shows "Unpaid" until it is. A goods-received note is no payment:
// it shows the state of the supplier bill it raised ("Bill Unpaid", "Bill Paid", ...), or
// "Received" when it has none, and files with the settled documents only once that bill is paid.
struct DocumentRowLook
{
    QString typeWord;
    QString typeColour;
    QString statusWord; // with " · eTIMS" when fiscally signed
    QString statusColour;
    QString statusBackground;
    char32_t statusGlyph = 0;
    bool fiscallySigned = false;

    // grnBill: for a goods-received note, the status of its supplier bill (empty: none).
    static DocumentRowLook of(const FinancialDocument& doc, const QString& grnBill = QString());

    static bool settledForFiltering(const FinancialDocument& doc, const QString& grnBill = QString());
    // The status of each goods-received note's supplier bill by the note's id: the bill whose notes
    // begin "GRN " and the note's number, as receiving writes them. A note without one is left out.
    static QHash<QString, QString> grnBillStates(const QList<FinancialDocument>& docs, const QList<ExpenseBill>& bills);
    static bool settledForDisplay(const FinancialDocument& doc);
    // The non-empty "kra_control_code" of the metadata marks a signed document.
    static bool isFiscallySigned(const FinancialDocument& doc);
    // The customer, else "Supplier" on a purchase order, else "Walk-in Customer".
    static QString party(const FinancialDocument& doc);
    // "KES 1,000.00", or "KES 1,000.00" and "(Bal: 600.00)" on two lines on a part-paid document;
    // on a part-received purchase order "(To receive: 400.00)" in place of the balance.
    static QString amountText(const FinancialDocument& doc);
    // The paid and due split of a part-paid document, the received and still-to-come split of a
    // part-received order; empty for any other.
    static QString amountToolTip(const FinancialDocument& doc);
    // The value of an order's goods still to come: its total until goods are received against it,
    // then what its receipts left ("to_receive_total" of the metadata).
    static double stillToReceive(const FinancialDocument& doc);
    // What the free-text search looks in, lower-cased.
    static QString searchText(const FinancialDocument& doc);
};

} // namespace zuvenika
