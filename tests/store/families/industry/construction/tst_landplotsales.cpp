// Land plot sales: opened with a receipt of the booking deposit (held between 0 and the price),
// paid by instalments up to the balance, and transferred only when paid in full and surveyed, the
// instalment receipt and the transfer invoice of one call saved together or not at all.
#include "../../StockFamilyChecks.h"
#include "RawSqlite.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/LandSubdivisionPlotSale.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Follows plot sales through the vault from the opening deposit to the transferred title, and
// checks what each refusal leaves behind. init() gives each test, and each data row, a fresh
// store, so the first sale is LND-PLT-0001 every time. opened() prepares a sale in a chosen state
// of payment, the tests then record an instalment or a transfer by its id, and the result is read
// back from the vault. For refusals, raw() and the document count are taken before the call and
// compared after it.
class TstLandPlotSales : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    // Valid only between init() and cleanup(), since the fixture does not exist outside them.
    VaultCore& db() { return t->store(); }
    // Reads the stored value of the sales straight from the database, past the vault's own
    // readers, so two equal results mean that the stored text was not touched. The key ends in the
    // t1 that init() opens. Take the first reading after opened(), so that there is a sale to
    // compare.
    QString raw()
    {
        return RawSqlite(t->dbPath(), true)
            .scalar("SELECT v_enc FROM secure_kv WHERE k = ?", {QStringLiteral("land_subdivision_plot_sales_t1")})
            .toString();
    }
    // Opens a sale with the given deposit and returns it with the id and numbers that the vault
    // filled in. If opening is refused it returns a default sale, because QVERIFY leaves with a
    // plain return and does not fit a function that returns a value; the caller's own checks then
    // fail. The default charges of 45000 are what the transfer invoice bills.
    LandSubdivisionPlotSale opened(double paid, double charges = 45000)
    {
        LandSubdivisionPlotSale s;
        s.buyer_full_name_and_id = QStringLiteral("Peter Mutua · ID 28811420");
        s.amount_paid_to_date = paid, s.stamp_duty_and_transfer_fee = charges;
        return faceOf<ConstructionVault>(t->whole()).openLandPlotSaleAndReceiptDeposit("", s, "Bank Transfer", nullptr,
                                                                                 nullptr)
            ? s
            : LandSubdivisionPlotSale();
    }

private slots:
    void init()
    {
        // A fixed clock keeps the run independent of the day it is made on.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2025, 3, 10), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    // Takes one sale through both steps: a deposit of 350000 on a price of 850000, then the rest
    // and the title in a single call. The deposit amount is not set here, so it comes from the
    // record's defaults.
    void theWorkedExample()
    {
        LandSubdivisionPlotSale s;
        s.buyer_full_name_and_id = QStringLiteral("Peter Mutua · ID 28811420");
        FinancialDocument deposit;
        QVERIFY(faceOf<ConstructionVault>(t->whole()).openLandPlotSaleAndReceiptDeposit("", s, "", &deposit, nullptr));
        QCOMPARE(deposit.status, QStringLiteral("paid"));
        QCOMPARE(deposit.payment_method, QStringLiteral("Bank Transfer"));
        QCOMPARE(deposit.grand_total, 350000.0);
        // 350000 / 850000 = 41.18%, printed with one decimal as 41.2%.
        QCOMPARE(deposit.notes,
                 QStringLiteral("Land Plot Booking Deposit LND-PLT-0001 (Konza Phase 3 · Plot 42 (50x100ft) · 41.2% Paid)"));
        QCOMPARE(deposit.line_items[0].name, QStringLiteral("LND-PLT-0001 — Land Plot Booking Deposit (Konza Phase 3 · Plot 42 (50x100ft))"));
        QCOMPARE(summariesOf(db(), "land_plot_sale_opened"),
                 QStringList{"Opened LND-PLT-0001 (Peter Mutua · ID 28811420 · Konza Phase 3 · Plot 42 (50x100ft))"});
        FinancialDocument invoice;
        // The balance is worked out from the sale as opened, 850000 - 350000 = 500000, so this one
        // call both completes the payment and meets the transfer gate.
        QVERIFY(faceOf<ConstructionVault>(t->whole()).recordPlotInstallmentOrTransferTitleDeed(
            "", s.id, landPlotBalance(s), "SURV-BCN-2026", "DEED-TITLE-2026", true, "Bank Transfer", &invoice,
            nullptr));
        // The call makes two documents but hands back the transfer invoice, which stays unpaid: it
        // bills the charges of 45000, not the instalment.
        QCOMPARE(invoice.doc_type, QStringLiteral("invoice"));
        QCOMPARE(invoice.status, QStringLiteral("unpaid"));
        QCOMPARE(invoice.grand_total, 45000.0);
        QCOMPARE(invoice.notes, QStringLiteral("Title Deed Transfer & Stamp Duty LND-PLT-0001 (Deed DEED-TITLE-2026 · Beacon SURV-BCN-2026)"));
        QCOMPARE(invoice.line_items[0].name, QStringLiteral("LND-PLT-0001 — Stamp Duty, Consent & Title Transfer (DEED-TITLE-2026)"));
        // The deposit and the instalment. The second receipt is found only here, as the out
        // document went to the invoice.
        const QList<FinancialDocument> receipts = db().getDocuments("t1", "receipt");
        QCOMPARE(receipts.size(), 2);
        // The local sale still holds its opening state, because the call was given only the id;
        // the new state has to be read from the vault.
        const LandSubdivisionPlotSale done = faceOf<ConstructionVault>(t->whole()).getLandPlotSales("").front();
        QCOMPARE(done.amount_paid_to_date, 850000.0);
        QCOMPARE(done.status, QStringLiteral("title_transferred_cleared"));
        QCOMPARE(done.transfer_invoice_doc, invoice.doc_number);
        // The sale points to its latest receipt, so the instalment's number has replaced the
        // deposit's.
        QVERIFY(done.last_receipt_doc != deposit.doc_number);
        QCOMPARE(summariesOf(db(), "land_plot_title_transferred"),
                 QStringList{"Updated LND-PLT-0001 (Paid 850000 · Status title_transferred_cleared)"});
        QString error;
        // A transferred title is final: the same call with nothing to pay is refused instead of
        // issuing a second invoice.
        QVERIFY(!faceOf<ConstructionVault>(t->whole()).recordPlotInstallmentOrTransferTitleDeed(
            "", s.id, 0, "SURV-BCN-2026", "DEED-TITLE-2026", true, "", nullptr, &error));
        QCOMPARE(error, QStringLiteral("Plot sale LND-PLT-0001 title deed has already been transferred."));
    }

    // A deposit below 0 is stored as 0 and gets no receipt. Paying the whole price at once is
    // allowed and reads 100.0%.
    void opening_data()
    {
        QTest::addColumn<double>("deposit");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("share"); // empty: no receipt
        QTest::newRow("no deposit") << 0.0 << 0.0 << "";
        QTest::newRow("a negative deposit") << -100.0 << 0.0 << "";
        // One above the price is refused (tst_moneyowed).
        QTest::newRow("a deposit of the whole price") << 850000.0 << 850000.0 << "100.0% Paid";
    }
    void opening()
    {
        QFETCH(double, deposit);
        QFETCH(double, stored);
        QFETCH(QString, share);
        const LandSubdivisionPlotSale s = opened(deposit);
        // The number is given even when no deposit is paid.
        QCOMPARE(s.plot_sale_number, QStringLiteral("LND-PLT-0001"));
        QCOMPARE(faceOf<ConstructionVault>(t->whole()).getLandPlotSales("").front().amount_paid_to_date, stored);
        QCOMPARE(db().getDocuments("t1", "receipt").size(), share.isEmpty() ? 0 : 1);
        // A sale without a receipt must not carry a receipt number either.
        QCOMPARE(s.last_receipt_doc.isEmpty(), share.isEmpty());
        if (!share.isEmpty()) {
            QVERIFY(db().getDocuments("t1", "receipt").front().notes.endsWith(" · " + share + ")"));
            QCOMPARE(db().getDocuments("t1", "receipt").front().grand_total, stored);
        }
    }

    // The balance gate before the beacon and deed gate; a balance left of 0.01 passes.
    void theTransferGates_data()
    {
        // The first column is paid when the sale is opened, the second in the transfer call
        // itself.
        QTest::addColumn<double>("paid");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("beacon");
        QTest::addColumn<QString>("refusal");
        // The percent sign in "100% completion" has no digit after it, so arg() leaves it alone
        // and replaces only %1.
        const QString balance = QStringLiteral("Land Title-Deed Gate Blocked: Plot balance KES %1 remains unpaid (100% "
                                               "completion required).");
        const QString survey = QStringLiteral("Land Title-Deed Gate Blocked: Licensed surveyor beacon reference & title "
                                              "deed number are mandatory.");
        // 0.4 is still a debt, though the message rounds it to KES 0; the row after it shows that
        // 0.01 is let through.
        QTest::newRow("a balance of 0.4 left") << 850000.0 - 0.4 << 0.0 << "SURV-BCN-2026" << balance.arg("0");
        QTest::newRow("a balance of 0.01 left") << 850000.0 - 0.01 << 0.0 << "SURV-BCN-2026" << "";
        // The payment is counted before the gate is asked: 350000 + 500000 = 850000 leaves nothing
        // owed.
        QTest::newRow("the balance paid in the call") << 350000.0 << 500000.0 << "SURV-BCN-2026" << "";
        // Overpaying by 100000 is stopped by the payment check, whose message prints amounts with
        // two decimals, unlike the gate's whole shillings.
        QTest::newRow("more than the balance paid in the call")
            << 350000.0 << 600000.0 << "SURV-BCN-2026"
            << "The payment of KES 600000.00 is more than the KES 500000.00 still owed: take no more than the balance.";
        // Balance and beacon both fail here; the message must name the balance, 850000 - 425000 =
        // 425000.
        QTest::newRow("half paid, no beacon") << 425000.0 << 0.0 << "  " << balance.arg("425000");
        // With the debt gone, the blank beacon is what stops the transfer: spaces do not count as
        // a reference.
        QTest::newRow("paid in full, no beacon") << 850000.0 << 0.0 << "  " << survey;
    }
    void theTransferGates()
    {
        QFETCH(double, paid);
        QFETCH(double, amount);
        QFETCH(QString, beacon);
        QFETCH(QString, refusal);
        const LandSubdivisionPlotSale s = opened(paid);
        // Both snapshots come after opened(), so the sale and its deposit receipt are already in
        // them.
        const QString before = raw();
        const qsizetype documents = db().getDocuments("t1", QString()).size();
        QString error;
        QCOMPARE(faceOf<ConstructionVault>(t->whole()).recordPlotInstallmentOrTransferTitleDeed(
                     "", s.id, amount, beacon, "DEED-TITLE-2026", true, "", nullptr, &error),
                 refusal.isEmpty());
        // An accepted transfer changes the sale and the documents, so the comparisons below apply
        // to refusals alone.
        if (refusal.isEmpty()) {
            QCOMPARE(faceOf<ConstructionVault>(t->whole()).getLandPlotSales("").front().status,
                     QStringLiteral("title_transferred_cleared"));
            return;
        }
        QCOMPARE(error, refusal);
        // A refusal must not keep the payment half either: neither the sale nor the list of
        // documents may differ.
        QCOMPARE(raw(), before);
        QCOMPARE(db().getDocuments("t1", QString()).size(), documents);
    }

    // An instalment above the balance is refused, the balance taken; charges of 0 clear the deed
    // without an invoice, and the out document is then left alone.
    void instalmentsAndCharges()
    {
        // 850000 - 800000 leaves 50000 owed, and charges of 0 leave nothing to invoice at the
        // transfer.
        const LandSubdivisionPlotSale s = opened(800000, 0);
        FinancialDocument receipt;
        QString error;
        const QString before = raw();
        QVERIFY(!faceOf<ConstructionVault>(t->whole()).recordPlotInstallmentOrTransferTitleDeed("", s.id, 90000, "", "",
                                                                                          false, "", &receipt, &error));
        QCOMPARE(error, QStringLiteral("The payment of KES 90000.00 is more than the KES 50000.00 still owed: take no "
                                       "more than the balance."));
        QCOMPARE(raw(), before);
        // A refused call does not write to the out document.
        QVERIFY(receipt.id.isEmpty());
        QVERIFY(faceOf<ConstructionVault>(t->whole()).recordPlotInstallmentOrTransferTitleDeed("", s.id, 50000, "", "", false,
                                                                                         "", &receipt, nullptr));
        QCOMPARE(receipt.grand_total, 50000.0);
        QCOMPARE(receipt.line_items[0].name,
                 QStringLiteral("LND-PLT-0001 — Plot Purchase Installment (Konza Phase 3 · Plot 42 (50x100ft))"));
        QCOMPARE(faceOf<ConstructionVault>(t->whole()).getLandPlotSales("").front().amount_paid_to_date, 850000.0);
        // Paying in full does not transfer the title by itself; the call has to ask for it, and
        // this one passed false.
        QCOMPARE(faceOf<ConstructionVault>(t->whole()).getLandPlotSales("").front().status,
                 QStringLiteral("paying_installments"));
        // Nothing left to pay: no receipt, yet the call is recorded.
        FinancialDocument none;
        // The balance is 0, so 0.01 is over it by no more than the tolerance: accepted, but too
        // small for a receipt.
        QVERIFY(faceOf<ConstructionVault>(t->whole()).recordPlotInstallmentOrTransferTitleDeed("", s.id, 0.01, "", "", false,
                                                                                         "", &none, nullptr));
        QVERIFY(none.id.isEmpty());
        // The instalment of 50000 and the 0.01 were recorded; the refused 90000 left no such
        // event.
        QCOMPARE(summariesOf(db(), "land_plot_installment_paid").size(), 2);
        QVERIFY(faceOf<ConstructionVault>(t->whole()).recordPlotInstallmentOrTransferTitleDeed(
            "", s.id, 0, "SURV-1", "DEED-1", true, "", &none, nullptr));
        QVERIFY(none.id.isEmpty());
        // With no invoice to point to, the sale stores this fixed word in place of a document
        // number.
        QCOMPARE(faceOf<ConstructionVault>(t->whole()).getLandPlotSales("").front().transfer_invoice_doc,
                 QStringLiteral("DEED-CLEARED"));
        QVERIFY(db().getDocuments("t1", "invoice").isEmpty());
    }

    // The transfer invoice that cannot be saved takes the instalment receipt of the same call with
    // it: no document, no change and no audit event is left.
    void aFailedTransferInvoiceKeepsNothing()
    {
        const LandSubdivisionPlotSale s = opened(350000);
        // Only the transfer invoice totals 45000, so the instalment receipt of 500000 gets past
        // the trigger. RAISE(ABORT) undoes just the failing insert, not the transaction around it,
        // so the receipt disappears only if the vault rolls back the whole call.
        QVERIFY(RawSqlite(t->dbPath()).exec("CREATE TRIGGER fault BEFORE INSERT ON documents WHEN NEW.grand_total = 45000 "
                                            "BEGIN SELECT RAISE(ABORT, 'fault'); END;"));
        const QString before = raw();
        // The limit of 1000 must stay above the number of events, or two cut-off lists would
        // compare equal.
        const qsizetype events = db().getSecurityAuditLog("t1", 1000).size();
        QString error;
        QVERIFY(!faceOf<ConstructionVault>(t->whole()).recordPlotInstallmentOrTransferTitleDeed(
            "", s.id, 500000, "SURV-BCN-2026", "DEED-TITLE-2026", true, "Bank Transfer", nullptr, &error));
        QCOMPARE(error, QStringLiteral("Failed to issue stamp duty & title transfer invoice."));
        QCOMPARE(db().getDocuments("t1", QString()).size(), 1); // the deposit alone
        QCOMPARE(raw(), before);
        QCOMPARE(db().getSecurityAuditLog("t1", 1000).size(), events);
        // Read through the vault as well, the sale still shows the deposit and not the 500000 of
        // the failed call.
        QCOMPARE(faceOf<ConstructionVault>(t->whole()).getLandPlotSales("").front().amount_paid_to_date, 350000.0);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstLandPlotSales)
#include "tst_landplotsales.moc"
