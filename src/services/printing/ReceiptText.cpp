/*
 * Works out the texts and figures a document's paper shows, with no state kept between calls but
 * constant tables. ReceiptMetadata::read takes the metadata apart once through the typed readers
 * below, and qrPayload and promoCaption then choose from its members. The line functions round
 * through receiptCents, so that the unit price, the discount and the amount of a line are in the
 * same cents. The rest picks the title, payment, notes, date and footer, each with a fallback for
 * input that is empty or does not parse.
 */
#include "services/printing/ReceiptText.h"

#include "BuildConfig.h"
#include "core/Clock.h"
#include "core/MoneyText.h"
#include "core/Rounding.h"
#include "services/fiscal/FiscalMetadata.h"
#include "store/documents/DocumentBalance.h"
#include "store/documents/FinancialDocument.h"
#include "store/common/JsonFields.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace zuvenika::receipt {

namespace {

// One fixed locale, so that digits, grouping and month names do not change with the language of
// the machine.
const QLocale& receiptEnglishNumbers()
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

// The fallback stands in for a member that is absent or no string. A member holding an empty
// string is returned as it is, so a caller that wants a second choice for that case has to test
// for it.
QString receiptText(const QJsonObject& o, const char* key, const QString& fallback = QString())
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isString() ? v.toString() : fallback;
}

double receiptNumber(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isDouble() && std::isfinite(v.toDouble()) ? v.toDouble() : 0.0;
}

// The range is tested before the cast, because converting a double that does not fit an int is
// undefined in C++. The two limits themselves also give 0, and a fraction is cut off: 12.9 becomes
// 12.
int receiptInteger(const QJsonObject& o, const char* key)
{
    const double d = receiptNumber(o, key);
    if (d >= double(std::numeric_limits<int>::max()) || d <= double(std::numeric_limits<int>::min()))
        return 0;
    return int(d);
}

double receiptCents(double value)
{
    const double r = roundHalfAwayFromZero(value, 2);
    return r == 0 ? 0.0 : r; // never "-0.00"
}

} // namespace

ReceiptMetadata ReceiptMetadata::read(const QString& metadataText)
{
    ReceiptMetadata m;
    if (metadataText.isEmpty())
        return m;
    const QJsonObject o = json::parseObject(metadataText);
    m.controlCode = receiptText(o, FiscalMetadata::kControlCode);
    m.invoiceNumber = receiptText(o, FiscalMetadata::kInvoiceNumber);
    m.qrCodeUrl = receiptText(o, FiscalMetadata::kQrCodeUrl, receiptText(o, "kra_qr_data"));
    // The fallback above covers an absent member; this covers one that is present but empty.
    if (m.qrCodeUrl.isEmpty())
        m.qrCodeUrl = receiptText(o, "kra_qr_data");
    // The member is its own fallback, so the default set in the struct survives.
    m.fiscalRegime = receiptText(o, FiscalMetadata::kRegime, m.fiscalRegime);
    m.sellerTaxId = receiptText(o, FiscalMetadata::kSellerTaxId);
    m.paymentReference = receiptText(o, "payment_reference");
    m.hospitalitySpace = receiptText(o, "hospitality_space");
    m.cashTendered = receiptNumber(o, "cash_tendered");
    m.changeDue = receiptNumber(o, "change_due");
    m.loyaltyDiscount = receiptNumber(o, "loyalty_discount_amt");
    m.promoDiscount = receiptNumber(o, "promo_discount_amt");
    m.promoLabel = receiptText(o, "promo_summary", receiptText(o, "promo_code")).trimmed();
    m.pointsRedeemed = receiptInteger(o, "points_redeemed");
    m.pointsEarned = receiptInteger(o, "points_earned");
    const QJsonValue tenders = o.value(QLatin1String("split_tenders"));
    if (tenders.isArray()) {
        // An entry that is no object is skipped. An object without a method or an amount is kept,
        // as "Cash" and 0.
        for (const QJsonValue& t : tenders.toArray()) {
            if (!t.isObject())
                continue;
            const QJsonObject to = t.toObject();
            SplitTender s;
            s.method = receiptText(to, "method", s.method);
            s.reference = receiptText(to, "reference");
            s.amount = receiptNumber(to, "amount");
            m.splitTenders.append(s);
        }
    }
    m.simulated = FiscalMetadata::isSimulated(o);
    return m;
}

QString ReceiptMetadata::qrPayload(const FinancialDocument& doc, bool withCurrency) const
{
    // A sandbox signature's link verifies nothing: such a document carries its payment link.
    if (!simulated && !qrCodeUrl.isEmpty())
        return qrCodeUrl.trimmed();
    // The amount is ungrouped so that no thousands separator gets into the link: RCP-0018 over
    // 1250 ends in "doc=RCP-0018&amt=1250.00".
    QString link = QString::fromUtf8(build::printing::paymentLinkOrigin) + QStringLiteral("/zuvenika?doc=")
        + doc.doc_number + QStringLiteral("&amt=") + moneyText(doc.grand_total, {.grouped = false});
    if (withCurrency)
        link += QStringLiteral("&cur=") + doc.currency;
    return link.trimmed();
}

QString ReceiptMetadata::promoCaption() const
{
    return promoLabel.isEmpty() ? QStringLiteral("Promo / Voucher Discount") : QStringLiteral("Promo ") + promoLabel;
}

QString quantityText(double quantity)
{
    // The size test stands before the cast to int and short-circuits it, so a huge or non-finite
    // quantity is never converted. 1000 prints as "1,000"; 2.5 is not whole and goes through
    // moneyText.
    const bool whole = std::isfinite(quantity) && std::fabs(quantity) < 2147483647.0 && quantity == double(int(quantity));
    return whole ? receiptEnglishNumbers().toString(int(quantity)) : moneyText(quantity);
}

// Each step works on the rounded result of the one before. 3 at 33.33 with 10% off and 16% tax:
// gross 99.99, discount 9.999 rounded to 10.00, net 89.99, tax 14.3984 rounded to 14.40, together
// 104.39. The last rounding removes the binary remainder of the sum.
double lineAmount(const DocumentLineItem& line)
{
    const double gross = receiptCents(line.quantity * line.unit_price);
    const double discount = receiptCents(gross * line.discount_percent / 100.0);
    const double net = gross - discount;
    const double tax = receiptCents(net * line.tax_rate / 100.0);
    return receiptCents(net + tax);
}

double unitAmount(const DocumentLineItem& line)
{
    // 100.00 at 16% gives 116.00. The discount is left out because lineQuantityText prints it
    // beside this price.
    return receiptCents(line.unit_price * (1.0 + line.tax_rate / 100.0));
}

QString lineQuantityText(const DocumentLineItem& line)
{
    QString text = quantityText(line.quantity) + QStringLiteral(" x ") + moneyText(unitAmount(line));
    // A discount that rounds to 0.00 percent is not mentioned. The 'g' format drops trailing
    // zeros: 10 prints as "10" and 12.5 as "12.5".
    if (receiptCents(line.discount_percent) > 0)
        text += QStringLiteral(" less %1%").arg(receiptEnglishNumbers().toString(line.discount_percent, 'g', 6));
    return text;
}

QString documentTitle(const FinancialDocument& doc)
{
    // The untaxed invoice is settled before the table, whose entry for the same type reads TAX
    // INVOICE.
    const QString& t = doc.doc_type;
    if (t == QLatin1String("invoice") && receiptCents(doc.tax_total) == 0)
        return QStringLiteral("INVOICE");
    static const QHash<QString, QString> titles = {
        {QStringLiteral("purchase_order"), QStringLiteral("LOCAL PURCHASE ORDER (LPO)")},
        {QStringLiteral("proforma_invoice"), QStringLiteral("PROFORMA INVOICE")},
        {QStringLiteral("quote"), QStringLiteral("QUOTATION / ESTIMATE")},
        {QStringLiteral("delivery_note"), QStringLiteral("DELIVERY NOTE")},
        {QStringLiteral("grn"), QStringLiteral("GOODS RECEIVED NOTE (GRN)")},
        {QStringLiteral("credit_note"), QStringLiteral("CREDIT NOTE")},
        {QStringLiteral("debit_note"), QStringLiteral("DEBIT NOTE")},
        {QStringLiteral("payment_voucher"), QStringLiteral("PAYMENT VOUCHER")},
        {QStringLiteral("invoice"), QStringLiteral("TAX INVOICE")},
        {QStringLiteral("receipt"), QStringLiteral("OFFICIAL RECEIPT")},
    };
    // A type that is not in the table gets the heading typeKeyHeading makes from its key.
    return titles.value(t, typeKeyHeading(t));
}

QString paymentShown(const FinancialDocument& doc)
{
    // Less than half a cent counts as nothing received, which absorbs rounding remainders. Only
    // invoices are tested; other types show their method whatever was paid.
    if (doc.doc_type == QLatin1String("invoice") && documentAmountPaid(doc) < 0.005)
        return QString();
    return doc.payment_method;
}

QString printedNotes(const FinancialDocument& doc)
{
    const QString notes = doc.notes.trimmed();
    // Both tests are needed: a customer's note such as "[urgent] call first" starts like JSON but
    // does not parse, so it is printed.
    if ((notes.startsWith(u'{') || notes.startsWith(u'[')) && !QJsonDocument::fromJson(notes.toUtf8()).isNull())
        return QString();
    return notes;
}

// Fills each line greedily. At width 10, "Deliver to warehouse42" gives "Deliver to", "warehouse4"
// and "2". Runs of blanks shrink to one, and an empty line in the text yields no line.
QStringList wrappedLines(const QString& text, int width)
{
    QStringList lines;
    // With a width of 0 the cutting loop below would remove nothing from the word and never end.
    if (width < 1)
        return lines;
    for (const QString& paragraph : text.split(u'\n')) {
        QString line;
        for (QString word : paragraph.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            if (!line.isEmpty() && line.size() + 1 + word.size() <= width) {
                line += u' ' + word;
                continue;
            }
            if (!line.isEmpty())
                lines << line;
            while (word.size() > width) {
                lines << word.left(width);
                word.remove(0, width);
            }
            // What is left of a cut word starts the next line, and following words may still join
            // it.
            line = word;
        }
        if (!line.isEmpty())
            lines << line;
    }
    return lines;
}

QString documentDate(const QString& createdAt, const QString& format)
{
    // A time marked as UTC is shifted to local time below; one without a zone is read as local
    // already.
    QDateTime at = QDateTime::fromString(createdAt, Qt::ISODateWithMs);
    if (!at.isValid())
        at = QDateTime::fromString(createdAt, Qt::ISODate);
    if (!at.isValid())
        at = Clock::nowUtc();
    return receiptEnglishNumbers().toString(at.toLocalTime(), format);
}

QString footerOrDefault(const QString& footerText)
{
    const QString t = footerText.trimmed();
    return t.isEmpty() ? QStringLiteral("Thank you for your business!") : t;
}

QString creditLine()
{
    QString site = QString::fromUtf8(build::maker::website);
    // Only a scheme at the very start is removed, so the paper shows the bare address.
    site.remove(QRegularExpression(QStringLiteral("^https?://")));
    return QStringLiteral("Powered by %1 %2").arg(site, QString::fromUtf8(build::maker::phone));
}

} // namespace zuvenika::receipt
