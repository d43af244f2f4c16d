// The loan facility list: what the getter keeps and skips, its fallbacks and the bounds of the
// two counts, and that a value that is no list reads as none.
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/families/suppliers/BusinessLoanFacility.h"

#include <QJsonDocument>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Writes raw text under the tenant's loan facility key and reads it back through
// getBusinessLoanFacilities, so each slot checks the parser and not the loan operations. init
// builds a new store with a fixed clock and opens it as t1, and the keys written end in that same
// tenant id. Two slots are driven by _data tables, whose column names must match the names given
// to QFETCH and QTEST.
class TstLoanFacilities : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2025, 6, 10), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void onlyObjectsAreFacilities()
    {
        // The number 5 and the text are dropped and do not become facilities full of defaults, so
        // three elements give one facility. The kept object names only its lender; the other
        // fields checked below come from the fallbacks.
        QVERIFY(db().setSecret("business_loan_facilities_t1", R"([5,"text",{"lender_name":"KCB"}])"));
        const std::vector<BusinessLoanFacility> all = db().getBusinessLoanFacilities("");
        QCOMPARE(all.size(), std::size_t(1));
        const BusinessLoanFacility& f = all.front();
        QCOMPARE(f.lender_name, QStringLiteral("KCB"));
        QCOMPARE(f.annual_interest_rate_percent, 16.0);
        QCOMPARE(f.tenor_months, 24);
        QCOMPARE(f.installments_paid, 0);
        QCOMPARE(f.disbursement_method, QStringLiteral("Bank Transfer"));
        QCOMPARE(f.status, QStringLiteral("active"));
        QCOMPARE(f.currency, QStringLiteral("KES"));
    }

    void counts_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("tenor");
        QTest::addColumn<int>("paid");
        QTest::newRow("tenor 0") << R"({"tenor_months":0})" << 1 << 0;
        QTest::newRow("tenor -3, paid -2") << R"({"tenor_months":-3,"installments_paid":-2})" << 1 << 0;
        // A whole number below its bound is raised to the bound, while a value that is no whole
        // JSON number falls back: 12.5 gives 24 and is not cut to 12, whereas -3 above gives 1 and
        // not 24.
        QTest::newRow("tenor 12.5 is no whole number") << R"({"tenor_months":12.5,"installments_paid":3})" << 24 << 3;
        QTest::newRow("tenor as text") << R"({"tenor_months":"36"})" << 24 << 0;
    }
    void counts()
    {
        QFETCH(QString, stored);
        QVERIFY(db().setSecret("business_loan_facilities_t1", '[' + stored + ']'));
        const BusinessLoanFacility f = db().getBusinessLoanFacilities("").front();
        QTEST(f.tenor_months, "tenor");
        QTEST(f.installments_paid, "paid");
    }

    // The stored order, and the form the loan operations write back: every key, counts as integers.
    void orderAndForm()
    {
        QVERIFY(db().setSecret("business_loan_facilities_t1",
                               R"([{"loan_number":"FIN-LOAN-0002"},{"loan_number":"FIN-LOAN-0001"}])"));
        const std::vector<BusinessLoanFacility> all = db().getBusinessLoanFacilities("t1");
        QCOMPARE(all.front().loan_number, QStringLiteral("FIN-LOAN-0002"));
        const QByteArray json = QJsonDocument(businessLoanFacilityToJson(all.back())).toJson(QJsonDocument::Compact);
        // The byte comparison works because QJsonObject keeps its keys sorted, so the order of
        // assignment in the converter does not matter. Whole doubles print without a decimal
        // point, hence 16 and 0.
        QCOMPARE(json,
                 QByteArray(R"({"annual_interest_rate_percent":16,"created_at":"","currency":"KES",)"
                            R"("disbursement_method":"Bank Transfer","facility_purpose":"","id":"",)"
                            R"("installments_paid":0,"interest_paid_to_date":0,"lender_name":"",)"
                            R"("loan_number":"FIN-LOAN-0001","principal_amount":0,)"
                            R"("principal_repaid_to_date":0,"start_date":"","status":"active",)"
                            R"("tenant_id":"","tenor_months":24})"));
    }

    void noList_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("nothing") << "";
        QTest::newRow("spaces") << "   ";
        QTest::newRow("not JSON") << "[{";
        QTest::newRow("an object") << R"({"lender_name":"KCB"})";
    }
    void noList()
    {
        QFETCH(QString, stored);
        QVERIFY(db().setSecret("business_loan_facilities_t1", stored));
        QVERIFY(db().getBusinessLoanFacilities("").empty());
        // Reading must not tidy up: text that could not be used as a list is still stored as it
        // was.
        QCOMPARE(db().getSecret("business_loan_facilities_t1"), stored);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstLoanFacilities)
#include "tst_loanfacilities.moc"
