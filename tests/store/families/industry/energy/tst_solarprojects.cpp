// Solar installation projects: opened with an "unpaid" deposit invoice (the deposit held between 0
// and the contract value, none at a cent or less), certified once on the certificate and the
// engineer's sign-off (refused blank before any project is looked at), the balance invoiced.
#include "../../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/SolarEpcCocProject.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Runs a solar project through its two calls on a real store: opening, which bills the deposit,
// then certification, which bills what is left of the contract. Opening fills in the project
// passed to it, and the id found there is what certification needs. The tests compare the project,
// the invoices handed back, the stored project and the document count, so a step that answers well
// but stores wrongly still fails. The fixture is rebuilt for each test and data row, which is why
// exact numbers such as EPC-SOL-0001 can be expected.
class TstSolarProjects : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }
    // A refused opening gives a default project in place of the half-filled one, so the caller
    // sees the failure in the fields it checks. The contract value is left at its default of
    // 1,450,000, of which the default deposit is half.
    SolarEpcCocProject opened(double deposit = 725000, FinancialDocument* invoice = nullptr)
    {
        SolarEpcCocProject p;
        p.client_premises_name = QStringLiteral("Kitengela Greenhouses");
        p.deposit_billed_amount = deposit;
        return faceOf<EnergyVault>(t->whole()).openSolarEpcProjectAndBillDeposit("", p, invoice, nullptr)
            ? p
            : SolarEpcCocProject();
    }

private slots:
    // Qt Test calls this before each test function and again for each data row, so numbering and
    // document counts start afresh. The fixed time keeps the run independent of the day.
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 6, 2), QTime(8, 30), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    // The register's project: half the contract invoiced at opening, the other half at certification.
    void theWorkedExample()
    {
        // The invoice is an out-parameter: the call fills it, and its number must match the one
        // written on the project.
        FinancialDocument deposit;
        const SolarEpcCocProject p = opened(725000, &deposit);
        QCOMPARE(p.epc_number, QStringLiteral("EPC-SOL-0001"));
        QCOMPARE(deposit.doc_type, QStringLiteral("invoice"));
        QCOMPARE(deposit.status, QStringLiteral("unpaid"));
        QCOMPARE(deposit.customer_name, QStringLiteral("Kitengela Greenhouses"));
        QCOMPARE(deposit.notes, QStringLiteral("Solar EPC Deposit Milestone EPC-SOL-0001 (10.0 kWp · Inverter INV-10K-00001)"));
        QCOMPARE(deposit.line_items.size(), 1);
        QCOMPARE(deposit.line_items[0].name,
                 QStringLiteral("EPC-SOL-0001 — Solar EPC Equipment & Installation Deposit (10.0 kWp)"));
        QCOMPARE(deposit.line_items[0].unit, QStringLiteral("milestone"));
        QCOMPARE(deposit.grand_total, 725000.0);
        QCOMPARE(p.deposit_invoice_doc, deposit.doc_number);
        QCOMPARE(summariesOf(db(), "solar_epc_opened"), QStringList{"Opened EPC-SOL-0001 (Kitengela Greenhouses · 10.0 kWp)"});
        FinancialDocument commissioning;
        // The certificate and the engineer are passed with spaces around them, and the notes, the
        // line name and the stored project below must all show them trimmed.
        QVERIFY(faceOf<EnergyVault>(t->whole()).certifySolarCocAndBillCommissioning(
            "", p.id, " COC-2026-118 ", " Eng. Achieng ", &commissioning, nullptr));
        QCOMPARE(commissioning.status, QStringLiteral("unpaid"));
        // The balance is the contract less the deposit: 1,450,000 - 725,000 = 725,000.
        QCOMPARE(commissioning.grand_total, 725000.0);
        QCOMPARE(commissioning.notes, QStringLiteral("Solar EPC Final Commissioning & Net-Metering CoC EPC-SOL-0001 "
                                                     "(CoC COC-2026-118 · Eng. Achieng)"));
        QCOMPARE(commissioning.line_items[0].name,
                 QStringLiteral("EPC-SOL-0001 — Final Commissioning & CoC Sign-Off (COC-2026-118)"));
        // Read back from the store, since p is still the copy from before certification. The
        // deposit's number is compared again further down because certifying must not overwrite
        // it.
        const SolarEpcCocProject done = faceOf<EnergyVault>(t->whole()).getSolarEpcCocProjects("").front();
        QCOMPARE(done.status, QStringLiteral("coc_commissioned_billed"));
        QCOMPARE(done.coc_certificate_ref, QStringLiteral("COC-2026-118"));
        QCOMPARE(done.epra_licensed_engineer, QStringLiteral("Eng. Achieng"));
        QCOMPARE(done.commissioning_invoice_doc, commissioning.doc_number);
        QCOMPARE(done.deposit_invoice_doc, deposit.doc_number);
        QCOMPARE(summariesOf(db(), "solar_epc_coc_commissioned"), QStringList{"Commissioned EPC-SOL-0001 (CoC COC-2026-118)"});
        QString error;
        // A new certificate number does not reopen a commissioned project. The count of two
        // documents below shows that the refused call issued no third invoice.
        QVERIFY(!faceOf<EnergyVault>(t->whole()).certifySolarCocAndBillCommissioning("", p.id, "COC-2", "Eng. Achieng",
                                                                               nullptr, &error));
        QCOMPARE(error, QStringLiteral("Solar EPC project EPC-SOL-0001 is already commissioned and billed."));
        QCOMPARE(db().getDocuments("t1", QString()).size(), 2);
    }

    // The deposit as opened, and the two invoices on a contract of 1,450,000 (0: none issued).
    void milestones_data()
    {
        QTest::addColumn<double>("deposit");
        QTest::addColumn<double>("stored");
        QTest::addColumn<double>("depositInvoice");
        QTest::addColumn<double>("balanceInvoice");
        // The deposit is cut to the contract: 2,000,000 becomes 1,450,000, which leaves 1,450,000
        // - 1,450,000 = 0 and so no second invoice.
        QTest::newRow("a deposit above the contract") << 2000000.0 << 1450000.0 << 1450000.0 << 0.0;
        QTest::newRow("a negative deposit") << -5000.0 << 0.0 << 0.0 << 1450000.0;
        // A cent is kept on the project but not invoiced, yet it still comes off the balance:
        // 1,450,000 - 0.01 = 1,449,999.99. The next row is the smallest whole-cent deposit that is
        // invoiced.
        QTest::newRow("a deposit of 0.01") << 0.01 << 0.01 << 0.0 << 1449999.99;
        QTest::newRow("a deposit of 0.02") << 0.02 << 0.02 << 0.02 << 1449999.98;
        // The cent limit holds for the balance too: 0.01 remains and is not invoiced, but the
        // project still ends as commissioned.
        QTest::newRow("a cent short of the contract") << 1449999.99 << 1449999.99 << 1449999.99 << 0.0;
    }
    void milestones()
    {
        QFETCH(double, deposit);
        QFETCH(double, stored);
        QFETCH(double, depositInvoice);
        QFETCH(double, balanceInvoice);
        FinancialDocument first, second;
        const SolarEpcCocProject p = opened(deposit, &first);
        QVERIFY(!p.id.isEmpty());
        QCOMPARE(p.deposit_billed_amount, stored);
        // An invoice that was not issued leaves the out-parameter as it was built, with an empty
        // id, a total of 0 and no number. The two comparisons after this one therefore hold in
        // both cases.
        QCOMPARE(first.id.isEmpty(), depositInvoice == 0);
        QCOMPARE(first.grand_total, depositInvoice);
        QCOMPARE(p.deposit_invoice_doc, first.doc_number);
        QVERIFY(faceOf<EnergyVault>(t->whole()).certifySolarCocAndBillCommissioning("", p.id, "COC-2026-118", "Eng. Achieng",
                                                                              &second, nullptr));
        QCOMPARE(second.id.isEmpty(), balanceInvoice == 0);
        // One is added to both sides because qFuzzyCompare works relative to the size of its
        // values and is of no use when one of them is 0. The subtraction can also leave the
        // balance a tiny fraction off.
        QVERIFY(qFuzzyCompare(1 + second.grand_total, 1 + balanceInvoice));
        const SolarEpcCocProject done = faceOf<EnergyVault>(t->whole()).getSolarEpcCocProjects("").front();
        QCOMPARE(done.status, QStringLiteral("coc_commissioned_billed"));
        QCOMPARE(done.commissioning_invoice_doc, second.doc_number);
        // Each comparison counts as 0 or 1, so the sum is the number of invoices expected: two for
        // a deposit of 0.02, one for a deposit above the contract.
        QCOMPARE(db().getDocuments("t1", "invoice").size(), (depositInvoice > 0) + (balanceInvoice > 0));
    }

    void opening_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<double>("contract");
        QTest::addColumn<bool>("opened");
        QTest::newRow("a contract of 0.01") << "INV-10K-00001" << 0.01 << false;
        // The contract must be more than 0.01, not equal to it. This pair of rows would catch a
        // change from a strict comparison to one that admits the limit.
        QTest::newRow("a contract just above 0.01") << "INV-10K-00001" << 0.0100001 << true;
        QTest::newRow("a serial of spaces") << "   " << 1450000.0 << false;
    }
    void opening()
    {
        QFETCH(QString, serial);
        QFETCH(double, contract);
        QFETCH(bool, opened);
        SolarEpcCocProject p;
        p.client_premises_name = QStringLiteral("Kitengela Greenhouses");
        p.inverter_serial_number = serial, p.total_turnkey_contract_amount = contract;
        QString error;
        QCOMPARE(faceOf<EnergyVault>(t->whole()).openSolarEpcProjectAndBillDeposit("", p, nullptr, &error), opened);
        QCOMPARE(faceOf<EnergyVault>(t->whole()).getSolarEpcCocProjects("").size(), std::size_t(opened));
        // An opened project must bring one invoice even at 0.0100001, so its deposit, held to the
        // contract, still has to come out above a cent.
        QCOMPARE(db().getDocuments("t1", QString()).size(), opened ? 1 : 0);
        if (!opened)
            QCOMPARE(error, QStringLiteral("Enter client premises, inverter serial #, and turnkey contract value."));
    }

    void theCertificateComesFirst_data()
    {
        QTest::addColumn<QString>("certificate");
        QTest::addColumn<QString>("engineer");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("refusal");
        const QString gate = QStringLiteral("Solar CoC Commissioning Gate Blocked: Valid CoC Reference & Licensed "
                                            "Electrical Engineer sign-off are mandatory.");
        // Both the certificate and the id are wrong here, and the gate's message must win. Looking
        // the project up first would answer that it was not found.
        QTest::newRow("a blank certificate, an unknown id") << "" << "Eng. Achieng" << "no-such-project" << gate;
        QTest::newRow("an engineer of spaces") << "COC-1" << "   " << "known" << gate;
        // Ids are matched exactly, with no folding of case and, in the next row, no trimming,
        // unlike the certificate and the engineer.
        QTest::newRow("the id in another case") << "COC-1" << "Eng. Achieng" << "UPPER" << "Solar EPC project not found.";
        QTest::newRow("the id with a space") << "COC-1" << "Eng. Achieng" << "spaced" << "Solar EPC project not found.";
    }
    void theCertificateComesFirst()
    {
        QFETCH(QString, certificate);
        QFETCH(QString, engineer);
        QFETCH(QString, id);
        QFETCH(QString, refusal);
        const SolarEpcCocProject p = opened();
        // The real id exists only once the project is opened, so the rows carry keywords that are
        // turned into ids here; other text is passed on as it stands. The upper-case row needs an
        // id with at least one lower-case letter to differ from the real one.
        const QString given = id == "known" ? p.id : id == "UPPER" ? p.id.toUpper() : id == "spaced" ? " " + p.id : id;
        QString error;
        QVERIFY(!faceOf<EnergyVault>(t->whole()).certifySolarCocAndBillCommissioning("", given, certificate, engineer,
                                                                               nullptr, &error));
        QCOMPARE(error, refusal);
        QCOMPARE(faceOf<EnergyVault>(t->whole()).getSolarEpcCocProjects("").front().status,
                 QStringLiteral("installation_in_progress"));
        // The one document is the deposit invoice from opening; a refused certification adds none
        // and leaves the project in progress.
        QCOMPARE(db().getDocuments("t1", QString()).size(), 1);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstSolarProjects)
#include "tst_solarprojects.moc"
