// Franchise royalties: a contract enrolled with nothing posted (the two rates tested together, as
// given), and a month's invoice of its royalty and marketing levy, a negative rate counted as 0 and
// a share too small for a line left out.
#include "../../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/services/FranchiseRoyaltyContract.h"
#include "store/families/industry/services/ServicesVault.h"

using namespace zuvenika;
using namespace zuvenika::test;

class TstFranchiseRoyalties : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }
    FranchiseRoyaltyContract contract(double royalty, double levy)
    {
        FranchiseRoyaltyContract c;
        c.franchisee_branch_name = QStringLiteral("Westlands Branch");
        c.royalty_percent = royalty, c.marketing_levy_percent = levy;
        return c;
    }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2025, 3, 10), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void enrolment_data()
    {
        QTest::addColumn<QString>("branch");
        QTest::addColumn<double>("gross");
        QTest::addColumn<double>("royalty");
        QTest::addColumn<double>("levy");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("the defaults") << "Westlands" << 1200000.0 << 5.0 << 1.5 << true;
        QTest::newRow("royalty 0 % and levy 0.01 %") << "Westlands" << 1200000.0 << 0.0 << 0.01 << false;
        QTest::newRow("royalty 0 % and levy 0.02 %") << "Westlands" << 1200000.0 << 0.0 << 0.02 << true;
        QTest::newRow("a negative royalty, the sum above 0.01") << "Westlands" << 1200000.0 << -2.0 << 3.0 << true;
        QTest::newRow("gross sales of 0.01") << "Westlands" << 0.01 << 5.0 << 1.5 << false;
        QTest::newRow("a blank branch") << "  " << 1200000.0 << 5.0 << 1.5 << false;
    }
    void enrolment()
    {
        QFETCH(QString, branch);
        QFETCH(double, gross);
        QFETCH(double, royalty);
        QFETCH(double, levy);
        QFETCH(bool, accepted);
        FranchiseRoyaltyContract c = contract(royalty, levy);
        c.franchisee_branch_name = branch, c.reported_monthly_gross_sales = gross;
        QString error;
        QCOMPARE(faceOf<ServicesVault>(t->whole()).enrollOrUpdateFranchiseRoyaltyContract("", c, &error), accepted);
        if (!accepted) {
            QCOMPARE(error, QStringLiteral("Enter franchisee branch name, reported monthly gross sales, and "
                                           "royalty/marketing % rates."));
            QVERIFY(faceOf<ServicesVault>(t->whole()).getFranchiseRoyaltyContracts("").empty());
            return;
        }
        QCOMPARE(summariesOf(db(), "franchise_contract_enrolled"),
                 QStringList{"Enrolled FRN-ROY-0001 (" + branch + " · " + industry::fixed(royalty, 1) + "% + "
                             + industry::fixed(levy, 1) + "% levy)"});
        // Every call adds a contract, the same branch too.
        FranchiseRoyaltyContract again = contract(royalty, levy);
        again.franchisee_branch_name = branch, again.reported_monthly_gross_sales = gross;
        QVERIFY(faceOf<ServicesVault>(t->whole()).enrollOrUpdateFranchiseRoyaltyContract("", again, nullptr));
        QCOMPARE(again.franchise_contract_number, QStringLiteral("FRN-ROY-0002"));
        QVERIFY(db().getDocuments("t1", QString()).isEmpty());
    }

    void aMonthsInvoice_data()
    {
        QTest::addColumn<double>("royalty");
        QTest::addColumn<double>("levy");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<double>("total");
        QTest::newRow("5 % and 1.5 % of 1,200,000")
            << 5.0 << 1.5
            << QStringList{"Westlands Branch — Franchise Brand Royalty (5.0% of Gross Sales · 2025-03)",
                           "Westlands Branch — National Marketing Fund Levy (1.5% · 2025-03)"}
            << 78000.0;
        QTest::newRow("royalty 0 %") << 0.0 << 1.5
                                     << QStringList{"Westlands Branch — National Marketing Fund Levy (1.5% · 2025-03)"}
                                     << 18000.0;
        QTest::newRow("a negative royalty counts as 0")
            << -2.0 << 3.0 << QStringList{"Westlands Branch — National Marketing Fund Levy (3.0% · 2025-03)"} << 36000.0;
    }
    void aMonthsInvoice()
    {
        QFETCH(double, royalty);
        QFETCH(double, levy);
        QFETCH(QStringList, lines);
        QFETCH(double, total);
        FranchiseRoyaltyContract c = contract(royalty, levy);
        QVERIFY(faceOf<ServicesVault>(t->whole()).enrollOrUpdateFranchiseRoyaltyContract("", c, nullptr));
        int n = 0;
        double sum = 0;
        QVERIFY(faceOf<ServicesVault>(t->whole()).billFranchiseRoyaltiesMonth("", "2025-03", &n, &sum));
        QCOMPARE(n, 1);
        QCOMPARE(sum, total);
        const FinancialDocument invoice = db().getDocuments("t1", "invoice").front();
        QCOMPARE(invoice.status, QStringLiteral("unpaid"));
        QCOMPARE(invoice.customer_name, QStringLiteral("Westlands Branch"));
        QCOMPARE(invoice.notes, QStringLiteral("Franchise Royalty & Brand Levy Settlement 2025-03 — FRN-ROY-0001 (Gross "
                                               "Sales KES 1200000.00)"));
        QCOMPARE(invoice.grand_total, total);
        QStringList names;
        double added = 0;
        for (const DocumentLineItem& line : invoice.line_items) {
            names << line.name;
            QCOMPARE(line.unit, QStringLiteral("mo"));
            added += line.quantity * line.unit_price;
        }
        QCOMPARE(names, lines);
        QCOMPARE(added, total);
        QCOMPARE(summariesOf(db(), "franchise_royalties_billed"),
                 QStringList{"Generated 1 Franchise Royalty invoice(s) for 2025-03"});
        QCOMPARE(faceOf<ServicesVault>(t->whole()).getFranchiseRoyaltyContracts("").front().last_invoice_doc_number,
                 invoice.doc_number);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstFranchiseRoyalties)
#include "tst_franchiseroyalties.moc"
