// The stand-ins of the business-operations families: a tenant without layaway plans, job cards,
// deliveries, containers, bookings, promotions, vouchers, wallets or passes, and the hooks through
// which a test makes one accept or refuse.
#include "StoreFixture.h"
#include "TestRegistry.h"
#include "VaultDatabaseTestAccess.h"

#include "store/sales/PosCartItem.h"

#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

class TstOperationsPlaceholders : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void answerAsATenantWithoutRecords()
    {
        VaultDatabase& db = t->store();
        QVERIFY(db.getLayawayRecords("").empty());
        QVERIFY(db.getServiceJobCards("t1").empty());
        QVERIFY(db.getDeliveryDispatches("").empty());
        QVERIFY(db.getReturnableContainers("").empty());
        QVERIFY(db.getServiceAppointments("").empty());

        PosCartItem line;
        line.item.unit_price = 100;
        QString label = "stale";
        QCOMPARE(db.computeAutoCartPromotions("", {line}, &label), 0.0);
        QVERIFY(label.isEmpty());

        double discount = 12;
        PromoVoucherRule rule;
        rule.code = "KEEP";
        QVERIFY(!db.redeemPromoOrGiftVoucher("", "GIFT100", 500, &discount, &rule, false));
        QCOMPARE(discount, 0.0);
        QVERIFY(!db.redeemPromoOrGiftVoucher("", "GIFT100", 500, nullptr, nullptr, true));

        QCOMPARE(db.getCustomerWalletBalance("", "c1"), 0.0);
        QString error;
        QVERIFY(!db.deductCustomerWalletForSale("", "c1", 50, "RCP-0001", &error));
        QVERIFY(error.contains("wallet"));
        QVERIFY(!db.deductCustomerWalletForSale("", "c1", 50, "RCP-0001", nullptr));

        CustomerMembershipPass pass;
        pass.plan_name = "untouched";
        QVERIFY(!db.findActiveCustomerMembership("", "c1", &pass));
        QCOMPARE(pass.plan_name, QStringLiteral("untouched"));
    }

    // A test can give a family records, have a voucher or wallet accept, and then make the
    // committing redemption or the drawdown refuse; every hook gets the current tenant for an
    // empty one.
    void hooksAcceptAndRefuse()
    {
        VaultDatabase& db = t->store();
        OperationsPlaceholderHooks& hooks = VaultDatabaseTestAccess::placeholderHooks(db);
        QStringList tenants;
        hooks.layawayRecords = [&](const QString& tenant) {
            tenants << tenant;
            LayawayRecord open, done;
            done.status = "completed";
            return std::vector<LayawayRecord>{open, done};
        };
        hooks.autoCartPromotions = [&](const QString& tenant, const std::vector<PosCartItem>& cart, QString* label) {
            tenants << tenant;
            if (label)
                *label = "BOGO (1 free)";
            return 10.0 * double(cart.size());
        };
        bool refuseCommit = false;
        hooks.redeemVoucher = [&](const QString& tenant, const QString& code, double amount, double* discount,
                                  PromoVoucherRule* rule, bool commit) {
            tenants << tenant;
            if (code != "GIFT100" || (commit && refuseCommit))
                return false;
            if (discount)
                *discount = std::min(amount, 100.0);
            if (rule)
                rule->code = code;
            return true;
        };
        hooks.walletBalance = [&](const QString& tenant, const QString& customerId) {
            tenants << tenant;
            return customerId == "c1" ? 250.0 : 0.0;
        };
        hooks.walletDrawdown = [&](const QString& tenant, const QString&, double, const QString&, QString* error) {
            tenants << tenant;
            if (error)
                *error = "Drawdown refused for the test.";
            return false;
        };
        hooks.activeMembership = [&](const QString& tenant, const QString&, CustomerMembershipPass* out) {
            tenants << tenant;
            if (out)
                out->plan_name = "Gold Monthly Membership Pass";
            return true;
        };

        QCOMPARE(db.getLayawayRecords("").size(), size_t(2));
        QString label;
        QCOMPARE(db.computeAutoCartPromotions("", {PosCartItem(), PosCartItem()}, &label), 20.0);
        QCOMPARE(label, QStringLiteral("BOGO (1 free)"));
        double discount = 0;
        PromoVoucherRule rule;
        QVERIFY(db.redeemPromoOrGiftVoucher("", "GIFT100", 80, &discount, &rule, false));
        QCOMPARE(discount, 80.0);
        QCOMPARE(rule.code, QStringLiteral("GIFT100"));
        refuseCommit = true;
        QVERIFY(!db.redeemPromoOrGiftVoucher("", "GIFT100", 80, &discount, &rule, true));
        QCOMPARE(discount, 0.0);
        QCOMPARE(db.getCustomerWalletBalance("", "c1"), 250.0);
        QString error;
        QVERIFY(!db.deductCustomerWalletForSale("", "c1", 50, "RCP-0001", &error));
        QCOMPARE(error, QStringLiteral("Drawdown refused for the test."));
        CustomerMembershipPass pass;
        QVERIFY(db.findActiveCustomerMembership("", "c1", &pass));
        QCOMPARE(pass.plan_name, QStringLiteral("Gold Monthly Membership Pass"));

        QCOMPARE(tenants.size(), 7);
        QCOMPARE(tenants.removeAll("t1"), 7);
        // Families without a hook keep their empty answer.
        QVERIFY(db.getServiceJobCards("").empty());
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstOperationsPlaceholders)
#include "tst_operationsplaceholders.moc"
