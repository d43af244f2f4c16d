// Fiscal signing: which documents are signed, and the sanitized payload that leaves the shop.
#include "services/fiscal/FiscalDeviceManager.h"

#include "store/documents/FinancialDocument.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <map>

namespace zuvenika {

namespace {

// Two decimals, halves away from zero.
double fiscalRound2(double v)
{
    // The product is rounded to whole cents before dividing back, so 0.125 becomes 12.5, then 13,
    // then 0.13, and -0.125 becomes -0.13.
    return std::round(v * 100.0) / 100.0;
}

// Running sums for one tax rate. They stay unrounded while lines are added; fiscalItem rounds once
// per band, so cents do not drift with the number of lines.
struct TaxBandTotals
{
    double net = 0;
    double tax = 0;
    double gross = 0;
};

// Lines and tax bands share this one shape, so the receiver sees the same members in each
// disclosure mode. Money is rounded here and nowhere earlier; quantity and tax rate pass through
// as given.
QJsonObject fiscalItem(int seq, const QString& code, const QString& name, const QString& category, double quantity,
                       double unitPrice, double taxRate, double taxAmount, double totalAmount)
{
    return QJsonObject{{"itemSeq", seq},
                       {"itemCode", code},
                       {"itemName", name},
                       {"taxCategory", category},
                       {"quantity", quantity},
                       {"unitPrice", fiscalRound2(unitPrice)},
                       {"taxRate", taxRate},
                       {"taxAmount", fiscalRound2(taxAmount)},
                       {"totalAmount", fiscalRound2(totalAmount)}};
}

// With skuOnly the product name is replaced by the item code, while amounts, quantity and category
// stay the same.
QJsonArray fiscalLineItems(const FinancialDocument& doc, bool skuOnly)
{
    QJsonArray items;
    int n = 0;
    for (const DocumentLineItem& line : doc.line_items) {
        // Counted before use, so itemSeq starts at 1 and agrees with the fallback code: a third
        // line without an item_id becomes ITEM-003.
        ++n;
        const double net = line.net();
        const double tax = line.taxAmount();
        const QString code = line.item_id.isEmpty() ? QStringLiteral("ITEM-%1").arg(n, 3, 10, QLatin1Char('0'))
                                                    : line.item_id.left(12).toUpper();
        // A rate of 0 or below is D, a rate less than half a point from 8 is B (7.6 is 0.4 away),
        // and the remaining rates, 16 among them, are A.
        const QString category = line.tax_rate <= 0                       ? QStringLiteral("D")
                                 : std::abs(line.tax_rate - 8.0) < 0.5 ? QStringLiteral("B")
                                                                          : QStringLiteral("A");
        items.append(fiscalItem(n, code, skuOnly ? QStringLiteral("SKU ") + code : line.name.left(90), category,
                                line.quantity, line.unit_price, line.tax_rate, tax, net + tax));
    }
    return items;
}

// Sums the lines per tax rate, so product names, item codes and quantities stay out of the
// payload.
QJsonArray fiscalBandItems(const FinancialDocument& doc)
{
    std::map<int, TaxBandTotals> bands;
    for (const DocumentLineItem& line : doc.line_items) {
        const double net = line.net();
        const double tax = line.taxAmount();
        // The key is the rate in whole percent, so 15.6 and 16 add up in one band. A rate met for
        // the first time starts from zeroed totals.
        TaxBandTotals& band = bands[int(std::round(line.tax_rate))];
        band.net += net;
        band.tax += tax;
        band.gross += net + tax;
    }
    // A document without lines is sent as one band of its own totals.
    if (doc.line_items.isEmpty())
        bands[16] = TaxBandTotals{doc.subtotal, doc.tax_total, doc.grand_total};
    QJsonArray items;
    int n = 0;
    // The map iterates by ascending rate, so bands 0, 8 and 16 are numbered 1, 2 and 3 whatever
    // order the lines had.
    for (const auto& [rate, band] : bands) {
        const bool exempt = rate < 1;
        // A band is sent as one unit priced at its net sum: two 16% lines of 100 and 50 net with
        // 16 and 8 tax give unitPrice 150, taxAmount 24 and totalAmount 174.
        items.append(fiscalItem(++n, QStringLiteral("TAX-BAND-%1").arg(rate),
                                exempt ? QStringLiteral("Exempt / Zero-Rated Supply (0%)")
                                       : QStringLiteral("Taxable Goods/Services (%1% VAT)").arg(rate),
                                exempt ? QStringLiteral("D") : rate == 8 ? QStringLiteral("B") : QStringLiteral("A"),
                                1, band.net, rate, band.tax, band.gross));
    }
    return items;
}

QString fiscalOrFallback(const QString& text, const char* fallback)
{
    const QString t = text.trimmed();
    return t.isEmpty() ? QString::fromLatin1(fallback) : t;
}

} // namespace

// Looks at the document type and its allow flag alone. The enabled switch is not tested here, so
// callers check it themselves, as shouldAutoSignOnCheckout and signDocument do.
bool FiscalDeviceManager::isDocumentEligibleByPolicy(const FinancialDocument& doc, const FiscalConfig& config)
{
    const QString type = doc.doc_type.trimmed().toLower();
    if (type == QLatin1String("invoice"))
        return config.allowInvoices;
    if (type == QLatin1String("credit_note"))
        return config.allowCreditNotes;
    if (type == QLatin1String("receipt"))
        return config.allowPosReceipts;
    if (type == QLatin1String("quote"))
        return config.allowQuotations;
    // A type not listed above is not eligible, so a new document type stays unsigned until it gets
    // its own branch and flag.
    return false;
}

bool FiscalDeviceManager::shouldAutoSignOnCheckout(const FinancialDocument& doc, const FiscalConfig& config)
{
    if (!config.enabled || !isDocumentEligibleByPolicy(doc, config))
        return false;
    if (config.triggerMode == QLatin1String("electronic_only")) {
        // A blank payment method counts as not electronic, so a sale whose method is unknown is
        // not signed automatically.
        const QString method = doc.payment_method.trimmed().toLower();
        return !method.isEmpty() && method != QLatin1String("cash");
    }
    return config.triggerMode == QLatin1String("auto_eligible");
}

// Buyer PIN, name, phone and email and the payment method go in only under their share flags; a
// new personal field needs the same gate.
QJsonObject FiscalDeviceManager::buildSanitizedSigningPayload(const FinancialDocument& doc, const FiscalConfig& config,
                                                              const QString& buyerTaxPin)
{
    // Regime and authority both come from the profile found, not from the configured key, so they
    // always describe the same table row.
    const FiscalProfile profile = profileByKey(config.profileKey);
    const QString mode = config.itemDisclosureMode;
    const QJsonArray items = mode == QLatin1String("consolidated_tax_band")
                                 ? fiscalBandItems(doc)
                                 : fiscalLineItems(doc, mode == QLatin1String("sku_codes_only"));

    QJsonObject buyer;
    const QString buyerPin = buyerTaxPin.trimmed();
    if (config.shareBuyerTaxPin && !buyerPin.isEmpty())
        buyer.insert("buyerTaxPin", buyerPin.toUpper());
    const QString name = doc.customer_name.trimmed();
    // Unlike the other buyer members this one is always present: a withheld or blank name is sent
    // as the walk-in text.
    buyer.insert("buyerName", config.shareCustomerName && !name.isEmpty() ? name : QStringLiteral("Walk-in Buyer"));
    if (config.shareCustomerPhoneEmail) {
        if (!doc.customer_phone.trimmed().isEmpty())
            buyer.insert("buyerPhone", doc.customer_phone.trimmed());
        if (!doc.customer_email.trimmed().isEmpty())
            buyer.insert("buyerEmail", doc.customer_email.trimmed());
    }

    // signDocument refuses a production request without seller PIN or device serial, so on that
    // path their placeholder texts appear only in sandbox payloads. The three totals are the
    // document's own figures, not a sum of the items.
    return QJsonObject{
        {"fiscalRegime", profile.key},
        {"authority", profile.authority},
        {"environment", config.environment},
        {"sellerTaxPin", fiscalOrFallback(config.taxpayerPin.toUpper(), "UNSET-PIN")},
        {"branchCode", fiscalOrFallback(config.branchCode, "00")},
        {"deviceSerial", fiscalOrFallback(config.deviceSerial, "ZUVENIKA-VSCU-01")},
        {"documentType", doc.doc_type == QLatin1String("credit_note") ? QStringLiteral("REFUND") : QStringLiteral("SALE")},
        {"invoiceNumber", doc.doc_number},
        {"currency", doc.currency},
        {"paymentChannel", config.sharePaymentMethodDetail ? doc.payment_method : QStringLiteral("SETTLED")},
        {"taxableSubtotal", fiscalRound2(doc.subtotal)},
        {"totalTaxAmount", fiscalRound2(doc.tax_total)},
        {"grandTotal", fiscalRound2(doc.grand_total)},
        {"buyer", buyer},
        {"items", items},
    };
}

// signDocument computes the signature over these bytes and posts the same array, so nothing may
// reformat the body between the two steps.
QByteArray FiscalDeviceManager::signingBody(const QJsonObject& payload)
{
    // QJsonObject keeps its members sorted by key, so the compact form is already canonical.
    return QJsonDocument(payload).toJson(QJsonDocument::Compact);
}

} // namespace zuvenika
