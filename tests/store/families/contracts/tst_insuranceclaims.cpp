// Insurance split claims: the co-pay receipt and the insurer's invoice by the split, the refusals,
// settlement paying exactly what is due on the invoice, and the insurer a stored claim lacks.
#include "../StockFamilyChecks.h"
#include "LedgerBalances.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/contracts/InsuranceSplitClaimRecord.h"

#include <QJsonObject>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Drives the store's insurance claim calls against a fresh database and checks the record handed
// back, the saved documents, the account balances and the audit events. The builder below supplies
// a claim that would be accepted, and each test then bends the amounts, the policy or the names.
// Recording fills in the record passed to it, so later steps use its id and number. Settling goes
// by that id and needs a claim that was recorded first. An empty tenant id means the signed-in
// tenant, t1 here.
InsuranceSplitClaimRecord claim(double gross, double copay, const QString& policy = "POL-77")
{
    InsuranceSplitClaimRecord c;
    c.patient_or_client_name = "Wanjiru Kamau";
    c.member_policy_number = policy;
    c.insurer_panel_name = "Jubilee Health";
    c.service_summary = "Eye examination";
    c.gross_bill_amount = gross;
    c.client_copay_amount = copay;
    c.copay_payment_method = "Cash";
    return c;
}

} // namespace

class TstInsuranceClaims : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }
    // Counts rows straight from the database file, whatever their type or tenant, so a stray
    // document shows up even if the store's own readers would not list it.
    int documents() { return RawSqlite(t->dbPath(), true).scalar("SELECT COUNT(*) FROM documents").toInt(); }

private slots:
    void init()
    {
        // Qt Test runs this before each test function and each data row, so every row starts from
        // an empty store and can expect the number CLM-INS-0001. The fixed date and time keep the
        // run independent of the real clock.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2025, 6, 10), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void split_data()
    {
        QTest::addColumn<double>("copay");
        QTest::addColumn<QString>("policy");
        QTest::addColumn<bool>("receipt");
        QTest::addColumn<bool>("invoice");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("balances");
        // The gross bill is 5000 in every row. Here 500 is paid at once and the other 4500 stays
        // on account 1100 until the insurer pays, while account 4000 takes the whole 5000.
        QTest::newRow("co-pay 500") << 500.0 << "POL-77" << true << true << "submitted"
                                    << "1000=500.00 1100=4500.00 4000=5000.00";
        // With nothing left for the insurer there is no invoice to wait for, so the claim is
        // settled from the start.
        QTest::newRow("co-pay of everything") << 5000.0 << "POL-77" << true << false << "settled"
                                              << "1000=5000.00 4000=5000.00";
        // A co-pay may pass the gross bill by a rounding remainder: 5000.005 is accepted, while
        // the refusals below turn away 5000.02. The remainder is negative here and must not become
        // an invoice. The balances show the amount to two decimals, 5000.01.
        QTest::newRow("co-pay 0.005 above") << 5000.005 << "POL-77" << true << false << "settled"
                                            << "1000=5000.01 4000=5000.01";
        // A zero co-pay is valid and makes no receipt. The empty policy number is valid too and
        // changes the customer name on the invoice.
        QTest::newRow("no co-pay, no policy") << 0.0 << "" << false << true << "submitted"
                                              << "1100=5000.00 4000=5000.00";
    }
    // The status and balances columns are not fetched here because QTEST reads the expected value
    // from the row itself.
    void split()
    {
        QFETCH(double, copay);
        QFETCH(QString, policy);
        QFETCH(bool, receipt);
        QFETCH(bool, invoice);
        InsuranceSplitClaimRecord c = claim(5000, copay, policy);
        FinancialDocument copayDoc, panelDoc;
        QString error;
        QVERIFY2(db().recordInsuranceSplitClaim("", c, &copayDoc, &panelDoc, &error), qPrintable(error));
        QCOMPARE(c.claim_number, QStringLiteral("CLM-INS-0001"));
        QTEST(c.status, "status");
        QCOMPARE(c.currency, QStringLiteral("KES"));
        // An output that was not produced stays blank, both in the claim's own fields and in the
        // document handed back. A caller can therefore test the id for emptiness to learn which
        // documents exist.
        QCOMPARE(c.copay_receipt_number.isEmpty(), !receipt);
        QCOMPARE(copayDoc.id.isEmpty(), !receipt);
        QCOMPARE(c.panel_invoice_id.isEmpty(), !invoice);
        QCOMPARE(panelDoc.id.isEmpty(), !invoice);
        // The row count catches a document that was saved but not reported: 2 for the co-pay of
        // 500, 1 for each of the other rows.
        QCOMPARE(documents(), int(receipt) + int(invoice));
        QTEST(nonZeroBalances(db(), "t1"), "balances");
        // A claim without an invoice never goes through the settling call, so recording must stamp
        // the settlement time itself, equal to the creation time.
        if (!invoice)
            QCOMPARE(c.settled_at, c.created_at);
        if (receipt) {
            QCOMPARE(copayDoc.doc_type, QStringLiteral("receipt"));
            QCOMPARE(copayDoc.status, QStringLiteral("paid"));
            QCOMPARE(copayDoc.payment_method, QStringLiteral("Cash"));
            QCOMPARE(copayDoc.grand_total, copay);
            QCOMPARE(copayDoc.customer_name, QStringLiteral("Wanjiru Kamau"));
            // The policy number can be written out in this text because the row without a policy
            // has no co-pay and so never reaches this branch.
            QCOMPARE(copayDoc.notes, QString::fromUtf8("Member Co-Pay for Claim CLM-INS-0001 (Jubilee Health · "
                                                       "Policy POL-77)"));
            QCOMPARE(copayDoc.line_items[0].name, QStringLiteral("Eye examination (Client Co-Pay Portion)"));
            QCOMPARE(copayDoc.line_items[0].unit, QStringLiteral("visit"));
            QCOMPARE(copayDoc.line_items[0].tax_rate, 0.0);
        }
        if (invoice) {
            QCOMPARE(panelDoc.doc_type, QStringLiteral("invoice"));
            QCOMPARE(panelDoc.status, QStringLiteral("sent"));
            QCOMPARE(panelDoc.grand_total, 5000 - copay);
            // The brackets hold the policy number, or the claim number when there is none, so the
            // invoice can still be traced to its claim.
            QCOMPARE(panelDoc.customer_name,
                     QString::fromUtf8("Jubilee Health — Wanjiru Kamau [%1]")
                         .arg(policy.isEmpty() ? QStringLiteral("CLM-INS-0001") : policy));
            QCOMPARE(panelDoc.notes, QString::fromUtf8("Panel Claim CLM-INS-0001 · Gross Bill KES 5000.00 less Co-Pay "
                                                       "KES %1")
                                         .arg(QString::number(copay, 'f', 2)));
            QCOMPARE(panelDoc.line_items[0].name, QStringLiteral("Eye examination (Insurer / Panel Claim Portion)"));
            QCOMPARE(panelDoc.line_items[0].unit, QStringLiteral("claim"));
            QCOMPARE(panelDoc.line_items[0].tax_rate, 0.0);
            QCOMPARE(c.panel_invoice_number, panelDoc.doc_number);
        }
        QCOMPARE(eventsOf(db(), "insurance_split_claim"), 1);
    }

    void refused_data()
    {
        QTest::addColumn<QString>("patient");
        QTest::addColumn<QString>("insurer");
        QTest::addColumn<double>("gross");
        QTest::addColumn<double>("copay");
        QTest::addColumn<QString>("text");
        const QString names = "Enter patient/client name and insurer or corporate scheme name.";
        const QString amounts = "Gross bill must be positive and client co-pay cannot exceed gross bill.";
        QTest::newRow("no patient") << " " << "Jubilee" << 5000.0 << 0.0 << names;
        QTest::newRow("no insurer") << "Wanjiru" << "" << 5000.0 << 0.0 << names;
        // An amount of 0.005 is above zero but still counts as nothing, so it gets the same
        // refusal as a bill that is not positive.
        QTest::newRow("gross 0.005") << "Wanjiru" << "Jubilee" << 0.005 << 0.0 << amounts;
        QTest::newRow("co-pay 0.02 above") << "Wanjiru" << "Jubilee" << 5000.0 << 5000.02 << amounts;
        QTest::newRow("a negative co-pay") << "Wanjiru" << "Jubilee" << 5000.0 << -100.0 << amounts;
    }
    void refused()
    {
        QFETCH(QString, patient);
        QFETCH(QString, insurer);
        QFETCH(double, gross);
        QFETCH(double, copay);
        InsuranceSplitClaimRecord c = claim(gross, copay);
        c.patient_or_client_name = patient;
        c.insurer_panel_name = insurer;
        QString error;
        // Both document outputs are optional and may be null. The claim was built with a valid
        // policy and method, so the refusal comes from the values of the row.
        QVERIFY(!db().recordInsuranceSplitClaim("", c, nullptr, nullptr, &error));
        QTEST(error, "text");
        // A refused claim gets no number, and neither the register nor the documents table gains
        // an entry.
        QVERIFY(c.claim_number.isEmpty());
        QVERIFY(db().getInsuranceSplitClaims("").empty());
        QCOMPARE(documents(), 0);
    }

    // The insurer pays exactly what is still due, by the given method and reference.
    void settlement()
    {
        InsuranceSplitClaimRecord c = claim(5000, 500);
        FinancialDocument panel;
        QString error;
        QVERIFY2(db().recordInsuranceSplitClaim("", c, nullptr, &panel, &error), qPrintable(error));
        // This part payment goes to the invoice directly, without the claim being told. Of the
        // 4500 invoiced, 3500 is left, and settling must pay that and not the full 4500 again.
        QVERIFY(db().recordInvoicePayment("t1", panel.id, 1000, "Cheque", "CHQ-1"));
        QVERIFY2(db().settleInsurancePanelClaim("", c.id, "Bank Transfer", "EFT-CLM-INS-0001", &error),
                 qPrintable(error));
        QVERIFY(db().findDocument("t1", panel.id, &panel));
        QCOMPARE(panel.status, QStringLiteral("paid"));
        QCOMPARE(panel.payment_method, QStringLiteral("Bank Transfer"));
        const QJsonObject meta = QJsonDocument::fromJson(panel.metadata.toUtf8()).object();
        // 1000 by cheque and 3500 by transfer make 4500. A settlement that ignored the earlier
        // payment would show 5500 here.
        QCOMPARE(meta.value("amount_paid").toDouble(), 4500.0);
        QCOMPARE(meta.value("payment_reference").toString(), QStringLiteral("EFT-CLM-INS-0001"));
        const InsuranceSplitClaimRecord settled = db().getInsuranceSplitClaims("").front();
        QCOMPARE(settled.status, QStringLiteral("settled"));
        QCOMPARE(settled.settlement_ref, QStringLiteral("EFT-CLM-INS-0001"));
        QVERIFY(!settled.settled_at.isEmpty());
        QCOMPARE(eventsOf(db(), "insurance_claim_settled"), 1);
        // The cash co-pay is on 1000 and both insurer payments are on 1010. Account 1100 is back
        // to zero and so drops out of the text.
        QCOMPARE(nonZeroBalances(db(), "t1"), QStringLiteral("1000=500.00 1010=4500.00 4000=5000.00"));

        // Settling twice must be refused, or the insurer's payment could be booked a second time.
        // An unknown id gets its own message.
        QVERIFY(!db().settleInsurancePanelClaim("", c.id, "", "", &error));
        QCOMPARE(error, QStringLiteral("This insurance panel claim is already settled."));
        QVERIFY(!db().settleInsurancePanelClaim("", "no-such", "", "", &error));
        QCOMPARE(error, QStringLiteral("Insurance split claim not found."));

        // Paid in full elsewhere: no further payment, settled with the claim number as reference.
        InsuranceSplitClaimRecord other = claim(2000, 0);
        QVERIFY(db().recordInsuranceSplitClaim("", other, nullptr, &panel, &error));
        QVERIFY(db().recordInvoicePayment("t1", panel.id, 2000, "Cash", ""));
        QVERIFY2(db().settleInsurancePanelClaim("", other.id, "", "", &error), qPrintable(error));
        QVERIFY(db().findDocument("t1", panel.id, &panel));
        // The method is still that of the real payment, so settling a paid invoice did not write a
        // new one over it.
        QCOMPARE(panel.payment_method, QStringLiteral("Cash"));
        // The newest claim comes first in the list, so front() is now this second claim and not
        // the one settled above.
        QCOMPARE(db().getInsuranceSplitClaims("").front().settlement_ref, other.claim_number);
    }

    // A payment that cannot be saved leaves the claim open and the invoice unpaid.
    void failedPaymentChangesNothing()
    {
        InsuranceSplitClaimRecord c = claim(5000, 0);
        FinancialDocument panel;
        QString error;
        QVERIFY(db().recordInsuranceSplitClaim("", c, nullptr, &panel, &error));
        // The table is broken after the claim and its invoice are saved, so the fault strikes the
        // settlement's payment. Reading still works, which the checks below depend on.
        QVERIFY(breakTable(t->dbPath(), "documents"));
        QVERIFY(!db().settleInsurancePanelClaim("", c.id, "Bank Transfer", "EFT-1", &error));
        // The claim must not be marked as settled before its payment is known to be saved, or it
        // would be closed with the invoice still open.
        QCOMPARE(db().getInsuranceSplitClaims("").front().status, QStringLiteral("submitted"));
        QVERIFY(db().findDocument("t1", panel.id, &panel));
        QCOMPARE(panel.status, QStringLiteral("sent"));
        QCOMPARE(eventsOf(db(), "insurance_claim_settled"), 0);
    }

    // The reader: a claim stored without the insurer is the public scheme's; non-objects are skipped.
    void storedClaimsRead()
    {
        // Writes the register directly, as the JSON list kept under this key for tenant t1, to
        // give the reader entries that the recording call would not produce.
        QVERIFY(db().setSecret("insurance_split_claims_t1",
                               R"([{"id":"a","claim_number":"CLM-INS-0004"},7,{"id":"b","insurer_panel_name":"AAR"}])"));
        const std::vector<InsuranceSplitClaimRecord> all = db().getInsuranceSplitClaims("");
        QCOMPARE(all.size(), std::size_t(2));
        QCOMPARE(all[0].insurer_panel_name, QStringLiteral("SHA"));
        QCOMPARE(all[0].status, QStringLiteral("submitted"));
        QCOMPARE(all[1].insurer_panel_name, QStringLiteral("AAR"));
        // The default insurer belongs to the reader: a newly built record starts blank. Were it
        // set in the type, the refusal of a missing insurer could be passed by leaving the field
        // alone.
        QCOMPARE(InsuranceSplitClaimRecord().insurer_panel_name, QString());
        InsuranceSplitClaimRecord next = claim(100, 0);
        QString error;
        QVERIFY(db().recordInsuranceSplitClaim("", next, nullptr, nullptr, &error));
        // The next number follows the stored 0004. Counting the two entries would have given 0003,
        // and one entry has no number at all.
        QCOMPARE(next.claim_number, QStringLiteral("CLM-INS-0005"));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstInsuranceClaims)
#include "tst_insuranceclaims.moc"
