// Fiscal signing policy and payload: which documents may be signed and which are signed at the
// checkout, every member of the payload over the disclosure modes and privacy flags, and the exact
// bytes that are signed.
#include "TestRegistry.h"

#include "services/fiscal/FiscalDeviceManager.h"
#include "store/documents/FinancialDocument.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QTest>

using namespace zuvenika;

namespace {

// Builds one line for the sample documents. The discount and the tax rate are percentages:
// quantity 2 at 50 with 10 % off and 16 % tax is expected in the payload as 14.4 tax on a net 90,
// so 104.4 in total. An empty item id is a case of its own, because the payload then needs a code
// made from the line's position.
DocumentLineItem fiscalLine(const QString& itemId, const QString& name, double qty, double price, double discount,
                            double rate)
{
    DocumentLineItem l;
    l.item_id = itemId;
    l.name = name;
    l.quantity = qty;
    l.unit_price = price;
    l.discount_percent = discount;
    l.tax_rate = rate;
    return l;
}

// Longer than the 90 characters the payload keeps of an item name, so the expected text can tell a
// cut name from a complete one.
const QString kLongName = QString(120, u'x');

// A counter sale with lines at 16 %, 7.6 % (band 8), 0 % and 15.5 % (band 16).
FinancialDocument counterReceipt()
{
    FinancialDocument d;
    d.id = "doc-1";
    d.doc_type = "receipt";
    d.doc_number = "RCP-202603-0001";
    d.currency = "KES";
    d.subtotal = 434.25;
    // An exact tie at the third decimal, and one that binary floating point holds exactly, so the
    // expected 0.13 really tests how halves are rounded and not representation noise.
    d.tax_total = 0.125;
    d.grand_total = 483.663;
    // The blanks around the name and phone must be gone in the payload, while the blank inside the
    // phone number stays. The email is nothing but blanks and must leave no member behind, even
    // when sharing is on.
    d.customer_name = " Amina Wanjiru ";
    d.customer_phone = " 0712 345678 ";
    d.customer_email = "  ";
    d.payment_method = "M-Pesa";
    // The note and the metadata below are internal. They are filled in so that the check on the
    // payload's exact member names would notice if either one got out.
    d.notes = "internal note";
    d.metadata = R"j({"cash_tendered":500})j";
    // The first id has 17 characters and is expected as its first 12 in capitals. The third is
    // empty and becomes ITEM-003 from its place in the list. The rates 7.6 and 15.5 lie beside the
    // usual 8 and 16, to show which band and category a rate between them falls into.
    d.line_items = {fiscalLine("abcdefghijklmnopq", "Unga Pembe 2kg", 2, 50, 10, 16),
                    fiscalLine("sku9", kLongName, 2, 12.125, 0, 7.6),
                    fiscalLine("", "Delivery", 1, 200, 0, 0),
                    fiscalLine("P-15", "Soda 500ml", 3, 40, 0, 15.5)};
    return d;
}

// The type is a parameter because its spelling matters to the payload: the rows expect REFUND for
// credit_note and SALE for Credit_Note.
FinancialDocument creditNote(const QString& type)
{
    FinancialDocument d;
    d.id = "doc-2";
    d.doc_type = type;
    d.doc_number = "CRN-202603-0001";
    d.currency = "USD";
    // The document's totals are negative while its lines are positive. The expected payload keeps
    // both signs as they stand, and -32.125 becomes -32.13, so halves round away from zero on the
    // negative side too.
    d.subtotal = -200;
    d.tax_total = -32.125;
    d.grand_total = -232.125;
    d.customer_name = "   ";
    d.payment_method = "Cash";
    d.line_items = {fiscalLine("", "Returned kettle", 1, 100, 0, 16), fiscalLine("", "Returned mugs", 2, 50, 0, 16),
                    fiscalLine("", "Returned book", 1, 30, 0, 0)};
    return d;
}

// Has totals but no lines, customer, payment method or currency. It shows what the payload puts in
// for absent values (KES, the walk-in buyer, SETTLED) and what each disclosure mode does with an
// empty line list.
FinancialDocument linelessInvoice()
{
    FinancialDocument d;
    d.id = "doc-3";
    d.doc_type = "invoice";
    d.doc_number = "INV-0001";
    d.subtotal = 1000;
    d.tax_total = 160;
    d.grand_total = 1160;
    return d;
}

// Turns the name in a data row into a document. Any name not tested here, "invoice" included, ends
// at the lineless invoice, so a new sample document needs its own branch or its rows would quietly
// run on the wrong one.
FinancialDocument docNamed(const QString& name)
{
    if (name == "receipt")
        return counterReceipt();
    if (name == "credit note")
        return creditNote("credit_note");
    if (name == "Credit_Note")
        return creditNote("Credit_Note");
    return linelessInvoice();
}

// Settings described as "key=value" words: mode, pin, branch, serial, profile, env and the share flags.
FiscalConfig fiscalConfigFrom(const QString& words)
{
    // Starts from the defaults of FiscalConfig, so a key that a row leaves out tests the default:
    // without "mode" the items are merged into tax bands. Only the environment is preset here,
    // because its default is empty.
    FiscalConfig c;
    c.environment = "sandbox";
    // Skipping empty parts lets an empty string stand for "no changes" instead of reaching the
    // unknown-key branch.
    for (const QString& w : words.split(u';', Qt::SkipEmptyParts)) {
        const QString k = w.section(u'=', 0, 0);
        // Takes everything after the first "=" and does not trim it, so "pin= p051234567x " hands
        // the blanks on and leaves the cleaning to the code under test.
        const QString v = w.section(u'=', 1);
        // The "share" branch sets the four privacy flags together: "all" turns them on and any
        // other value turns them off. That differs from leaving the word out, since the buyer's
        // tax PIN is shared by default. An unknown key aborts the program, so a misspelt setting
        // cannot pass as a default.
        if (k == "mode")
            c.itemDisclosureMode = v;
        else if (k == "pin")
            c.taxpayerPin = v;
        else if (k == "branch")
            c.branchCode = v;
        else if (k == "serial")
            c.deviceSerial = v;
        else if (k == "profile")
            c.profileKey = v;
        else if (k == "env")
            c.environment = v;
        else if (k == "share")
            c.shareBuyerTaxPin = c.shareCustomerName = c.shareCustomerPhoneEmail = c.sharePaymentMethodDetail = v == "all";
        else
            qFatal("unknown setting %s", qPrintable(k));
    }
    return c;
}

// Turns a row's expected text into an object. The text is taken by value because the placeholder
// is replaced in it. Comparing objects makes the order of members in the rows irrelevant; the
// order of the signed bytes has its own test further down.
QJsonObject parsed(QString text)
{
    text.replace("%LONG90%", kLongName.left(90));
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    // Also catches text that parses but is no object. Stopping here keeps a typing error in a row
    // from looking like a wrong payload.
    if (!doc.isObject())
        qFatal("bad expected JSON: %s", qPrintable(error.errorString()));
    return doc.object();
}

// A fragment, not complete JSON: it ends in a comma, as do the two below, so a row has to put at
// least one more member after it.
const char kReceiptTop[] = R"j("currency":"KES","documentType":"SALE","grandTotal":483.66,"invoiceNumber":"RCP-202603-0001",)j"
                           R"j("taxableSubtotal":434.25,"totalTaxAmount":0.13,)j";
const char kRegimeVscu[] = R"j("fiscalRegime":"kra_vscu","authority":"Kenya (KRA)",)j";
// The whole buyer object when nothing about the customer may or can be disclosed. Rows with
// sharing off expect it although the document names a customer, and so does a row with sharing on
// whose customer name is blank.
const char kWalkIn[] = R"j("buyer":{"buyerName":"Walk-in Buyer"},)j";

} // namespace

// Every function under test here is static, so no store or manager object is needed and the rows
// do not depend on each other. The first two tests cover the decision to sign, payloadMembers
// covers the content by value, and the last one covers the exact bytes and their signature. A
// change to the payload's members therefore touches both the row texts and the literal body.
class TstFiscalPayload : public QObject
{
    Q_OBJECT

private slots:
    // The type is expected to be matched after trimming and without regard to case, as " Invoice "
    // and "RECEIPT" show. Types without a flag of their own, such as a pro-forma invoice, are
    // refused even with all four flags on.
    void eligibilityByType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("allowed"); // the allow flags switched on: i c r q
        QTest::addColumn<bool>("eligible");
        QTest::newRow("invoice, defaults") << "invoice" << "ic" << true;
        QTest::newRow("invoice off") << "invoice" << "c" << false;
        QTest::newRow("blanks and capitals") << " Invoice " << "i" << true;
        QTest::newRow("credit note") << "credit_note" << "c" << true;
        QTest::newRow("credit note off") << "credit_note" << "irq" << false;
        QTest::newRow("receipt, defaults") << "receipt" << "ic" << false;
        QTest::newRow("receipt allowed") << "RECEIPT" << "r" << true;
        QTest::newRow("quote") << "quote" << "q" << true;
        QTest::newRow("quote off") << "quote" << "icr" << false;
        QTest::newRow("pro-forma, everything on") << "proforma_invoice" << "icrq" << false;
        QTest::newRow("delivery note") << "delivery_note" << "icrq" << false;
        QTest::newRow("empty type") << "" << "icrq" << false;
    }
    void eligibilityByType()
    {
        QFETCH(QString, type);
        QFETCH(QString, allowed);
        // All four flags are set from the letters, so a row never leans on the defaults; "ic"
        // spells those defaults out.
        FiscalConfig c;
        c.allowInvoices = allowed.contains('i');
        c.allowCreditNotes = allowed.contains('c');
        c.allowPosReceipts = allowed.contains('r');
        c.allowQuotations = allowed.contains('q');
        FinancialDocument d;
        d.doc_type = type;
        QTEST(FiscalDeviceManager::isDocumentEligibleByPolicy(d, c), "eligible");
    }

    // Signing at the checkout needs three things at once: the feature enabled, a trigger mode that
    // asks for it and a type the policy allows. Electronic mode also looks at the payment method
    // and refuses cash, in any case and with blanks around it, and a blank method. Credit passes,
    // so the test is "not cash" and not a list of electronic methods. Modes are matched exactly,
    // and one that is not recognised signs nothing.
    void autoSigningAtCheckout_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("signs");
        QTest::newRow("disabled, auto") << false << "auto_eligible" << "invoice" << "M-Pesa" << false;
        QTest::newRow("disabled, electronic") << false << "electronic_only" << "invoice" << "M-Pesa" << false;
        QTest::newRow("manual only") << true << "manual_only" << "invoice" << "M-Pesa" << false;
        QTest::newRow("auto, invoice") << true << "auto_eligible" << "invoice" << "Cash" << true;
        QTest::newRow("auto, receipt excluded by default") << true << "auto_eligible" << "receipt" << "M-Pesa" << false;
        QTest::newRow("auto, pro-forma") << true << "auto_eligible" << "proforma_invoice" << "Card" << false;
        QTest::newRow("electronic, M-Pesa") << true << "electronic_only" << "invoice" << "M-Pesa" << true;
        QTest::newRow("electronic, credit") << true << "electronic_only" << "invoice" << "Credit" << true;
        QTest::newRow("electronic, Cash") << true << "electronic_only" << "invoice" << "Cash" << false;
        QTest::newRow("electronic, CASH with blanks") << true << "electronic_only" << "invoice" << " CASH " << false;
        QTest::newRow("electronic, no method") << true << "electronic_only" << "invoice" << "  " << false;
        QTest::newRow("mode in capitals") << true << "Auto_Eligible" << "invoice" << "M-Pesa" << false;
        QTest::newRow("unknown mode") << true << "always" << "invoice" << "M-Pesa" << false;
    }
    void autoSigningAtCheckout()
    {
        QFETCH(bool, enabled);
        QFETCH(QString, mode);
        QFETCH(QString, type);
        QFETCH(QString, method);
        // The allow flags stay at their defaults, which is why the receipt row expects no signing
        // although its mode and method would permit it.
        FiscalConfig c;
        c.enabled = enabled;
        c.triggerMode = mode;
        FinancialDocument d;
        d.doc_type = type;
        d.payment_method = method;
        QTEST(FiscalDeviceManager::shouldAutoSignOnCheckout(d, c), "signs");
    }

    // Each row names a document, the settings, the buyer's PIN as typed and the complete expected
    // payload. Between them the rows cover the three disclosure modes, sharing on and off, blank
    // settings and profiles that are known or unknown.
    void payloadMembers_data()
    {
        QTest::addColumn<QString>("doc");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("buyerPin");
        QTest::addColumn<QString>("expected");

        // A buyer PIN is passed and the document has a customer and a payment method, yet with
        // sharing off none of them may appear: the buyer is the walk-in one and the channel is
        // just SETTLED. The second line shows the rounding: 2 at 12.125 is 24.25, its tax of 1.843
        // becomes 1.84 and its total of 26.093 becomes 26.09, while the unit price is rounded by
        // itself to 12.13.
        QTest::newRow("receipt, full, nothing shared")
            << "receipt" << "mode=full_itemized;share=none;env=production;pin= p051234567x ;branch= 01 ;serial=  " << " A001234567Z "
            << QString(QStringLiteral("{") + kRegimeVscu + kReceiptTop + kWalkIn
                       + R"j("environment":"production","sellerTaxPin":"P051234567X","branchCode":"01",)j"
                         R"j("deviceSerial":"ZUVENIKA-VSCU-01","paymentChannel":"SETTLED","items":[)j"
                         R"j({"itemSeq":1,"itemCode":"ABCDEFGHIJKL","itemName":"Unga Pembe 2kg","taxCategory":"A","quantity":2,"unitPrice":50,"taxRate":16,"taxAmount":14.4,"totalAmount":104.4},)j"
                         R"j({"itemSeq":2,"itemCode":"SKU9","itemName":"%LONG90%","taxCategory":"B","quantity":2,"unitPrice":12.13,"taxRate":7.6,"taxAmount":1.84,"totalAmount":26.09},)j"
                         R"j({"itemSeq":3,"itemCode":"ITEM-003","itemName":"Delivery","taxCategory":"D","quantity":1,"unitPrice":200,"taxRate":0,"taxAmount":0,"totalAmount":200},)j"
                         R"j({"itemSeq":4,"itemCode":"P-15","itemName":"Soda 500ml","taxCategory":"A","quantity":3,"unitPrice":40,"taxRate":15.5,"taxAmount":18.6,"totalAmount":138.6}]})j");
        // In this mode the item name is replaced by "SKU " and the code, so the product's
        // description stays private while quantities and prices are still disclosed. With sharing
        // on, the buyer PIN is trimmed and put in capitals, and the blank email adds no member.
        QTest::newRow("receipt, item codes only, everything shared")
            << "receipt" << "mode=sku_codes_only;share=all;pin=P051234567X;serial= KRAMW0042 " << " a001234567z "
            << QString(QStringLiteral("{") + kRegimeVscu + kReceiptTop
                       + R"j("environment":"sandbox","sellerTaxPin":"P051234567X","branchCode":"00","deviceSerial":"KRAMW0042",)j"
                         R"j("paymentChannel":"M-Pesa",)j"
                         R"j("buyer":{"buyerTaxPin":"A001234567Z","buyerName":"Amina Wanjiru","buyerPhone":"0712 345678"},"items":[)j"
                         R"j({"itemSeq":1,"itemCode":"ABCDEFGHIJKL","itemName":"SKU ABCDEFGHIJKL","taxCategory":"A","quantity":2,"unitPrice":50,"taxRate":16,"taxAmount":14.4,"totalAmount":104.4},)j"
                         R"j({"itemSeq":2,"itemCode":"SKU9","itemName":"SKU SKU9","taxCategory":"B","quantity":2,"unitPrice":12.13,"taxRate":7.6,"taxAmount":1.84,"totalAmount":26.09},)j"
                         R"j({"itemSeq":3,"itemCode":"ITEM-003","itemName":"SKU ITEM-003","taxCategory":"D","quantity":1,"unitPrice":200,"taxRate":0,"taxAmount":0,"totalAmount":200},)j"
                         R"j({"itemSeq":4,"itemCode":"P-15","itemName":"SKU P-15","taxCategory":"A","quantity":3,"unitPrice":40,"taxRate":15.5,"taxAmount":18.6,"totalAmount":138.6}]})j");
        // Lines are merged by band and listed from the lowest rate up. Band 16 joins the nets 90
        // and 120 to 210 and their taxes 14.4 and 18.6 to 33. The tax is the sum of what the lines
        // carry, not the band's rate applied again, which would give 33.6. In the same way band 8
        // reports 1.84 from the 7.6 % line.
        QTest::newRow("receipt, tax bands")
            << "receipt" << "pin=P051234567X;serial=KRAMW0042" << ""
            << QString(QStringLiteral("{") + kRegimeVscu + kReceiptTop + kWalkIn
                       + R"j("environment":"sandbox","sellerTaxPin":"P051234567X","branchCode":"00","deviceSerial":"KRAMW0042",)j"
                         R"j("paymentChannel":"SETTLED","items":[)j"
                         R"j({"itemSeq":1,"itemCode":"TAX-BAND-0","itemName":"Exempt / Zero-Rated Supply (0%)","taxCategory":"D","quantity":1,"unitPrice":200,"taxRate":0,"taxAmount":0,"totalAmount":200},)j"
                         R"j({"itemSeq":2,"itemCode":"TAX-BAND-8","itemName":"Taxable Goods/Services (8% VAT)","taxCategory":"B","quantity":1,"unitPrice":24.25,"taxRate":8,"taxAmount":1.84,"totalAmount":26.09},)j"
                         R"j({"itemSeq":3,"itemCode":"TAX-BAND-16","itemName":"Taxable Goods/Services (16% VAT)","taxCategory":"A","quantity":1,"unitPrice":210,"taxRate":16,"taxAmount":33,"totalAmount":243}]})j");
        QTest::newRow("credit note, tax bands, unknown profile, blank settings")
            << "credit note" << "profile=xx_custom;share=all;pin=  ;branch=  ;serial= SN-7 " << "  "
            << QString(QStringLiteral("{") + kRegimeVscu + kWalkIn
                       + R"j("currency":"USD","documentType":"REFUND","invoiceNumber":"CRN-202603-0001",)j"
                         R"j("taxableSubtotal":-200,"totalTaxAmount":-32.13,"grandTotal":-232.13,)j"
                         R"j("environment":"sandbox","sellerTaxPin":"UNSET-PIN","branchCode":"00","deviceSerial":"SN-7",)j"
                         R"j("paymentChannel":"Cash","items":[)j"
                         R"j({"itemSeq":1,"itemCode":"TAX-BAND-0","itemName":"Exempt / Zero-Rated Supply (0%)","taxCategory":"D","quantity":1,"unitPrice":30,"taxRate":0,"taxAmount":0,"totalAmount":30},)j"
                         R"j({"itemSeq":2,"itemCode":"TAX-BAND-16","itemName":"Taxable Goods/Services (16% VAT)","taxCategory":"A","quantity":1,"unitPrice":200,"taxRate":16,"taxAmount":32,"totalAmount":232}]})j");
        // The only row with another known profile, so it shows that regime and authority both come
        // from the profile's table entry. The items have no id, and their codes count up by
        // position.
        QTest::newRow("credit note in capitals, full")
            << "Credit_Note" << "mode=full_itemized;profile=ug_ura_efris;env=production" << ""
            << QString(QStringLiteral("{")
                       + R"j("fiscalRegime":"ug_ura_efris","authority":"Uganda (URA)",)j" + kWalkIn
                       + R"j("currency":"USD","documentType":"SALE","invoiceNumber":"CRN-202603-0001",)j"
                         R"j("taxableSubtotal":-200,"totalTaxAmount":-32.13,"grandTotal":-232.13,)j"
                         R"j("environment":"production","sellerTaxPin":"UNSET-PIN","branchCode":"00","deviceSerial":"ZUVENIKA-VSCU-01",)j"
                         R"j("paymentChannel":"SETTLED","items":[)j"
                         R"j({"itemSeq":1,"itemCode":"ITEM-001","itemName":"Returned kettle","taxCategory":"A","quantity":1,"unitPrice":100,"taxRate":16,"taxAmount":16,"totalAmount":116},)j"
                         R"j({"itemSeq":2,"itemCode":"ITEM-002","itemName":"Returned mugs","taxCategory":"A","quantity":2,"unitPrice":50,"taxRate":16,"taxAmount":16,"totalAmount":116},)j"
                         R"j({"itemSeq":3,"itemCode":"ITEM-003","itemName":"Returned book","taxCategory":"D","quantity":1,"unitPrice":30,"taxRate":0,"taxAmount":0,"totalAmount":30}]})j");
        // Shared by the four lineless rows. It stops right after "items":, so each row must add
        // the array and the closing brace.
        const QString lineless = QStringLiteral("{") + kRegimeVscu + kWalkIn
                                 + R"j("currency":"KES","documentType":"SALE","invoiceNumber":"INV-0001",)j"
                                   R"j("taxableSubtotal":1000,"totalTaxAmount":160,"grandTotal":1160,)j"
                                   R"j("environment":"sandbox","sellerTaxPin":"UNSET-PIN","branchCode":"00",)j"
                                   R"j("deviceSerial":"ZUVENIKA-VSCU-01","paymentChannel":"SETTLED","items":)j";
        // With no lines to merge, the document's totals make up a single 16 % band: 1000 net, 160
        // tax, 1160 in total. The itemised modes in the next rows report an empty list instead.
        QTest::newRow("no lines, tax bands: the document's totals")
            << "invoice" << "" << ""
            << lineless
                   + R"j([{"itemSeq":1,"itemCode":"TAX-BAND-16","itemName":"Taxable Goods/Services (16% VAT)","taxCategory":"A","quantity":1,"unitPrice":1000,"taxRate":16,"taxAmount":160,"totalAmount":1160}]})j";
        QTest::newRow("no lines, full") << "invoice" << "mode=full_itemized" << "" << lineless + "[]}";
        QTest::newRow("no lines, item codes only") << "invoice" << "mode=sku_codes_only" << "" << lineless + "[]}";
        // A mode that is not recognised acts as the itemised one, not as the default tax bands. A
        // lineless document tells them apart, because tax bands would have produced one item here.
        QTest::newRow("no lines, unknown mode is full") << "invoice" << "mode=everything" << "" << lineless + "[]}";
    }
    void payloadMembers()
    {
        QFETCH(QString, doc);
        QFETCH(QString, settings);
        QFETCH(QString, buyerPin);
        QFETCH(QString, expected);
        const QJsonObject payload = FiscalDeviceManager::buildSanitizedSigningPayload(docNamed(doc), fiscalConfigFrom(settings), buyerPin);
        const QJsonObject want = parsed(expected);
        // Together with the comparison of names this makes the payload a closed list: a new member
        // fails here even if its value is harmless, so disclosing more takes a deliberate change
        // to the test.
        QCOMPARE(payload.size(), 15);
        QCOMPARE(payload.keys(), want.keys());
        // Goes member by member so that a failure prints the one that differs instead of two whole
        // payloads.
        for (const QString& key : want.keys())
            QVERIFY2(payload.value(key) == want.value(key),
                     qPrintable(key + ": " + QJsonDocument(QJsonObject{{key, payload.value(key)}}).toJson(QJsonDocument::Compact)));
    }

    void sequenceNumbersPastNineHundredNinetyNine()
    {
        FinancialDocument d;
        for (int i = 0; i < 1000; ++i)
            d.line_items.append(fiscalLine("", "Line", 1, 1, 0, 16));
        // The itemised mode is required: by default these 1000 lines of one rate would merge into
        // a single band and leave no numbers to check.
        FiscalConfig c = fiscalConfigFrom("mode=full_itemized");
        const QJsonArray items = FiscalDeviceManager::buildSanitizedSigningPayload(d, c, QString()).value("items").toArray();
        QCOMPARE(items.size(), 1000);
        QCOMPARE(items.at(11).toObject().value("itemCode").toString(), QStringLiteral("ITEM-012"));
        QCOMPARE(items.at(998).toObject().value("itemCode").toString(), QStringLiteral("ITEM-999"));
        QCOMPARE(items.at(999).toObject().value("itemCode").toString(), QStringLiteral("ITEM-1000"));
        QCOMPARE(items.at(999).toObject().value("itemSeq").toInt(), 1000);
    }

    // The signature covers bytes, so equal payloads must always serialise the same way.
    // QJsonObject keeps its keys sorted and the compact format adds no white space. The literal
    // below pins both, down to the keys inside an item.
    void bodyIsCompactSortedAndSignedWithTheKey()
    {
        const QByteArray body = FiscalDeviceManager::signingBody(
            FiscalDeviceManager::buildSanitizedSigningPayload(linelessInvoice(), fiscalConfigFrom(""), QString()));
        QCOMPARE(body,
                 QByteArray(R"j({"authority":"Kenya (KRA)","branchCode":"00","buyer":{"buyerName":"Walk-in Buyer"},)j"
                            R"j("currency":"KES","deviceSerial":"ZUVENIKA-VSCU-01","documentType":"SALE",)j"
                            R"j("environment":"sandbox","fiscalRegime":"kra_vscu","grandTotal":1160,)j"
                            R"j("invoiceNumber":"INV-0001","items":[{"itemCode":"TAX-BAND-16",)j"
                            R"j("itemName":"Taxable Goods/Services (16% VAT)","itemSeq":1,"quantity":1,"taxAmount":160,)j"
                            R"j("taxCategory":"A","taxRate":16,"totalAmount":1160,"unitPrice":1000}],)j"
                            R"j("paymentChannel":"SETTLED","sellerTaxPin":"UNSET-PIN","taxableSubtotal":1000,)j"
                            R"j("totalTaxAmount":160})j"));

        // The key holds a letter outside ASCII on purpose. It takes two bytes in UTF-8 and one in
        // Latin-1, so the encoding used for the key changes the signature.
        const QString signature = FiscalDeviceManager::requestSignature(body, "cmc-key-ü42");
        QCOMPARE(signature.size(), 64);
        QVERIFY(QRegularExpression("^[0-9a-f]{64}$").match(signature).hasMatch());
        // Computes the HMAC-SHA-256 again with Qt alone, which ties the result to the standard
        // algorithm, with the key as UTF-8 and the digest as lower-case hex.
        QCOMPARE(signature.toLatin1(),
                 QMessageAuthenticationCode::hash(body, QStringLiteral("cmc-key-ü42").toUtf8(), QCryptographicHash::Sha256)
                     .toHex());
        QVERIFY(FiscalDeviceManager::requestSignature(body, "cmc-key-u42") != signature);
        // One trailing blank leaves the JSON's meaning as it was but changes the signature, so the
        // bytes that are sent have to be the very bytes that were signed.
        QVERIFY(FiscalDeviceManager::requestSignature(body + ' ', "cmc-key-ü42") != signature);
        // No key, no signature: nothing stands in for a missing key.
        QCOMPARE(FiscalDeviceManager::requestSignature(body, QString()), QString());
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstFiscalPayload)
#include "tst_fiscalpayload.moc"
