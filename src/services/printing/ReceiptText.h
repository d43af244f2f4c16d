#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zuvenika {

struct DocumentLineItem;
struct FinancialDocument;

// What the HTML page and the ESC/POS bytes of a document both print, worked out once: the sale and
// fiscal members of the metadata, the number formats and the figures of a line.
namespace receipt {

struct SplitTender
{
    QString method = QStringLiteral("Cash");
    QString reference;
    double amount = 0;
};

// The metadata members the renderers read. An empty or unreadable metadata text, an absent member
// or one of another JSON type leaves the default.
struct ReceiptMetadata
{
    QString controlCode;
    QString invoiceNumber;
    QString qrCodeUrl; // kra_qr_code_url, or kra_qr_data when that member is absent
    QString fiscalRegime = QStringLiteral("KRA eTIMS");
    QString sellerTaxId;
    QString paymentReference;
    QString hospitalitySpace;
    double cashTendered = 0;
    double changeDue = 0;
    double loyaltyDiscount = 0;
    double promoDiscount = 0;
    QString promoLabel; // what the promotions were (a code, a promotion's name), or empty
    int pointsRedeemed = 0;
    int pointsEarned = 0;
    QList<SplitTender> splitTenders;
    bool simulated = false; // a sandbox signature: never printed as a fiscal code

    static ReceiptMetadata read(const QString& metadataText);
    // The promotion's caption on paper: "Promo SAVE10", or "Promo / Voucher Discount" unnamed.
    QString promoCaption() const;
    // A real signature is printed; a simulated one prints the sandbox notice instead.
    bool hasFiscalBlock() const { return !controlCode.isEmpty(); }
    // The fiscal link of a real signature, else the payment link of the document.
    QString qrPayload(const FinancialDocument& doc, bool withCurrency) const;
};

// No decimals for a whole quantity (1,000), else two as money is written (2.50).
QString quantityText(double quantity);
// What one line comes to, tax included, after its discount, in the cents the sale stored: the
// gross, the discount and the tax each rounded to cents.
double lineAmount(const DocumentLineItem& line);
// One unit of the line with its tax, before the line's discount, in cents: the price printed
// beside lineAmount, so both are on the same basis.
double unitAmount(const DocumentLineItem& line);
// "2 x 116.00", with " less 10%" where the line has a discount of its own: the figures lineAmount
// is worked out from.
QString lineQuantityText(const DocumentLineItem& line);
// The title of a document (OFFICIAL RECEIPT, TAX INVOICE, ...) by its type; an invoice that
// charges no tax (its tax total 0 to the cent) is an INVOICE.
QString documentTitle(const FinancialDocument& doc);
// How the document was paid, as its status line prints it: its method, or "" for an invoice on
// which nothing has been received (the document's default method says nothing of how it is paid).
QString paymentShown(const FinancialDocument& doc);
// The document's notes as its paper prints them under the lines and totals: trimmed, "" when there
// are none (or the text is a JSON value, a program's note and no words for the customer).
QString printedNotes(const FinancialDocument& doc);
// The notes in lines of at most `width` characters, broken at blanks (a word longer than a line
// across lines) and at the notes' own line breaks.
QStringList wrappedLines(const QString& text, int width);
// created_at in local time in the given format, English month names; now when it does not parse.
QString documentDate(const QString& createdAt, const QString& format);
// The footer text, or the standard thanks when it is blank.
QString footerOrDefault(const QString& footerText);
// "Powered by" the vendor's address and support number.
QString creditLine();

} // namespace receipt

} // namespace zuvenika
