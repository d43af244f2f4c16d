// The HTML page of receipts and documents: layout, titles and party labels, the figures as the sale
// stored them, the extra rows, the fiscal and QR blocks (the QR read back with zbarimg), escaping
// of every value, the footer and credit line, the logo and the credit flag.
#include "OutputReaders.h"
#include "ReceiptFixture.h"
#include "TempStore.h"
#include "TestRegistry.h"

#include "BuildConfig.h"
#include "services/printing/PdfReceiptPrinter.h"

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Leaves the thermal flag false, so the roll layout comes from the paper name alone. The credit
// line is on by default.
QString thermalHtml(const FinancialDocument& d, const QString& footer = QString(), bool credit = true)
{
    return PdfReceiptPrinter::buildHtml(d, fixtureTenant(), footer, false, credit, QStringLiteral("80mm"));
}

// The same call with "a4", so a test can compare both layouts of one document with the other
// arguments equal.
QString a4Html(const FinancialDocument& d, const QString& footer = QString(), bool credit = true)
{
    return PdfReceiptPrinter::buildHtml(d, fixtureTenant(), footer, false, credit, QStringLiteral("a4"));
}

// Encodes a real 4 x 4 image, so that the logo tests have bytes with a true PNG or JPEG signature.
// The buffer has to be open for writing before save() can use it.
QByteArray imageBytes(const char* format)
{
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, format);
    return bytes;
}

// Gives the logo as the data URI that goes into the page. An empty stored value leads to the
// fallback, which is drawn from the name.
QString logoFor(const QString& stored, const QString& name = QStringLiteral("Savannah Mini Mart"))
{
    TenantConfig t = fixtureTenant();
    t.business_logo_base64 = stored;
    t.name = name;
    return PdfReceiptPrinter::resolveBrandLogoDataUri(t);
}

} // namespace

// The tests share no state: each one builds its own document, and the one that needs a store opens
// its own. They can run in any order or alone.
class TstReceiptHtml : public QObject
{
    Q_OBJECT

private slots:
    void layoutFollowsPaperAndFlag_data()
    {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<bool>("thermal");
        QTest::addColumn<QString>("layout");
        QTest::newRow("58mm") << "58mm" << false << "thermal58";
        QTest::newRow("80mm without the flag") << "80mm" << false << "thermal80";
        // The flag wins over the paper: "a4" with the flag becomes a roll, at the 80 mm size
        // because the paper is not "58mm".
        QTest::newRow("a4 with the flag") << "a4" << true << "thermal80";
        // Paper names are compared exactly. "58MM" is not known and falls back to A4, as the empty
        // name in the next row does.
        QTest::newRow("58MM upper case") << "58MM" << false << "a4";
        QTest::newRow("empty paper") << "" << false << "a4";
    }
    void layoutFollowsPaperAndFlag()
    {
        QFETCH(QString, paper);
        QFETCH(bool, thermal);
        QFETCH(QString, layout);
        const QString html = PdfReceiptPrinter::buildHtml(fixtureSale(), fixtureTenant(), "", thermal, false, paper);
        // The column headings tell the two families apart: "ITEM / QTY" stands on the rolls,
        // "DESCRIPTION" on A4. Each is checked in both directions, so a page with both headings
        // fails.
        QCOMPARE(html.contains("ITEM / QTY"), layout != "a4");
        QCOMPARE(html.contains("DESCRIPTION"), layout == "a4");
        // Both rolls have the same headings, so the font size decides between them: 8 pt on 58 mm,
        // 9 pt on 80 mm.
        if (layout != "a4")
            QVERIFY(html.contains(layout == "thermal58" ? "padding:0;font-size:8pt;" : "padding:0;font-size:9pt;"));
    }

    // The two columns vary independently: several types share "BILL TO:", while those that deal
    // with a supplier, a delivery or a quotation have their own party label.
    void titleAndPartyLabelByType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("party");
        QTest::newRow("purchase order") << "purchase_order" << "LOCAL PURCHASE ORDER (LPO)" << "SUPPLIER / VENDOR:";
        QTest::newRow("proforma") << "proforma_invoice" << "PROFORMA INVOICE" << "BILL TO:";
        QTest::newRow("quote") << "quote" << "QUOTATION / ESTIMATE" << "PREPARED FOR:";
        QTest::newRow("delivery note") << "delivery_note" << "DELIVERY NOTE" << "DELIVER TO:";
        QTest::newRow("grn") << "grn" << "GOODS RECEIVED NOTE (GRN)" << "RECEIVED FROM SUPPLIER:";
        QTest::newRow("credit note") << "credit_note" << "CREDIT NOTE" << "BILL TO:";
        QTest::newRow("payment voucher") << "payment_voucher" << "PAYMENT VOUCHER" << "PAID TO:";
        // "TAX INVOICE" is right here because the sale these rows start from carries 29.00 of tax;
        // the title without tax is covered by the next test.
        QTest::newRow("invoice") << "invoice" << "TAX INVOICE" << "BILL TO:";
        QTest::newRow("receipt") << "receipt" << "OFFICIAL RECEIPT" << "BILL TO:";
        QTest::newRow("statement") << "financial_statement" << "FINANCIAL STATEMENT" << "BILL TO:";
    }
    void titleAndPartyLabelByType()
    {
        QFETCH(QString, type);
        QFETCH(QString, title);
        QFETCH(QString, party);
        FinancialDocument d = fixtureSale();
        d.doc_type = type;
        const QString a4 = htmlPlainText(a4Html(d));
        // On failure the first 400 characters are printed, enough to show the heading without the
        // rest of the page.
        QVERIFY2(a4.contains(title + " #RCP-202603-0042"), qPrintable(a4.left(400)));
        QVERIFY(a4.contains(party + " Amina Wanjiru"));
        const QString thermal = htmlPlainText(thermalHtml(d));
        // The roll puts a dot between title and number where A4 has a space, and names the
        // customer without the party label.
        QVERIFY(thermal.contains(title + " · #RCP-202603-0042"));
        QVERIFY(!thermal.contains(party));
    }

    // An invoice is titled by what it charges: "TAX INVOICE" only where it carries tax (to the
    // cent), "INVOICE" where it carries none; on A4 and on the roll alike.
    void anInvoiceIsTitledByItsTax_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<double>("tax");
        QTest::addColumn<QString>("title");
        QTest::newRow("an invoice with tax") << "invoice" << 29.0 << "TAX INVOICE";
        // One cent is the least that counts as tax. The row with 0.004 is the other side of the
        // limit: it rounds to 0.00, and a page that shows no tax must not be called a tax invoice.
        QTest::newRow("an invoice with a cent of tax") << "invoice" << 0.01 << "TAX INVOICE";
        QTest::newRow("an invoice without tax") << "invoice" << 0.0 << "INVOICE";
        QTest::newRow("an invoice with less than half a cent") << "invoice" << 0.004 << "INVOICE";
        QTest::newRow("a receipt without tax") << "receipt" << 0.0 << "OFFICIAL RECEIPT";
        QTest::newRow("a proforma without tax") << "proforma_invoice" << 0.0 << "PROFORMA INVOICE";
    }
    void anInvoiceIsTitledByItsTax()
    {
        QFETCH(QString, type);
        QFETCH(double, tax);
        QFETCH(QString, title);
        FinancialDocument d = fixtureSale();
        d.doc_type = type;
        d.tax_total = tax;
        const QString a4 = htmlPlainText(a4Html(d));
        QVERIFY2(a4.contains(title + " #RCP-202603-0042"), qPrintable(a4.left(400)));
        // The check above is not enough on its own: "INVOICE #" is also found inside "TAX INVOICE
        // #". This comparison makes the rows without tax fail if the longer title is printed.
        QCOMPARE(a4.contains("TAX INVOICE"), title == QLatin1String("TAX INVOICE"));
        const QString thermal = htmlPlainText(thermalHtml(d));
        QVERIFY2(thermal.contains(title + " · #RCP-202603-0042"), qPrintable(thermal.left(400)));
        QCOMPARE(thermal.contains("TAX INVOICE"), title == QLatin1String("TAX INVOICE"));
    }

    // The A4 copy states a document as the list does: a converted quotation "Invoiced", a converted
    // order "Converted", an open one by its list word, never as paid in cash; an invoice nothing
    // has been paid on carries its status alone (an insurer's claim is not "UNPAID · Cash").
    void statusAsTheListSaysIt_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("shown");
        QTest::newRow("converted quotation") << "quote" << "paid" << "Status: INVOICED";
        QTest::newRow("open quotation") << "quote" << "sent" << "Status: OPEN QUOTE";
        QTest::newRow("converted order") << "purchase_order" << "paid" << "Status: CONVERTED";
        QTest::newRow("open order") << "purchase_order" << "sent" << "Status: ISSUED LPO";
        QTest::newRow("paid receipt") << "receipt" << "paid" << "Status: PAID · Cash";
        // The party label follows the status directly in the plain text. Expecting both together
        // proves that no payment method stands between them, which a search for "Status: UNPAID"
        // would miss.
        QTest::newRow("unpaid invoice") << "invoice" << "unpaid" << "Status: UNPAID BILL TO:";
        QTest::newRow("part-paid invoice") << "invoice" << "partial" << "Status: PARTIAL · Cash";
    }
    void statusAsTheListSaysIt()
    {
        QFETCH(QString, type);
        QFETCH(QString, status);
        QFETCH(QString, shown);
        FinancialDocument d = fixtureSale();
        d.doc_type = type;
        d.status = status;
        d.payment_method = QStringLiteral("Cash");
        // The part payment is recorded in the metadata: 400 of the 960.22 total. With it the
        // method may be named, as money did come in.
        if (status == QLatin1String("partial"))
            d.metadata = QStringLiteral(R"({"amount_paid":400})");
        const QString a4 = htmlPlainText(a4Html(d));
        QVERIFY2(a4.contains(shown), qPrintable(a4.left(600)));
        // A quotation or order can have the stored status "paid" once it is converted. Neither
        // that word nor the method may reach the page, since no money was taken for it.
        if (type == QLatin1String("quote") || type == QLatin1String("purchase_order"))
            QVERIFY2(!a4.contains(QStringLiteral("PAID · ")) && !a4.contains(QStringLiteral("· Cash")),
                     qPrintable(a4.left(600)));
        // The roll says the same: the method only where money came in.
        const QString thermal = htmlPlainText(thermalHtml(d));
        // The roll names the method first and the status after it, and for the unpaid invoice the
        // status takes the method's place.
        if (type == QLatin1String("invoice"))
            QVERIFY2(thermal.contains(status == QLatin1String("unpaid") ? "Payment: UNPAID" : "Payment: Cash • PARTIAL"),
                     qPrintable(thermal));
    }

    // A type without signatures has empty captions, so for the invoice no caption of the list may
    // appear. Delivery note and goods received note share one pair.
    void signatureLinesOnA4Only_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::newRow("purchase order") << "purchase_order" << "Authorized Purchasing Signature & Stamp"
                                        << "Supplier Acceptance (Name, Sign & Date)";
        QTest::newRow("payment voucher") << "payment_voucher" << "Approved By (Finance / Manager)" << "Payee Signature & ID";
        QTest::newRow("delivery note") << "delivery_note" << "Dispatched / Checked By"
                                       << "Received in Good Order By (Sign & Stamp)";
        QTest::newRow("grn") << "grn" << "Dispatched / Checked By" << "Received in Good Order By (Sign & Stamp)";
        QTest::newRow("invoice") << "invoice" << "" << "";
    }
    void signatureLinesOnA4Only()
    {
        QFETCH(QString, type);
        QFETCH(QString, left);
        QFETCH(QString, right);
        FinancialDocument d = fixtureSale();
        d.doc_type = type;
        const QString a4 = htmlPlainText(a4Html(d));
        const QString thermal = htmlPlainText(thermalHtml(d));
        // The same list is tried on each type, not just the type's own pair, so a caption that
        // slips into another document is caught too. The roll must show none of them.
        for (const QString& caption : {QString("Dispatched / Checked By"), QString("Payee Signature & ID"),
                                       QString("Authorized Purchasing Signature & Stamp"),
                                       QString("Received in Good Order By (Sign & Stamp)")}) {
            QCOMPARE(a4.contains(caption), caption == left || caption == right);
            QVERIFY(!thermal.contains(caption));
        }
    }

    // Line cells and totals are the cents the sale stored: the shown line amounts add up to the
    // shown total, and no figure is recomputed from the lines.
    void figuresAreTheStoredCents()
    {
        // The sale has lines of 208.80, 1.42 and 750.00, a subtotal of 931.22 and tax of 29.00.
        // Both ways of adding give the total: the three lines make 960.22, and so do 931.22 +
        // 29.00.
        const FinancialDocument d = fixtureSale();
        for (const QString& html : {thermalHtml(d), a4Html(d)}) {
            const QString text = htmlPlainText(html);
            QVERIFY2(text.contains("208.80"), qPrintable(text));
            QVERIFY(text.contains("1.42"));
            // A cent lost in rounding would show here as 1.41, and the lines would then add up to
            // 960.21 under a total of 960.22.
            QVERIFY(!text.contains("1.41"));
            QVERIFY(text.contains("750.00"));
            QVERIFY(text.contains("KES 931.22"));
            QVERIFY(text.contains("KES 29.00"));
            QVERIFY(text.contains("KES 960.22"));
        }
        // Guards the sample sale itself: if its lines stop adding up to its total, the checks
        // above no longer prove anything. QCOMPARE allows doubles a tiny relative difference, so
        // binary rounding does no harm.
        QCOMPARE(208.80 + 1.42 + 750.00, d.grand_total);
        // The totals are made to contradict the lines, which still add up to 960.22. A page that
        // shows 3.00 has taken the stored total.
        FinancialDocument odd = d;
        odd.subtotal = 1;
        odd.tax_total = 2;
        odd.grand_total = 3; // stored totals are shown as they are
        QVERIFY(htmlPlainText(a4Html(odd)).contains("GRAND TOTAL KES 3.00"));
        // Without lines there is nothing to add up, and the stored total still has to appear.
        FinancialDocument empty = d;
        empty.line_items.clear();
        QVERIFY(htmlPlainText(a4Html(empty)).contains("GRAND TOTAL KES 960.22"));
    }

    void quantitiesAndDates_data()
    {
        QTest::addColumn<double>("quantity");
        QTest::addColumn<QString>("shown");
        // Whole quantities are shown without decimals, large ones with a comma for the thousands,
        // and others with two decimals, so 2.5 becomes "2.50".
        QTest::newRow("whole") << 3.0 << "3 x 250.00";
        QTest::newRow("thousands") << 1000.0 << "1,000 x 250.00";
        QTest::newRow("fraction") << 2.5 << "2.50 x 250.00";
    }
    void quantitiesAndDates()
    {
        QFETCH(double, quantity);
        QFETCH(QString, shown);
        FinancialDocument d = fixtureSale();
        // Keeps just the third line, whose unit price is 250.00 (3 x 250.00 = 750.00), so the text
        // searched for cannot come from another line. Only the quantity changes; the line's stored
        // amount is left as it is.
        d.line_items = {d.line_items.at(2)};
        d.line_items[0].quantity = quantity;
        const QString text = htmlPlainText(thermalHtml(d));
        QVERIFY2(text.contains(shown), qPrintable(text));
        QVERIFY(text.contains("05 Mar 2026, 14:07"));
    }

    void extraRows_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("metadata");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // The labels of the optional rows. A sale without metadata may show none of them, and
        // metadata that cannot be parsed is treated the same way instead of spoiling the page.
        const QStringList all = {"Cash Tendered", "Change / Balance Given", "Loyalty Redeemed", "Paid via",
                                 "Table / Space", "Loyalty Points Earned", "BALANCE DUE", "FISCAL VERIFICATION", "PIN:"};
        QTest::newRow("no metadata") << "receipt" << "paid" << "" << QStringList{} << all;
        QTest::newRow("unreadable metadata") << "receipt" << "paid" << "{not json" << QStringList{} << all;
        // Amounts must be above a small limit to get a row, so 0.001 tendered prints nothing
        // rather than "KES 0.00".
        QTest::newRow("cash at the threshold") << "receipt" << "paid" << R"({"cash_tendered":0.001,"change_due":5})"
                                               << QStringList{} << QStringList{"Cash Tendered"};
        // Negative change is shown as 0.00. That "-5" is absent shows that the stored number does
        // not get through in some other form.
        QTest::newRow("negative change") << "receipt" << "paid" << R"({"cash_tendered":500,"change_due":-5})"
                                         << QStringList{"Cash Tendered: KES 500.00", "Change / Balance Given: KES 0.00"}
                                         << QStringList{"-5"};
        // 0.009 is under one cent and gives no loyalty row, while the 12.5 of the next row does,
        // written as a deduction: "-KES 12.50".
        QTest::newRow("loyalty at the threshold") << "receipt" << "paid" << R"({"loyalty_discount_amt":0.009})"
                                                  << QStringList{} << QStringList{"Loyalty Redeemed"};
        QTest::newRow("loyalty") << "receipt" << "paid"
                                 << R"({"loyalty_discount_amt":12.5,"points_redeemed":25,"points_earned":9})"
                                 << QStringList{"Loyalty Redeemed (25 pts): -KES 12.50", "★ Loyalty Points Earned: +9 pts"}
                                 << QStringList{};
        // Numbers given as strings and a number given as the space's name are ignored, not
        // converted. The text "500" is therefore no tendered cash.
        QTest::newRow("wrong member types") << "receipt" << "paid"
                                            << R"({"cash_tendered":"500","points_earned":"9","hospitality_space":7})"
                                            << QStringList{} << QStringList{"Cash Tendered", "Points Earned", "Table"};
        // The second tender has neither method nor reference: it is shown as "Cash" and without
        // the brackets. 500.00 + 460.22 make up the 960.22 of the sale.
        QTest::newRow("split tenders and space")
            << "receipt" << "paid"
            << R"({"hospitality_space":"Table 4","split_tenders":[{"method":"M-Pesa","reference":"QK12AB34CD","amount":500},{"amount":460.22}]})"
            << QStringList{"Table / Space: Table 4", "Paid via M-Pesa (QK12AB34CD): KES 500.00", "Paid via Cash: KES 460.22"}
            << QStringList{};
        // What is owed is the total less what was paid: 960.22 - 160.22 = 800.00.
        QTest::newRow("unpaid invoice partly paid") << "invoice" << "unpaid" << R"({"amount_paid":160.22})"
                                                    << QStringList{"BALANCE DUE: KES 800.00"}
                                                    << QStringList{"BALANCE DUE (CREDIT)"};
        // The type decides before the amounts do: nothing is paid and the status is "unpaid", but
        // a receipt shows no balance.
        QTest::newRow("a receipt owes nothing") << "receipt" << "unpaid" << R"({"amount_paid":0})" << QStringList{}
                                                << QStringList{"BALANCE DUE"};
        // Nothing has been paid on the draft either, but it is not yet a claim on the customer, so
        // no balance is shown.
        QTest::newRow("a draft is no debt") << "invoice" << "draft" << "" << QStringList{} << QStringList{"BALANCE DUE"};
        QTest::newRow("seller pin") << "receipt" << "paid" << R"({"seller_tax_id":"P051234567X"})"
                                    << QStringList{"Tax / KRA PIN: P051234567X"} << QStringList{};
    }
    void extraRows()
    {
        QFETCH(QString, type);
        QFETCH(QString, status);
        QFETCH(QString, metadata);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        FinancialDocument d = fixtureSale();
        d.doc_type = type;
        d.status = status;
        d.metadata = metadata;
        const QString a4 = htmlPlainText(a4Html(d));
        // On failure the whole page text is printed next to the missing label, as the row may be
        // there with another amount.
        for (const QString& p : present)
            QVERIFY2(a4.contains(p), qPrintable(p + " missing in " + a4));
        for (const QString& a : absent)
            QVERIFY2(!a4.contains(a), qPrintable(a + " found in " + a4));
        // The thermal rows carry the same labels without the colon.
        const QString thermal = htmlPlainText(thermalHtml(d)).remove(':');
        // Taken by value because the text is rewritten for the roll. The two replacements look for
        // labels with their colon, so they have to come before the colons are removed; the other
        // way round they would find nothing.
        for (QString p : present) {
            p.replace("BALANCE DUE:", "CREDIT ('DENI') DUE").replace("Tax / KRA PIN:", "PIN:").remove(':');
            QVERIFY2(thermal.contains(p), qPrintable(p + " missing in " + thermal));
        }
    }

    void fiscalBlock_data()
    {
        QTest::addColumn<QString>("metadata");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // No regime is given, so the heading falls back to "KRA ETIMS". The next row names its own
        // regime and has no invoice number, and there the document's number stands in the "CU
        // Invoice" line.
        QTest::newRow("signed") << R"({"kra_control_code":"KRACU0100042/7","kra_invoice_number":"CU-0042"})"
                                << QStringList{"KRA ETIMS FISCAL VERIFICATION", "CU Invoice: CU-0042",
                                               "Control Code: KRACU0100042/7"}
                                << QStringList{"SANDBOX"};
        QTest::newRow("no invoice number") << R"({"kra_control_code":"KRACU0100042/7","fiscal_regime":"TRA VFD"})"
                                           << QStringList{"TRA VFD FISCAL VERIFICATION", "CU Invoice: RCP-202603-0042"}
                                           << QStringList{};
        // The code and number are present, but the simulated flag must keep both off the page. A
        // customer could otherwise take a trial receipt for one that was registered.
        QTest::newRow("simulated")
            << R"({"kra_control_code":"KRA-ABCDEF0123456789","kra_invoice_number":"SBX-00-RCP-202603-0042","fiscal_simulated":true})"
            << QStringList{"SANDBOX — NOT A FISCAL RECEIPT"}
            << QStringList{"KRA-ABCDEF0123456789", "Control Code", "FISCAL VERIFICATION", "SBX-00"};
    }
    void fiscalBlock()
    {
        QFETCH(QString, metadata);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        FinancialDocument d = fixtureSale();
        d.metadata = metadata;
        // The fiscal block has the same wording on the roll and on A4, so one set of expectations
        // serves both.
        for (const QString& html : {thermalHtml(d), a4Html(d)}) {
            const QString text = htmlPlainText(html);
            for (const QString& p : present)
                QVERIFY2(text.contains(p), qPrintable(p + " missing in " + text));
            for (const QString& a : absent)
                QVERIFY2(!text.contains(a), qPrintable(a + " found in " + text));
        }
    }

    // The page's QR image reads back as its payload with an independent reader.
    void qrCodeReadsBack_data()
    {
        QTest::addColumn<QString>("metadata");
        QTest::addColumn<QByteArray>("payload");
        // Without fiscal data the QR code holds a payment link made from the document's number,
        // total and currency. Its origin is read from the build configuration, so the test follows
        // a change there.
        const QByteArray paymentLink = QByteArray(build::printing::paymentLinkOrigin)
                                       + "/zuvenika?doc=RCP-202603-0042&amt=960.22&cur=KES";
        QTest::newRow("payment link") << "" << paymentLink;
        // The lengths lead to symbols of very different sizes. The fixed start of the address is
        // 28 bytes: 64 keeps it and adds 36 letters, while 1 leaves just its first letter. The
        // text is ASCII, so bytes and characters count the same.
        for (int n : {1, 64, 300, 700}) {
            const QByteArray url = QByteArray("https://etims.kra.go.ke/v?d=") + QByteArray(n, 'A');
            const QByteArray payload = url.left(n);
            QTest::newRow(qPrintable(QString("%1 bytes").arg(n)))
                << withMetadata({{"kra_control_code", "CU1"}, {"kra_qr_code_url", QString::fromLatin1(payload)}}) << payload;
        }
        // This key is used when there is no QR address in the metadata.
        QTest::newRow("fallback data") << withMetadata({{"kra_qr_data", "KRA|P051234567X|0042"}})
                                       << QByteArray("KRA|P051234567X|0042");
        // The address is there, but the sale is marked as simulated, so the code falls back to the
        // payment link as if there were no fiscal data.
        QTest::newRow("a sandbox link is not printed")
            << withMetadata({{"kra_control_code", "KRA-X"},
                             {"kra_qr_code_url", "http://127.0.0.1:8088/sandbox-verify?fiscal=KRA-X"},
                             {"fiscal_simulated", true}})
            << paymentLink;
    }
    void qrCodeReadsBack()
    {
        QFETCH(QString, metadata);
        QFETCH(QByteArray, payload);
        FinancialDocument d = fixtureSale();
        d.metadata = metadata;
        const QList<QImage> images = htmlImages(thermalHtml(d));
        QCOMPARE(images.size(), 2); // the logo, then the QR code
        // The image has one size whatever the payload, so a longer text gives smaller modules. The
        // 700 byte row shows that these can still be read.
        QCOMPARE(images.at(1).size(), QSize(180, 180));
        // Compares the exact bytes, so a payload cut short or encoded again on the way into the
        // symbol fails.
        QCOMPARE(decodeQrImage(images.at(1)), payload);
        QVERIFY(thermalHtml(d).contains("Scan to verify receipt"));
    }

    // The largest QR symbol holds 2953 bytes, and 3000 do not fit. The small x matters: it is
    // outside the QR alphanumeric set, which has capitals only and would fit more characters in.
    // The page is still made, without the image and without its caption.
    void qrCodeLeftOutWhenItFitsNoSymbol()
    {
        FinancialDocument d = fixtureSale();
        d.metadata = withMetadata({{"kra_qr_code_url", QString(3000, u'x')}});
        const QString html = a4Html(d);
        QCOMPARE(htmlImages(html).size(), 1); // the logo only
        QVERIFY(!html.contains("Scan to verify receipt"));
    }

    // Whatever a document, its lines, its metadata, the business or the footer hold is shown as
    // text, never read as markup.
    void everyValueIsEscaped()
    {
        // Holds a tag, quotes and an entity that is already escaped. The last part shows that text
        // is escaped as it stands: "&amp;" has to become "&amp;amp;", or the reader would see
        // something else than what was stored.
        const QString bad = QStringLiteral("<b id=\"x\">INJ</b>&amp;");
        FinancialDocument d = fixtureSale();
        // An unpaid invoice is chosen because it brings in the balance row and the party block,
        // which use the currency and the customer's values.
        d.doc_type = QStringLiteral("invoice");
        d.status = QStringLiteral("unpaid");
        d.doc_number = bad;
        d.currency = bad;
        d.customer_name = bad;
        d.customer_phone = bad;
        d.customer_email = bad;
        d.payment_method = bad;
        d.notes = bad;
        d.line_items[0].name = bad;
        // Fills the fiscal block, the tender rows, the table and the PIN with the same text. The
        // sale is not marked as simulated, since that would leave the control code off the page
        // and so out of the test.
        QJsonObject meta{{"payment_reference", bad}, {"hospitality_space", bad}, {"seller_tax_id", bad},
                         {"kra_control_code", bad}, {"kra_invoice_number", bad}, {"fiscal_regime", bad},
                         {"cash_tendered", 10}, {"split_tenders", QJsonArray{QJsonObject{{"method", bad}, {"reference", bad}, {"amount", 1}}}}};
        d.metadata = withMetadata(meta);
        TenantConfig t = fixtureTenant();
        t.name = bad;
        t.phone = bad;
        t.email = bad;
        t.country_code = bad;
        for (const QString& paper : {QString("80mm"), QString("a4")}) {
            const QString html = PdfReceiptPrinter::buildHtml(d, t, bad, false, true, paper);
            // One value left unescaped anywhere is enough to fail these two checks. The third
            // makes sure that the text is shown in its escaped form and was not simply dropped.
            QVERIFY(!html.contains("<b id="));
            QVERIFY(!html.contains(">INJ<"));
            QVERIFY(html.contains("&lt;b id=&quot;x&quot;&gt;INJ&lt;/b&gt;&amp;amp;"));
        }
    }

    void footerAndCreditLine()
    {
        const FinancialDocument d = fixtureSale();
        for (const bool thermal : {true, false}) {
            // Makes the plain text of the layout under test, so that the checks below read the
            // same for both.
            const auto html = [&](const QString& footer, bool credit) {
                return htmlPlainText(thermal ? thermalHtml(d, footer, credit) : a4Html(d, footer, credit));
            };
            // A footer of spaces counts as none and gives the built-in text. A real footer
            // replaces that text and is not added to it.
            QVERIFY(html("   ", false).contains("Thank you for your business!"));
            QVERIFY(html("Karibu tena!", false).contains("Karibu tena!"));
            QVERIFY(!html("Karibu tena!", false).contains("Thank you for your business!"));
            QVERIFY(!html("", false).contains("Powered by"));
            QVERIFY(html("", true).contains(QStringLiteral("Powered by ")));
            QVERIFY(html("", true).contains(QString::fromUtf8(build::maker::phone)));
        }
    }

    // A stored logo is used only when it is a PNG or JPEG image in Base64; anything else gives the
    // fallback logo, never markup in the page.
    void storedLogoIsUsedOnlyWhenWellFormed_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected"); // empty: the fallback
        const QString png = QString::fromLatin1(imageBytes("PNG").toBase64());
        const QString jpeg = QString::fromLatin1(imageBytes("JPEG").toBase64());
        // The expected values are full data URIs, because a stored logo is always brought into
        // that form before it goes into the page.
        const QString pngUri = "data:image/png;base64," + png;
        const QString jpegUri = "data:image/jpeg;base64," + jpeg;
        QTest::newRow("png uri") << pngUri << pngUri;
        QTest::newRow("jpeg uri") << jpegUri << jpegUri;
        // The part before the comma is 22 characters long, so the cut at 40 puts the line break
        // inside the Base64 text. White space there and around the value is dropped, and the
        // result equals the clean URI.
        QTest::newRow("png uri with spaces around and line breaks") << "  " + pngUri.left(40) + "\n" + pngUri.mid(40) + " \n"
                                                                    << pngUri;
        QTest::newRow("bare png") << png << pngUri;
        // Bare Base64 names no type, so it has to be found from the image bytes. A fixed
        // "image/png" would be wrong for this one.
        QTest::newRow("bare jpeg gets its own type") << jpeg << jpegUri;
        QTest::newRow("spaces only") << "   " << "";
        // The label and the bytes disagree, so the logo is refused; the label is not corrected.
        QTest::newRow("png labelled jpeg") << "data:image/jpeg;base64," + png << "";
        QTest::newRow("svg") << "data:image/svg+xml;base64,PHN2Zz48L3N2Zz4=" << "";
        QTest::newRow("gif bytes") << "R0lGODlhAQABAAAAACw=" << "";
        QTest::newRow("not base64") << "data:image/png;base64,iVBOR!!" << "";
        // The quote would end the src attribute and turn the rest into an attribute of its own.
        // The URI in front of it is valid, so checking just the start of the value would let this
        // through.
        QTest::newRow("breaks out of the attribute") << pngUri + "\" onerror=\"x" << "";
        QTest::newRow("empty payload") << "data:image/png;base64," << "";
    }
    void storedLogoIsUsedOnlyWhenWellFormed()
    {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        // The fallback depends on the business name, which is the same here as in the calls it is
        // compared with.
        const QString fallback = logoFor(QString());
        QVERIFY(fallback.startsWith("data:image/png;base64,"));
        QCOMPARE(logoFor(stored), expected.isEmpty() ? fallback : expected);
        FinancialDocument d = fixtureSale();
        TenantConfig t = fixtureTenant();
        t.business_logo_base64 = stored;
        const QString html = PdfReceiptPrinter::buildHtml(d, t, "", false, false, "a4");
        // Checks the finished page too, since the attribute there has to hold the resolved logo
        // and not the stored text.
        QVERIFY(html.contains("<img src=\"" + (expected.isEmpty() ? fallback : expected) + "\""));
        QVERIFY(!html.contains("onerror"));
    }

    // Without the application icon in the resources (this test program has none), the badge
    // carries the initials of the first two words.
    void monogramBadgeInitials()
    {
        if (QFile::exists(":/icons/zuvenika-128.png"))
            QSKIP("the application icon is in this program's resources");
        // mid(22) skips "data:image/png;base64,", which is 22 characters, and leaves the Base64
        // text of the image.
        const QImage badge = QImage::fromData(QByteArray::fromBase64(logoFor("").mid(22).toLatin1()));
        QCOMPARE(badge.size(), QSize(96, 96));
        // The corner is transparent and the point near the middle of the top edge has the badge's
        // blue, so the filled shape does not reach into the corner.
        QCOMPARE(badge.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(badge.pixelColor(48, 6), QColor(0x1E, 0x3A, 0x8A));
        // Names with equal initials must give the same image. "acme trading co ltd" becomes AT:
        // the letters are made capitals and the words after the second are ignored.
        QCOMPARE(logoFor("", "acme trading co ltd"), logoFor("", "Alpha Tango"));
        // A blank name gets the letters ZS, so the badge is not left empty. A single word gives a
        // single letter, as the next line shows.
        QCOMPARE(logoFor("", "   "), logoFor("", "Zulu Sierra"));
        QCOMPARE(logoFor("", "zuvenika"), logoFor("", "Z"));
        // Without this check the comparisons above would also pass if the badge had no letters at
        // all.
        QVERIFY(logoFor("", "Alpha Tango") != logoFor("", "Alpha Bravo"));
    }

    // Only the exact text "true" hides the credit line. Other spellings, such as "True" or "1",
    // leave it in place, as does a setting that was never made.
    void creditFlagFollowsTheSetting_data()
    {
        QTest::addColumn<QString>("value"); // "-": not set
        QTest::addColumn<bool>("shown");
        QTest::newRow("true hides") << "true" << false;
        QTest::newRow("True shows") << "True" << true;
        QTest::newRow("1 shows") << "1" << true;
        QTest::newRow("yes shows") << "yes" << true;
        QTest::newRow("not set") << "-" << true;
    }
    void creditFlagFollowsTheSetting()
    {
        QFETCH(QString, value);
        QFETCH(bool, shown);
        // Each row opens a store of its own, so the "not set" row cannot see a value written by a
        // row before it.
        TempStore store;
        QVERIFY(store.open());
        if (value != "-")
            QVERIFY(store->setSecret("hide_quellarocode_footer", value));
        QCOMPARE(PdfReceiptPrinter::shouldShowPoweredByFooter(&store.store()), shown);
        // Without a store there is no setting to read, and the line is shown.
        QVERIFY(PdfReceiptPrinter::shouldShowPoweredByFooter(nullptr));
        store.closeAndDestroy();
    }
};

// As in the other test program, the moc output is included after the class because the Q_OBJECT
// class is declared in this .cpp file.
ZUVENIKA_TEST_MAIN(TstReceiptHtml)
#include "tst_receipthtml.moc"
