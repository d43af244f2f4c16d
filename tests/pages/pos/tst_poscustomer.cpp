// The saved customer behind the sale screen's name and phone: typing matches one (the panel, the
// redeem box and the tier prices of the cart follow it, and a text that matches nobody resets
// them), and the picker writes its choice into the fields and the draft.
#include "TestRegistry.h"
#include "PosFixture.h"
#include "TenderDriver.h"

#include "dialogs/pos/CustomerPickerDialog.h"
#include "store/customers/Customer.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QString kDot = QString::fromUtf8("  \u00B7  ");

Customer saved(const QString& id, const QString& name, const QString& phone)
{
    Customer c;
    c.id = id;
    c.tenant_id = PosFixture::kTenant;
    c.name = name;
    c.phone = phone;
    return c;
}

// Amina: VIP with 10 % off and 120 points; Baraka: no points, a credit limit.
void twoSavedCustomers(PosFixture& f)
{
    Customer amina = saved("c-amina", "Amina Wanjiru", "0712345678");
    amina.loyalty_points = 120;
    amina.price_tier = "vip";
    amina.tier_discount_percent = 10;
    Customer baraka = saved("c-baraka", "Baraka Otieno", "0733 444 555");
    baraka.credit_limit = 5000;
    QVERIFY(f.store().upsertCustomer(amina, false));
    QVERIFY(f.store().upsertCustomer(baraka, false));
}

} // namespace

class TstPosCustomer : public QObject
{
    Q_OBJECT

private slots:
    void typingMatchesASavedCustomer_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("matched"); // the customer's id, empty for none
        QTest::addColumn<QString>("summary");
        QTest::addColumn<double>("total");
        const QString amina = QString::fromUtf8("\u2605 Amina Wanjiru") + kDot + "120 Loyalty Pts (= KES 120)" + kDot
            + "Tier: VIP Member";
        QTest::newRow("international form of a local number") << "+254 712 345 678" << "" << "c-amina" << amina
                                                             << 104.40;
        QTest::newRow("six digits match nothing") << "712345" << "" << "" << "" << 116.0;
        QTest::newRow("name in another case") << "" << "amina WANJIRU" << "c-amina" << amina << 104.40;
        QTest::newRow("unknown phone, known name") << "0799 000 000" << "Baraka Otieno" << "c-baraka"
                                                   << QString::fromUtf8("\u2605 Baraka Otieno") + kDot
                + "0 Loyalty Pts (= KES 0)" + kDot + "Deni Owed: KES 0.00 / Limit: KES 5,000"
                                                   << 116.0;
    }
    void typingMatchesASavedCustomer()
    {
        QFETCH(QString, phone);
        QFETCH(QString, name);
        QFETCH(QString, matched);
        PosFixture f;
        QVERIFY(f.open());
        twoSavedCustomers(f);
        const InventoryItem bread = f.item("Bread", 100);
        PosPage& page = f.page();
        QVERIFY(page.addProductToCart(bread, nullptr, QString()));
        QTest::keyClicks(f.a().customerPhoneEdit(), phone);
        QTest::keyClicks(f.a().customerNameEdit(), name);
        QCOMPARE(f.a().matchedCustomer().id, matched);
        QCOMPARE(f.a().loyaltyPanel()->isVisibleTo(&page), !matched.isEmpty());
        if (!matched.isEmpty())
            QTEST(f.a().loyaltyPanel()->findChild<QLabel*>()->text(), "summary");
        QCOMPARE(f.a().redeemPointsCheck()->isVisibleTo(&page), matched == QLatin1String("c-amina"));
        QTEST(page.currentCartGrandTotal(), "total");
        // What the cashier typed is the draft.
        QString draftName, draftPhone, method;
        f.store().loadPosCartDraft(&draftName, &draftPhone, &method);
        QCOMPARE(draftPhone, phone.trimmed());
        QCOMPARE(draftName, name.trimmed());
    }

    // Points chosen for redemption go with the customer: a phone that then matches nobody leaves
    // no tier, no points and an unticked box.
    void aTextThatMatchesNobodyResetsTheCustomer()
    {
        PosFixture f;
        QVERIFY(f.open());
        twoSavedCustomers(f);
        const InventoryItem bread = f.item("Bread", 100);
        PosPage& page = f.page();
        QVERIFY(page.addProductToCart(bread, nullptr, QString()));
        f.a().customerPhoneEdit()->setText("0712345678");
        f.a().redeemPointsCheck()->setChecked(true);
        QVERIFY(page.currentCartGrandTotal() < 104.40);
        f.a().customerPhoneEdit()->setText("0712 345 67"); // one digit short of the match
        QVERIFY(f.a().matchedCustomer().id.isEmpty());
        QCOMPARE(f.a().matchedCustomer().price_tier, QStringLiteral("retail"));
        QVERIFY(!f.a().redeemPointsCheck()->isChecked());
        QVERIFY(!f.a().loyaltyPanel()->isVisibleTo(&page));
        QCOMPARE(page.currentCartGrandTotal(), 116.0);
    }

    // The picker lists the customers the search finds; the choice fills the fields, is matched and
    // saved with the draft. Without saved customers it says so and opens nothing.
    void pickerFillsTheFields_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("phone");
        QTest::newRow("search 0733") << true << "0733" << "Baraka Otieno" << "0733 444 555";
        QTest::newRow("first row") << true << "" << "Amina Wanjiru" << "0712345678";
        QTest::newRow("no saved customers") << false << "" << "" << "";
    }
    void pickerFillsTheFields()
    {
        QFETCH(bool, saved);
        QFETCH(QString, search);
        QFETCH(QString, name);
        QFETCH(QString, phone);
        PosFixture f;
        QVERIFY(f.open());
        if (saved)
            twoSavedCustomers(f);
        f.page();
        {
            const TenderWatch picker =
                TenderWatch::on<CustomerPickerDialog>([search](CustomerPickerDialog* d, TenderSeen& seen) {
                    d->findChild<QLineEdit*>("CustomerPickerSearch")->setText(search);
                    seen.text = QString::number(d->findChild<QTableWidget*>("CustomerPickerTable")->rowCount());
                    d->accept();
                });
            f.a().pickCustomerButton()->click();
            QCOMPARE(picker.shown(), saved);
            if (saved)
                QCOMPARE(picker->text, search.isEmpty() ? QStringLiteral("2") : QStringLiteral("1"));
        }
        QCOMPARE(f.a().customerNameEdit()->text(), name);
        QCOMPARE(f.a().customerPhoneEdit()->text(), phone);
        QCOMPARE(f.a().matchedCustomer().name, name);
        QCOMPARE(f.toasts().contains("No Saved Customers Yet"), !saved);
        QString draftName, draftPhone, method;
        f.store().loadPosCartDraft(&draftName, &draftPhone, &method);
        QCOMPARE(draftName, name);
        QCOMPARE(draftPhone, phone);
    }
};

ZUVENIKA_TEST_MAIN(TstPosCustomer)
#include "tst_poscustomer.moc"
