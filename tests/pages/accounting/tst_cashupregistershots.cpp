// The deferred revenue register with a shop's retainers as a user sees it, at the size it opens at
// and on a 1366 x 768 screen: nothing cut short, no button off the window. ZUVENIKA_SHOTS_OUT
// names a folder for the pictures.
#include "AccountingFixture.h"
#include "ShotsOut.h"
#include "TestRegistry.h"

#include "store/families/ledgerops/DeferredRevenueSchedule.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QtTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Three retainers: one just paid, one part earned, one earned in full.
void fillRetainers(AccountingFixture& f)
{
    VaultDatabase& db = f.store();
    const QString t = AccountingFixture::kTenant;
    const auto retainer = [&](const QString& client, const QString& scope, double amount, int months,
                              const QString& method, int earned) {
        DeferredRevenueSchedule s;
        s.customer_name = client;
        s.retainer_description = scope;
        s.total_retainer_amount = amount;
        s.term_months = months;
        s.payment_method = method;
        db.recordUpfrontCustomerRetainer(t, s, nullptr, nullptr);
        for (int i = 0; i < earned; ++i)
            db.recognizeDeferredRevenueSlice(t, s.id, 0, nullptr, nullptr);
    };
    retainer(QStringLiteral("Wakili & Partners Advocates"), QStringLiteral("Legal Advisory Retainer"), 100000, 3,
             QStringLiteral("Bank Transfer"), 3);
    retainer(QStringLiteral("Kilimani Fitness Club"), QStringLiteral("Annual Gym Membership (Corporate, 20 staff)"),
             120000, 12, QStringLiteral("M-Pesa"), 5);
    retainer(QStringLiteral("Otieno Logistics Ltd"), QString(), 360000, 24, QStringLiteral("Cash"), 0);
}

} // namespace

class TstCashUpRegisterShots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Theme::apply(*qApp, false); } // as the program looks

    void registersShowWhole_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("file");
        const QString retainers =
            QStringLiteral("Deferred Revenue, Customer Retainers & Unearned Liability Recognition (DEF)");
        QTest::newRow("retainers default") << retainers << QSize() << "accounting_retainers.png";
        QTest::newRow("retainers 1366") << retainers << QSize(1366, 768) << "accounting_retainers_1366.png";
    }
    void registersShowWhole()
    {
        QFETCH(QString, title);
        QFETCH(QSize, size);
        QFETCH(QString, file);
        AccountingFixture f;
        QVERIFY(f.open());
        fillRetainers(f);
        AccountingPage& page = f.page();
        page.resize(1112, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QString cut = QStringLiteral("not shown");
        const bool shown = f.withRegister(
            title, [&] { page.openDeferredRevenueDialog(); },
            [&](QDialog* d) {
                if (size.isValid()) {
                    d->move(0, 0);
                    d->resize(size);
                }
                QVERIFY(QTest::qWaitForWindowExposed(d));
                QTest::qWait(150);
                cut = firstCutControl(d);
                if (cut.isEmpty())
                    cut = firstButtonOutside(d);
                QVERIFY(saveShotIfAsked(grabAsShown(d), file));
            });
        QVERIFY(shown);
        QCOMPARE(cut, QString());
    }
};

ZUVENIKA_TEST_MAIN(TstCashUpRegisterShots)
#include "tst_cashupregistershots.moc"
