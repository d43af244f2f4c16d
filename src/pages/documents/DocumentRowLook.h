#pragma once

#include <QString>

namespace zuvenika {

struct FinancialDocument;

// How one document reads in the documents list: its type chip, status chip, party and amount.
// Two notions of "settled" differ on purpose: a receipt is filed with the settled documents even
// when it is not marked paid, but it shows "Unpaid" until it is.
struct DocumentRowLook
{
    QString typeWord;
    QString typeColour;
    QString statusWord; // with " · eTIMS" when fiscally signed
    QString statusColour;
    QString statusBackground;
    char32_t statusGlyph = 0;
    bool fiscallySigned = false;

    static DocumentRowLook of(const FinancialDocument& doc);

    static bool settledForFiltering(const FinancialDocument& doc);
    static bool settledForDisplay(const FinancialDocument& doc);
    // The non-empty "kra_control_code" of the metadata marks a signed document.
    static bool isFiscallySigned(const FinancialDocument& doc);
    // The customer, else "Supplier" on a purchase order, else "Walk-in Customer".
    static QString party(const FinancialDocument& doc);
    // "KES 1,000.00", or "KES 1,000.00" and "(Bal: 600.00)" on two lines on a part-paid document.
    static QString amountText(const FinancialDocument& doc);
    // The paid and due split of a part-paid document; empty for any other.
    static QString amountToolTip(const FinancialDocument& doc);
    // What the free-text search looks in, lower-cased.
    static QString searchText(const FinancialDocument& doc);
};

} // namespace zuvenika
