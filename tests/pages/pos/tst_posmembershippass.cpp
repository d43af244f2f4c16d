// The sale screen as the cashier sees a member: a pass enrolled through the store shows in the
// matched customer's summary with its days left, and no longer once the last visit of a pack was
// checked in. Saved as PNG files when ZUVENIKA_SHOTS_OUT names a folder, at the page's default size
// and at 1366x768.
#include "PosFixture.h"
#include "PosPageTestAccess.h"
#include "ShotsOut.h"
#include "TestRegistry.h"

#include "store/customers/Customer.h"
#include "store/customers/CustomerMembershipPass.h"
#include "ui/theme/Theme.h"

#include <QLabel>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

class TstPosMembershipPass : public QObject
{
    Q_OBJECT

private slots:
    void passAsShown_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("default size") << QSize(1500, 900);
        QTest::newRow("1366x768") << QSize(1366, 768);
    }
    void passAsShown()
    {
        QFETCH(QSize, size);
        PosFixture f;
        QVERIFY(f.open());
        Theme::apply(*qApp, false);
        Customer c;
        c.id = "c-wanjiku";
        c.tenant_id = PosFixture::kTenant;
        c.name = "Wanjiku Kamau";
        c.phone = "0733111222";
        QVERIFY(f.store().upsertCustomer(c, false));
        CustomerMembershipPass pass;
        pass.customer_id = c.id;
        pass.customer_name = c.name;
        pass.customer_phone = c.phone;
        pass.plan_name = "Car Wash 10-Visit Pack";
        pass.billing_cycle = "10_visit_pack";
        pass.fee_amount = 3000;
        QVERIFY(f.store().enrollOrRenewMembership("", pass, "M-Pesa", nullptr));
        const InventoryItem wax = f.item("Wax Polish", 450);
        PosPage& page = f.page();
        page.resize(size);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(page.addProductToCart(wax, nullptr, QString()));
        const auto summary = [&] { return f.a().loyaltyPanel()->findChild<QLabel*>()->text(); };
        const QString shotName = QStringLiteral("pos-membership-pass-%1-%2x%3.png");

        QTest::keyClicks(f.a().customerPhoneEdit(), "0733 111 222");
        QCOMPARE(f.a().matchedCustomer().id, c.id);
        QVERIFY(f.a().loyaltyPanel()->isVisible());
        QVERIFY2(summary().contains("Pass: Car Wash 10-Visit Pack (184d left)"), qPrintable(summary()));
        QTest::qWait(50); // the card lays out its new row
        QVERIFY(saveShotIfAsked(grabAsShown(&page), shotName.arg("shown").arg(size.width()).arg(size.height())));
        QCOMPARE(firstCutControl(&page), QString());

        QString error;
        for (int visit = 0; visit < 10; ++visit)
            QVERIFY2(f.store().checkInMembershipVisit("", pass.id, &error), qPrintable(error));
        f.a().customerPhoneEdit()->clear();
        QTest::keyClicks(f.a().customerPhoneEdit(), "0733 111 222");
        QCOMPARE(f.a().matchedCustomer().id, c.id);
        QVERIFY2(!summary().contains("Pass:"), qPrintable(summary()));
        QTest::qWait(50);
        QVERIFY(saveShotIfAsked(grabAsShown(&page), shotName.arg("used-up").arg(size.width()).arg(size.height())));
        QCOMPARE(firstCutControl(&page), QString());
    }
};

ZUVENIKA_TEST_MAIN(TstPosMembershipPass)
#include "tst_posmembershippass.moc"
