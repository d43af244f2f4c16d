// The loyalty rules as the customers page saves them are the ones the till uses: the points a
// completed sale awards and the discount redeemed points give.
#include "ModalDriver.h"
#include "PosFixture.h"
#include "TestRegistry.h"

#include "pages/customers/CustomersPage.h"
#include "store/VaultCore.h"
#include "store/customers/Customer.h"
#include "store/documents/FinancialDocument.h"
#include "store/sales/PosCartItem.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Saves the two rates through the loyalty dialog as a user would.
void saveRates(VaultDatabase& store, double spend, double value)
{
    CustomersPage customers(&store, nullptr);
    // Armed before the dialog is opened below, so the handler is there to fill both boxes and
    // click Save. The rates are captured by value, so it does not lean on this function's
    // arguments.
    whenModalShows<QDialog>([=](QDialog* d) {
        d->findChild<QDoubleSpinBox*>("LoyaltySpend")->setValue(spend);
        d->findChild<QDoubleSpinBox*>("LoyaltyValue")->setValue(value);
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
    });
    customers.openLoyaltyRulesDialog();
}

} // namespace

class TstPosLoyaltyRules : public QObject
{
    Q_OBJECT

private slots:
    void rulesReachTheTill_data()
    {
        QTest::addColumn<double>("spend");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("earned");     // on a sale of 500.00
        QTest::addColumn<int>("redeemed");   // of 100 points, on a cart of 150.00
        QTest::addColumn<double>("discount");
        QTest::newRow("defaults as saved") << 100.0 << 1.0 << 5 << 100 << 100.0;
        // The cart caps the redemption: 100 points at 2 each would give 200, but 150 is already
        // covered by 75 points, so 25 stay unused. The sale earns 500 / 50 = 10.
        QTest::newRow("50 a point, worth 2") << 50.0 << 2.0 << 10 << 75 << 150.0;
        // Here the points run out before the cart does: 100 at 0.50 give 50 of the 150, so all 100
        // are used.
        QTest::newRow("250 a point, worth 0.50") << 250.0 << 0.5 << 2 << 100 << 50.0;
    }
    void rulesReachTheTill()
    {
        QFETCH(double, spend);
        QFETCH(double, value);
        PosFixture f;
        QVERIFY(f.open());
        saveRates(f.whole(), spend, value);
        // The rate is kept as text with two decimals, so 50 has to read back as "50.00".
        QCOMPARE(f.store().getSecret("loyalty_spend_per_point"), QString::number(spend, 'f', 2));

        Customer regular;
        regular.id = VaultCore::newUuid();
        regular.tenant_id = PosFixture::kTenant;
        regular.name = "Regular Buyer";
        regular.phone = "0711000222";
        QVERIFY(f.store().upsertCustomer(regular, false));
        // Untaxed, so that five at 100 make exactly the 500.00 the earned column is worked out
        // from.
        const InventoryItem rice = f.item("Rice", 100, [](InventoryItem& i) { i.is_taxable = false; });
        PosCartItem line;
        line.item = rice;
        line.qty = 5;
        FinancialDocument sale;
        sale.tenant_id = PosFixture::kTenant;
        sale.payment_method = "Cash";
        // The sale names its buyer through customer_id in the metadata. The balance is then read
        // back from the store, since the local customer was filled before the sale.
        sale.metadata = QString::fromUtf8(QJsonDocument(QJsonObject{{"customer_id", regular.id}}).toJson(QJsonDocument::Compact));
        QString error;
        QVERIFY2(f.store().completePosSale(sale, {line}, &error), qPrintable(error));
        Customer after;
        QVERIFY(f.store().findCustomerById(PosFixture::kTenant, regular.id, &after));
        QTEST(after.loyalty_points, "earned");

        const InventoryItem cloth = f.item("Kitenge", 150, [](InventoryItem& i) { i.is_taxable = false; });
        PosPage& page = f.page();
        QVERIFY(page.addProductToCart(cloth, nullptr, QString()));
        // The match and its 100 points are set straight on the page, so the redemption does not
        // depend on what the sale above earned.
        f.a().customerMatched() = true;
        f.a().matchedCustomer().loyalty_points = 100;
        f.a().redeemPointsCheck()->setChecked(true);
        int used = 0;
        // The return value is the money taken off; the number of points it costs comes back
        // through the pointer.
        const double discount = page.currentLoyaltyDiscount(&used);
        QTEST(used, "redeemed");
        QTEST(discount, "discount");
    }
};

ZUVENIKA_TEST_MAIN(TstPosLoyaltyRules)
#include "tst_posloyaltyrules.moc"
