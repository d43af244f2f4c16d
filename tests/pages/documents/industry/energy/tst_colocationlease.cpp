// The colocation lease member on the real documents page: its rows of the cases it shares
// (ContractRegisterCases.h), then its own.
#include "../ContractRegisterCases.h"

class TstColocationLease : public ContractRegisterCases
{
    Q_OBJECT

public:
    TstColocationLease() { select(int(CqcdColo)); }

private slots:
    // The credit is taken only below the target, an uptime on it being no breach; what the row
    // shows is what the invoice asks.
    void theUptimeCreditStartsBelowTheTarget_data()
    {
        QTest::addColumn<double>("uptime");
        QTest::addColumn<QString>("standing");
        QTest::addColumn<QString>("net");
        QTest::addColumn<double>("invoiced");
        QTest::newRow("on the target") << 99.95 << "99.95% (SLA OK)" << "KES 266,000" << 266000.0;
        QTest::newRow("a hundredth short") << 99.94 << "99.94% (-26,600 SLA Cr)" << "KES 239,400" << 239400.0;
        QTest::newRow("short") << 99.90 << "99.90% (-26,600 SLA Cr)" << "KES 239,400" << 239400.0;
        QTest::newRow("never down") << 100.0 << "100.00% (SLA OK)" << "KES 266,000" << 266000.0;
    }
    void theUptimeCreditStartsBelowTheTarget()
    {
        QFETCH(double, uptime);
        QFETCH(QString, standing);
        QFETCH(QString, net);
        QFETCH(double, invoiced);
        DocumentsFixture f;
        QVERIFY(f.open());
        QString invoice;
        cqcdOpen(f, CqcdColo, [&](QDialog* d, QTableView* t) {
            cqcdType(d, {"Savannah Cloud Ltd"});
            inputs<QDoubleSpinBox>(d)[1]->setValue(uptime);
            press(d);
            QCOMPARE(cellText(t, 0, 2), standing);
            QCOMPARE(cellText(t, 0, 3), net);
            invoice = cqcdNewest(f, CqcdColo)[0];
        });
        QVERIFY(cqcdOwed(f, invoice, invoiced));
    }
};

ZUVENIKA_TEST_MAIN(TstColocationLease)
#include "tst_colocationlease.moc"
