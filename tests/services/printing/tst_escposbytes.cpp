// The ESC/POS bytes of a receipt: golden streams of an 80 mm and a 58 mm receipt of the fixture
// sale (with the drawer pulse and the cut), the code page and its transliteration, columns counted
// in printed characters, the two-column rule, and the fiscal and QR parts.
//
// The golden files were made with the default build settings (payment link origin, maker contact).
// After a deliberate change of the receipt layout, run this test once with
// ZUVENIKA_WRITE_GOLDEN=1 to rewrite the golden files, and read the new bytes before committing.
#include "ReceiptFixture.h"
#include "TestRegistry.h"

#include "BuildConfig.h"
#include "services/hardware/HardwareManager.h"
#include "services/printing/PdfReceiptPrinter.h"

#include <QFile>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The golden sale: the fixture with names outside ASCII, one of them with a letter no common
// code page holds (g with breve).
FinancialDocument goldenSale()
{
    FinancialDocument d = fixtureSale();
    // ë, è, û and é have their own byte in PC850, the page the other tests expect by default,
    // while ğ has none and must fall back to g. The customer therefore goes out as Zo, 0x89, then
    // " Agaoglu", and the golden bytes cover both paths.
    d.customer_name = QStringLiteral("Zoë Ağaoğlu");
    d.line_items[0].name = QStringLiteral("Crème brûlée 250g");
    return d;
}

TenantConfig goldenTenant()
{
    TenantConfig t = fixtureTenant();
    t.name = QStringLiteral("Café Savannah");
    return t;
}

// The switches stand in another order here than in buildEscPosBytes, which takes narrow, credit,
// cut, drawer. All four are bool, so a swapped pair still compiles and shows up only in the bytes.
// With the defaults the stream has the cut and the credit line but no drawer pulse. The shop is
// goldenTenant() even for callers that pass the plain fixtureSale().
QByteArray receiptBytes(const FinancialDocument& d, bool narrow, bool drawer = false, bool cut = true,
                        bool credit = true, EscPosCodePage page = EscPosCodePage::defaultPage())
{
    return PdfReceiptPrinter::buildEscPosBytes(d, goldenTenant(), QStringLiteral("Asante sana!"), narrow, credit, cut,
                                               drawer, page);
}

// The printed lines: each line of the stream with the commands at its start taken off; the QR
// code's line is left out.
QList<QByteArray> printedLines(const QByteArray& bytes)
{
    QList<QByteArray> out;
    // Any 0x0a byte ends a line here, also one inside a command. This holds for the commands below
    // as long as none of their parameter bytes is 0x0a; a drawer pulse timed with that value, for
    // example, would be torn in two.
    for (QByteArray line : bytes.split('\n')) {
        if (line.contains("\x1d(k"))
            continue;
        // Commands can follow one another in any order, so the passes repeat until one takes
        // nothing off. A first line of ESC @, ESC t 2, ESC a 1 and a name loses 2 + 3 + 3 bytes
        // and leaves the name. A command after the first printed character stays in the line.
        for (bool stripped = true; stripped;) {
            stripped = false;
            // Each length counts the whole command with its parameters, so ESC p takes 5 bytes
            // (two for the command, three parameters) and GS V takes 4. The literals for ESC a and
            // ESC E are split because a and E are hex digits and would otherwise be read as part
            // of the \x1b escape. A new command at the start of a line needs an entry here, or the
            // searches by line start will miss that line.
            for (const auto& [prefix, length] : {std::pair{QByteArray("\x1b@"), 2}, std::pair{QByteArray("\x1b" "a"), 3},
                                                 std::pair{QByteArray("\x1b" "E"), 3}, std::pair{QByteArray("\x1bM"), 3},
                                                 std::pair{QByteArray("\x1bt"), 3}, std::pair{QByteArray("\x1d!"), 3},
                                                 std::pair{QByteArray("\x1bp"), 5}, std::pair{QByteArray("\x1dV"), 4}}) {
                if (line.startsWith(prefix)) {
                    line = line.mid(length);
                    stripped = true;
                }
            }
        }
        out << line;
    }
    return out;
}

// Gives the first match from the top, so a prefix has to be long enough to pick out its line.
// Without a match the result is empty, with size 0, which makes the width comparisons fail instead
// of passing unnoticed.
QByteArray lineStartingWith(const QByteArray& bytes, const QByteArray& start)
{
    for (const QByteArray& l : printedLines(bytes))
        if (l.startsWith(start))
            return l;
    return {};
}

QString goldenPath(const QString& name)
{
    // RECEIPT_GOLDEN_DIR has to be a string literal from the build, since it is joined to the
    // slash at compile time.
    return QStringLiteral(RECEIPT_GOLDEN_DIR "/") + name;
}

} // namespace

// The class has no members and each test builds its own stream, so the tests can run alone or in
// any order. A slot ending in _data fills the table whose rows its namesake reads with QFETCH; the
// column names and types must agree in both.
class TstEscPosBytes : public QObject
{
    Q_OBJECT

private slots:
    void goldenReceipts_data()
    {
        QTest::addColumn<bool>("narrow");
        QTest::addColumn<QString>("file");
        QTest::newRow("80 mm") << false << "receipt_80mm.bin";
        QTest::newRow("58 mm") << true << "receipt_58mm.bin";
    }
    void goldenReceipts()
    {
        QFETCH(bool, narrow);
        QFETCH(QString, file);
        // The drawer pulse and the cut are asked for explicitly and the credit line comes with the
        // default, so the golden files hold every optional part that receiptBytes can switch.
        const QByteArray bytes = receiptBytes(goldenSale(), narrow, true, true);
        QFile golden(goldenPath(file));
        // Rewriting compares nothing: the run that writes fails, and the next run, without the
        // switch, compares against the bytes written (once a person has read them).
        if (qEnvironmentVariable("ZUVENIKA_WRITE_GOLDEN") == "1") {
            // WriteOnly truncates the file, so a shorter new receipt leaves no tail of the old one
            // behind.
            QVERIFY(golden.open(QIODevice::WriteOnly));
            QCOMPARE(golden.write(bytes), bytes.size());
            golden.close();
            QFAIL(qPrintable(QStringLiteral("wrote %1 (%2 bytes): read them, then run again without "
                                            "ZUVENIKA_WRITE_GOLDEN to compare")
                                 .arg(golden.fileName())
                                 .arg(bytes.size())));
        }
        QVERIFY2(golden.open(QIODevice::ReadOnly), qPrintable(golden.fileName()));
        const QByteArray expected = golden.readAll();
        // Finds the first byte that differs, for the message only. If one stream is merely the
        // start of the other, the loop stops at the shorter length and that side's hex dump is
        // empty.
        qsizetype at = 0;
        while (at < bytes.size() && at < expected.size() && bytes.at(at) == expected.at(at))
            ++at;
        QVERIFY2(bytes == expected, qPrintable(QString("first difference at byte %1: got %2, golden %3")
                                                   .arg(at)
                                                   .arg(QString::fromLatin1(bytes.mid(at, 16).toHex(' ')),
                                                        QString::fromLatin1(expected.mid(at, 16).toHex(' ')))));
    }

    // The document's notes print under the totals and before the footer, in lines no wider than
    // the roll, every word kept in its order; notes of blanks, or a program's JSON, print nothing.
    void notesPrintUnderTheTotals_data()
    {
        QTest::addColumn<bool>("narrow");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QStringList>("lines"); // none: the stream of the sale without notes
        const QString token = QStringLiteral("Prepaid Token MTR-VND-0001 | Meter 58100234511 | 42.50 kWh | STS: "
                                             "4821-0937-5562-1048-7730");
        // The wrap is greedy: the first line is 28 characters, and " Meter" would make it 34 on a
        // roll of 32. On the 80 mm roll the same text runs on to the bar after the meter number,
        // which is exactly 48, so a line may fill the roll completely.
        QTest::newRow("a meter token, 58 mm")
            << true << token
            << QStringList{"Prepaid Token MTR-VND-0001 |", "Meter 58100234511 | 42.50 kWh |",
                           "STS: 4821-0937-5562-1048-7730"};
        QTest::newRow("a meter token, 80 mm")
            << false << token
            << QStringList{"Prepaid Token MTR-VND-0001 | Meter 58100234511 |", "42.50 kWh | STS: 4821-0937-5562-1048-7730"};
        QTest::newRow("its own line breaks") << false << "Rx KMPDC-RX-2026-0042\nNext session: Friday"
                                             << QStringList{"Rx KMPDC-RX-2026-0042", "Next session: Friday"};
        // The certificate number has 33 characters, one more than the roll. It starts on a line of
        // its own instead of filling up the one with "Cert", and is cut after 32 characters,
        // leaving the 5.
        QTest::newRow("a word wider than the roll")
            << true << "Cert KRA-EXEMPT-CERT-2026-000000012345"
            << QStringList{"Cert", "KRA-EXEMPT-CERT-2026-00000001234", "5"};
        QTest::newRow("blanks") << false << "   \n  " << QStringList();
        QTest::newRow("a program's JSON") << false << R"({"loyalty_balance":120})" << QStringList();
    }
    void notesPrintUnderTheTotals()
    {
        QFETCH(bool, narrow);
        QFETCH(QString, notes);
        QFETCH(QStringList, lines);
        FinancialDocument d = fixtureSale();
        d.notes = notes;
        const QByteArray bytes = receiptBytes(d, narrow);
        if (lines.isEmpty()) {
            // The whole stream is compared, so notes that print nothing may not leave an empty
            // line or a second rule behind either.
            QCOMPARE(bytes, receiptBytes(fixtureSale(), narrow));
            return;
        }
        const QList<QByteArray> printed = printedLines(bytes);
        const int width = narrow ? 32 : 48;
        // Positions are taken from the list without commands, so the bold or size commands before
        // the total do not matter. The footer has to be a line of its own, equal to the text and
        // not just containing it.
        const qsizetype total = printed.indexOf(lineStartingWith(bytes, "GRAND TOTAL:"));
        const qsizetype footer = printed.indexOf(QByteArray("Asante sana!"));
        QVERIFY(total > 0 && footer > total);
        // The total's rule, then the notes, then a rule of their own.
        const qsizetype at = total + 4; // the cash rows of the fixture and the closing rule
        // Checks the offset before it is used: the total, two cash rows and the rule take four
        // lines. If the fixture gains or loses a cash row, this fails first and the + 4 above has
        // to change with it.
        QCOMPARE(printed.at(at - 1), QByteArray(width, '='));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Reading the bytes as UTF-8 is right only because every expected line is plain ASCII;
            // a note with accents would come out in the printer's code page.
            QCOMPARE(QString::fromUtf8(printed.at(at + i)), lines.at(i));
            QVERIFY(printed.at(at + i).size() <= width);
        }
        QCOMPARE(printed.at(at + lines.size()), QByteArray(width, '-'));
        QVERIFY(at + lines.size() < footer);
    }

    // The pulse comes first, after it the code page (its ESC @ resets the table), and the cut last.
    void startAndEnd()
    {
        const QByteArray pulse = HardwareManager::buildEscPosDrawerKickPayload();
        // The pulse payload brings an ESC @ of its own, followed by ESC p for connectors 0 and 1.
        QCOMPARE(pulse, QByteArray::fromHex("1b401b700019fa1b700119fa"));
        const QByteArray withPulse = receiptBytes(fixtureSale(), false, true, true);
        // ESC @ therefore appears twice here. Had ESC t 2 been sent before the pulse, the second
        // reset would undo it and accented letters would print from the wrong table. ESC a 1 then
        // centres the heading.
        QVERIFY(withPulse.startsWith(QByteArray::fromHex("1b40") + pulse + QByteArray::fromHex("1b7402 1b6101")));
        // Three line feeds move the last text past the blade before GS V cuts.
        QVERIFY(withPulse.endsWith(QByteArray("\n\n\n") + QByteArray::fromHex("1d564200")));
        const QByteArray plain = receiptBytes(fixtureSale(), false, false, false, false);
        QVERIFY(plain.startsWith(QByteArray::fromHex("1b40 1b7402 1b6101")));
        // The first of the four line feeds ends the footer line; the other three are the same feed
        // that comes before a cut.
        QVERIFY(plain.endsWith("Asante sana!\n\n\n\n"));
        QCOMPARE(plain.count(QByteArray::fromHex("1b70")), 0);
        const QByteArray credit = receiptBytes(fixtureSale(), false, false, false, true);
        QVERIFY(credit.contains(QByteArray::fromHex("1b4d01") + "Powered by "));
        // The credit line is set in the second font by ESC M 1, and ESC M 0 has to switch back
        // before the feed, so that what prints next does not inherit it.
        QVERIFY(credit.endsWith(QByteArray::fromHex("1b4d00") + "\n\n\n"));
    }

    void codePage_data()
    {
        // sent holds the bytes of the text alone and table the parameter of ESC t. The two belong
        // together: the same byte is another character under another table, so a page that encodes
        // for one table and selects another prints wrong letters.
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<int>("table");
        QTest::newRow("pc850 accents") << "pc850" << "Café Zürich" << QByteArray("Caf\x82 Z\x81rich") << 2;
        // The setting is matched without regard to case. PC850 has no euro sign, so it is spelled
        // out as EUR, which makes the text longer than it was; PC858 has it at 0xd5.
        QTest::newRow("pc850 no euro") << "PC850" << "€5" << QByteArray("EUR5") << 2;
        QTest::newRow("pc858 euro") << "pc858" << "€5" << QByteArray("\xd5" "5") << 19;
        QTest::newRow("pc437") << "pc437" << "Ñandú" << QByteArray("\xa5" "and\xa3") << 0;
        QTest::newRow("wpc1252") << "wpc1252" << "Ñandú €" << QByteArray("\xd1" "and\xfa \x80") << 16;
        // A letter the page lacks loses its accent before anything is given up as a question mark.
        QTest::newRow("letters without their accents") << "pc850" << "Ağaoğlu Őrs" << QByteArray("Agaoglu Ors") << 2;
        QTest::newRow("dashes and quotes") << "pc850" << "“A” — ‘b’…" << QByteArray("\"A\" - 'b'...") << 2;
        // The emoji is two UTF-16 units in a QString but must give one question mark, or the
        // columns would shift.
        QTest::newRow("no glyph") << "pc850" << "ok 😀 中" << QByteArray("ok ? ?") << 2;
        // ESC, GS and the tab each become a space, while the @ and V behind them stay as ordinary
        // letters. Text typed into a name can thus not reset the printer or cut the paper.
        QTest::newRow("no commands from text") << "pc850" << QString("A\x1b@B\x1dV\tC") << QByteArray("A @B V C") << 2;
        // An unknown setting falls back to PC850 instead of failing.
        QTest::newRow("unknown setting") << "klingon" << "é" << QByteArray("\x82") << 2;
    }
    void codePage()
    {
        QFETCH(QString, setting);
        QFETCH(QString, text);
        QFETCH(QByteArray, sent);
        QFETCH(int, table);
        const EscPosCodePage page = EscPosCodePage::fromSetting(setting);
        QCOMPARE(page.encode(text), sent);
        FinancialDocument d = fixtureSale();
        d.customer_name = text;
        const QByteArray bytes = receiptBytes(d, true, false, true, true, page);
        // No pulse is asked for, so a single ESC @ opens the stream and the table byte follows at
        // once. For pc437 that byte is 0, which is why it is appended as a char and not written in
        // a C string.
        QVERIFY(bytes.startsWith(QByteArray("\x1b@\x1bt", 4) + char(table)));
        QVERIFY(bytes.contains(sent));
        // The raw UTF-8 must not slip through beside the encoded text. The second half allows a
        // row of plain ASCII, where both forms are the same bytes.
        QVERIFY(!bytes.contains(text.toUtf8()) || text.toUtf8() == sent);
    }

    // Columns are printed characters: a line holding letters outside ASCII still ends at the edge.
    void linesEndAtTheEdge_data()
    {
        QTest::addColumn<bool>("narrow");
        QTest::addColumn<int>("width");
        QTest::newRow("58 mm") << true << 32;
        QTest::newRow("80 mm") << false << 48;
    }
    void linesEndAtTheEdge()
    {
        QFETCH(bool, narrow);
        QFETCH(int, width);
        const QByteArray bytes = receiptBytes(goldenSale(), narrow);
        // "Customer:" takes 9 columns and the name 11, leaving 12 spaces at 32 and 28 at 48. The
        // name is 14 bytes long in UTF-8, so padding worked out from those bytes would come 3
        // columns short.
        QCOMPARE(lineStartingWith(bytes, "Customer:"), "Customer:" + QByteArray(width - 9 - 11, ' ') + "Zo\x89 Agaoglu");
        QCOMPARE(lineStartingWith(bytes, "Cr"), QByteArray("Cr\x8ame br\x96l\x82" "e 250g"));
        QCOMPARE(lineStartingWith(bytes, "===="), QByteArray(width, '='));
        QCOMPARE(lineStartingWith(bytes, "----"), QByteArray(width, '-'));
        // Size in bytes equals printed columns here because the code page uses one byte for each
        // character.
        for (const QByteArray& start : {QByteArray("Date:"), QByteArray("Payment:"), QByteArray("Ref / Code:"),
                                        QByteArray("ITEM"), QByteArray("  2 x 116.00 less 10%"), QByteArray("Subtotal:"),
                                        QByteArray("GRAND TOTAL:"), QByteArray("CHANGE GIVEN:")})
            QCOMPARE(lineStartingWith(bytes, start).size(), width);
        // 2 x 116.00 is 232.00, less 10% is 208.80. The space before the amount shows that it does
        // not run into the label.
        QVERIFY(lineStartingWith(bytes, "  2 x 116.00 less 10%").endsWith(" 208.80"));
        // 1.48 less 5% is 1.406, which would round to 1.41, but the line shows 1.42. The amount
        // can therefore not be worked out again from the unit price as printed.
        QVERIFY(lineStartingWith(bytes, "  1 x 1.48 less 5%").endsWith(" 1.42"));
        QVERIFY(lineStartingWith(bytes, "GRAND TOTAL:").endsWith(" KES 960.22"));
        QVERIFY(lineStartingWith(bytes, "Date:").endsWith(" 2026-03-05 14:07"));
        QVERIFY(lineStartingWith(bytes, "Payment:").endsWith(" Cash (PAID)"));
    }

    void twoColumnEdges()
    {
        FinancialDocument d = fixtureSale();
        DocumentLineItem big;
        big.name = QString(40, u'N');
        // Chosen to make the widest amount: 1,000,000 x 1,234,567.89 prints as
        // 1,234,567,890,000.00, which is 20 characters. One space and 20 characters leave 11 of
        // the 32 columns for the label, so it keeps 10 characters and the dot.
        big.quantity = 1000000;
        big.unit_price = 1234567.89;
        big.tax_rate = 0;
        DocumentLineItem one;
        one.name = QStringLiteral("One");
        one.quantity = 1;
        one.unit_price = 100;
        one.tax_rate = 16;
        d.line_items = {big, one};
        d.customer_name = QString(40, u'C');
        const QByteArray bytes = receiptBytes(d, true);
        // A label longer than its room is cut and ends in "."; the value is never cut.
        QCOMPARE(lineStartingWith(bytes, "  1,0"), QByteArray("  1,000,00. 1,234,567,890,000.00"));
        // The value alone is wider than the roll, so there is no room left to share. The label
        // shrinks to "Cus." and the line grows to 45 characters, because the value has priority
        // over the edge.
        QCOMPARE(lineStartingWith(bytes, "Cus"), "Cus. " + QByteArray(40, 'C'));
        // A name wider than the roll goes on over the next line.
        const QList<QByteArray> printed = printedLines(bytes);
        // The name has no space to break at, so its 40 letters split as 32 and 8.
        const qsizetype name = printed.indexOf(QByteArray(32, 'N'));
        QVERIFY(name > 0);
        QCOMPARE(printed.value(name + 1), QByteArray(8, 'N'));
        // A unit price of 100 with 16% tax prints as 116.00: both the price and the amount on this
        // line include the tax.
        QCOMPARE(lineStartingWith(bytes, "  1 x"), "  1 x 116.00" + QByteArray(32 - 12 - 6, ' ') + "116.00");
    }

    // An item's name wider than the roll is printed whole over as many lines as it needs, each
    // within the roll and broken after a word where one ends in time; the amounts line follows.
    void itemNamesWrapToTheRoll_data()
    {
        QTest::addColumn<bool>("narrow");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<QByteArray>>("lines");
        const QString cut = QStringLiteral("Marine Plywood 18mm - Cut 1.25 x 2.40 m x 1 piece(s) = 3.00 sq m");
        QTest::newRow("a cut, 80 mm") << false << cut
                                      << QList<QByteArray>{"Marine Plywood 18mm - Cut 1.25 x 2.40 m x 1",
                                                           "piece(s) = 3.00 sq m"};
        // The first line is exactly 32 characters and the second 31. At 80 mm the break comes
        // after 43 characters, since " piece(s)" would make 52.
        QTest::newRow("a cut, 58 mm") << true << cut
                                      << QList<QByteArray>{"Marine Plywood 18mm - Cut 1.25 x",
                                                           "2.40 m x 1 piece(s) = 3.00 sq m"};
        // A name of exactly the roll's width must not produce an empty line after it; the check
        // for the amounts line directly below would catch that.
        QTest::newRow("exactly the roll") << false << QString(48, u'W') << QList<QByteArray>{QByteArray(48, 'W')};
    }
    void itemNamesWrapToTheRoll()
    {
        QFETCH(bool, narrow);
        QFETCH(QString, name);
        QFETCH(QList<QByteArray>, lines);
        FinancialDocument d = fixtureSale();
        d.line_items[0].name = name;
        const QList<QByteArray> printed = printedLines(receiptBytes(d, narrow));
        const qsizetype first = printed.indexOf(lines.first());
        // An index of -1 means the line was not found, and 0 would put the name above the shop's
        // heading; both fail.
        QVERIFY2(first > 0, lines.first().constData());
        for (qsizetype i = 0; i < lines.size(); ++i)
            QCOMPARE(printed.value(first + i), lines[i]);
        QVERIFY(printed.value(first + lines.size()).startsWith("  2 x 116.00"));
    }

    void metadataParts_data()
    {
        QTest::addColumn<QString>("metadata");
        QTest::addColumn<QList<QByteArray>>("present");
        QTest::addColumn<QList<QByteArray>>("absent");
        // Without metadata the receipt must leave out the labels too, not print them with empty
        // values.
        QTest::newRow("empty") << "" << QList<QByteArray>{}
                               << QList<QByteArray>{"Ref / Code:", "Cash Tendered:", "VERIFIED", "CU Code", "SANDBOX",
                                                    "PIN:"};
        QTest::newRow("seller PIN") << R"({"seller_tax_id":"P051234567X"})"
                                    << QList<QByteArray>{"PIN: P051234567X\n"} << QList<QByteArray>{"VERIFIED"};
        // Change below zero is shown as KES 0.00. The fragment -3 is looked for in the whole
        // stream, so a date or number in the fixture that contained it would fail this row as
        // well.
        QTest::newRow("negative change") << R"({"cash_tendered":100,"change_due":-3})"
                                         << QList<QByteArray>{"Cash Tendered:", "KES 0.00\n"} << QList<QByteArray>{"-3"};
        // Each tender with its amount, its reference under it, then the cash handed over and the change.
        QTest::newRow("split tenders")
            << R"({"cash_tendered":300,"change_due":100,"split_tenders":[{"method":"Cash","amount":200},{"method":"M-Pesa","reference":"QK12AB34CD","amount":50},{"method":"Card","amount":38.78}]})"
            << QList<QByteArray>{"Paid via Cash:" + QByteArray(48 - 14 - 10, ' ') + "KES 200.00\n",
                                 "Paid via M-Pesa:" + QByteArray(48 - 16 - 9, ' ') + "KES 50.00\n",
                                 "  Ref: QK12AB34CD\n", "Paid via Card:" + QByteArray(48 - 14 - 9, ' ') + "KES 38.78\n",
                                 "Cash Tendered:", "KES 300.00\n", "KES 100.00\n"}
            << QList<QByteArray>{};
        // A control code without the simulated flag is enough for the verified heading, with the
        // invoice number and the code under it.
        QTest::newRow("signed") << R"({"kra_control_code":"KRACU0100042/7","kra_invoice_number":"CU-0042"})"
                                << QList<QByteArray>{"KRA ETIMS VERIFIED\n", "CU Inv: CU-0042\n", "CU Code: KRACU0100042/7\n"}
                                << QList<QByteArray>{"SANDBOX"};
        // The flag outweighs the codes: they have the same keys as in the signed row, yet neither
        // they nor the verification address may reach the paper, not even inside the QR code.
        QTest::newRow("simulated")
            << R"({"kra_control_code":"KRA-ABCDEF0123456789","kra_invoice_number":"SBX-00-X","fiscal_simulated":true,"kra_qr_code_url":"http://127.0.0.1:8088/sandbox-verify"})"
            << QList<QByteArray>{"SANDBOX - NOT A FISCAL RECEIPT\n"}
            << QList<QByteArray>{"KRA-ABCDEF0123456789", "SBX-00-X", "VERIFIED", "sandbox-verify"};
    }
    void metadataParts()
    {
        QFETCH(QString, metadata);
        QFETCH(QList<QByteArray>, present);
        QFETCH(QList<QByteArray>, absent);
        FinancialDocument d = fixtureSale();
        // Replaces the fixture's metadata entirely, so its cash rows and reference are gone and a
        // row sees only what it sets.
        d.metadata = metadata;
        const QByteArray bytes = receiptBytes(d, false);
        for (const QByteArray& p : present)
            QVERIFY2(bytes.contains(p), p.constData());
        for (const QByteArray& a : absent)
            QVERIFY2(!bytes.contains(a), a.constData());
    }

    void qrCodeCommand_data()
    {
        QTest::addColumn<QString>("metadata");
        QTest::addColumn<QByteArray>("payload"); // empty: no QR code
        // With no fiscal data the QR code carries a link made from the document number and the
        // total.
        QTest::newRow("payment link") << "" << QByteArray(build::printing::paymentLinkOrigin)
                                                   + "/zuvenika?doc=RCP-202603-0042&amt=960.22";
        QTest::newRow("300 bytes") << withMetadata({{"kra_qr_code_url", QString(300, u'q')}}) << QByteArray(300, 'q');
        QTest::newRow("700 bytes") << withMetadata({{"kra_qr_data", QString(700, u'q')}}) << QByteArray(700, 'q');
        // 700 bytes is the most that is printed. One byte more drops the QR code altogether; the
        // data is not shortened and the payment link does not take its place.
        QTest::newRow("701 bytes") << withMetadata({{"kra_qr_code_url", QString(701, u'q')}}) << QByteArray();
    }
    void qrCodeCommand()
    {
        QFETCH(QString, metadata);
        QFETCH(QByteArray, payload);
        FinancialDocument d = fixtureSale();
        d.metadata = metadata;
        const QByteArray bytes = receiptBytes(d, false);
        if (payload.isEmpty()) {
            QVERIFY(!bytes.contains("\x1d(k"));
            return;
        }
        // The length in the store command also counts the three bytes 1P0 before the data. It is
        // sent low byte first: 300 bytes give 303, sent as 2f 01, and 700 give 703, sent as bf 02.
        const int n = int(payload.size()) + 3;
        // The order matters: centring, model, module size and error correction are set first, then
        // the data is stored, and the last command prints what was stored. The final line feed
        // also closes the line that printedLines leaves out.
        const QByteArray expected = QByteArray::fromHex("1b6101 1d286b0400314132 00 1d286b03003143 05 1d286b03003145 31 1d286b")
                                    + char(n & 0xff) + char(n >> 8) + "1P0" + payload
                                    + QByteArray::fromHex("1d286b03003151 30 0a");
        QVERIFY(bytes.contains(expected));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstEscPosBytes)
#include "tst_escposbytes.moc"
