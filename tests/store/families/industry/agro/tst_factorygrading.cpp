// Factory produce grading: the advance paid and the graded produce taken in at delivery, the
// season's bonus paid once.
#include "../IntakeChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/FactoryProduceGradingTicket.h"

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Weight, advance rate and bonus rate stay at their defaults of 200 kg, 24 and 18; the worked
// figures below rest on them and on the 8 % used when no moisture is given.
FactoryProduceGradingTicket gradingDeliveryOf(double moisture = 8)
{
    FactoryProduceGradingTicket g;
    g.grower_name = QStringLiteral("Wanjiru Grower");
    g.moisture_tare_pct = moisture;
    return g;
}

} // namespace

// Grading comes first and settling second: grading fills in the ticket's id, and settling finds
// the stored ticket by that id.
class TstFactoryGrading : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    // Usable only while a fixture is held, from init to cleanup.
    VaultCore& db() { return t->store(); }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void moistureTare_data()
    {
        // The accepted range runs from 0 up to but not including 80, so 79.9 is graded while 80
        // and -0.1 are refused.
        QTest::addColumn<double>("moisture");
        QTest::addColumn<bool>("graded");
        QTest::newRow("79.9") << 79.9 << true;
        QTest::newRow("80") << 80.0 << false;
        QTest::newRow("-0.1") << -0.1 << false;
    }
    void moistureTare()
    {
        QFETCH(double, moisture);
        QFETCH(bool, graded);
        FactoryProduceGradingTicket g = gradingDeliveryOf(moisture);
        QString error;
        QCOMPARE(faceOf<AgroVault>(t->whole()).gradeProducePayAdvanceAndAccrueBonus("", g, "M-Pesa", nullptr, &error),
                 graded);
        // A refused delivery must not leave an advance behind.
        QCOMPARE(billsOf(db()).size(), graded ? 1 : 0);
        if (!graded)
            QCOMPARE(error, QStringLiteral("Enter grower name, delivered weight (kg), valid moisture tare %, and "
                                           "advance rate/kg."));
    }

    // 200 kg at 8 %: 184 kg net, an advance of 4,416 at 24, a bonus of 3,312 at 18 paid once.
    void gradingAndSettling()
    {
        FactoryProduceGradingTicket g = gradingDeliveryOf();
        // Below the lowest selling price of 1, so the item is expected at 1 and not at 0.5.
        g.sorted_sell_price_per_kg = 0.5;
        ExpenseBill advance;
        QVERIFY(faceOf<AgroVault>(t->whole()).gradeProducePayAdvanceAndAccrueBonus("", g, "", &advance, nullptr));
        QCOMPARE(g.status, QStringLiteral("advance_paid_bonus_accrued"));
        // 200 x 0.92 = 184 kg net, and 184 x 24 = 4,416. The moisture is taken off before the rate
        // is applied.
        QCOMPARE(advance.total_amount, 4416.0);
        QCOMPARE(advance.payment_method, QStringLiteral("M-Pesa"));
        QCOMPARE(advance.paid_from_account_code, QStringLiteral("1020"));
        QCOMPARE(advance.notes,
                 QStringLiteral("Factory Grading Initial Advance FAC-GRD-0001 — Grade A Green Leaf (184.0 kg net after 8.0% moisture)"));
        QCOMPARE(g.advance_voucher_ref, advance.ref_number);
        // The bonus is only noted at this point, 184 x 18 = 3,312; no bill for it exists until it
        // is settled.
        QCOMPARE(summariesOf(db(), "factory_produce_graded"),
                 QStringList{"Graded FAC-GRD-0001 (Wanjiru Grower · 184.0 kg net · Bonus Pool KES 3312.00)"});
        // The unit cost is the advance rate alone, 4,416 / 184 = 24, without the 18 a kilo of
        // bonus. The SKU puts FAC- before a number that already starts with it.
        QCOMPARE(itemDiffers(db(), g.stock_item_id,
                             {"FAC-FAC-GRD-0001", "Factory Graded Grade A Green Leaf (FAC-GRD-0001)", "kg", 184, 1, 24}),
                 QString());

        ExpenseBill bonus;
        QVERIFY(faceOf<AgroVault>(t->whole()).settleFactoryGrowerBonus("", g.id, "Cash", &bonus, nullptr));
        QCOMPARE(bonus.total_amount, 3312.0);
        // The account follows the method: Cash is paid from 1000, M-Pesa from 1020.
        QCOMPARE(bonus.paid_from_account_code, QStringLiteral("1000"));
        QCOMPARE(bonus.notes, QStringLiteral("Factory End-of-Season Grower Bonus FAC-GRD-0001 (184.0 kg net)"));
        // Settling is given only the id, so g still holds the ticket as graded and the new state
        // has to be read back from the store.
        const FactoryProduceGradingTicket settled = faceOf<AgroVault>(t->whole()).getFactoryProduceGradingTickets("").front();
        QCOMPARE(settled.status, QStringLiteral("bonus_settled"));
        QCOMPARE(settled.bonus_voucher_ref, bonus.ref_number);
        QCOMPARE(summariesOf(db(), "factory_bonus_settled"), QStringList{"Settled seasonal bonus KES 3312.00 on FAC-GRD-0001"});

        QString error;
        ExpenseBill again;
        QVERIFY(!faceOf<AgroVault>(t->whole()).settleFactoryGrowerBonus("", g.id, "Cash", &again, &error));
        QCOMPARE(error, QStringLiteral("End-of-season bonus for FAC-GRD-0001 has already been settled."));
        // The refused call must leave the caller's bill untouched.
        QVERIFY(again.id.isEmpty());
        // One advance and one bonus; the second attempt to settle added nothing.
        QCOMPARE(billsOf(db()).size(), 2);
    }

    void settlementsRefused_data()
    {
        QTest::addColumn<double>("bonusRate");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("refusal");
        // The id column is padding put on both sides of the real id. It is empty here, so the
        // ticket is found and the refusal comes from a bonus of 184 x 0 = 0.
        QTest::newRow("bonus rate 0") << 0.0 << "" << "No accrued bonus remaining on this ticket.";
        // Ids are matched exactly: spaces around a valid one are not trimmed away, so no ticket is
        // found.
        QTest::newRow("an id with spaces") << 18.0 << " " << "Factory grading ticket not found.";
    }
    void settlementsRefused()
    {
        QFETCH(double, bonusRate);
        QFETCH(QString, id);
        QFETCH(QString, refusal);
        FactoryProduceGradingTicket g = gradingDeliveryOf();
        g.accrued_bonus_pool_per_net_kg = bonusRate;
        // The grading has to succeed, or the refusal below would say nothing about settling.
        QVERIFY(faceOf<AgroVault>(t->whole()).gradeProducePayAdvanceAndAccrueBonus("", g, "M-Pesa", nullptr, nullptr));
        // Kept as the raw stored text, so that any rewrite of the ticket list by a refused
        // settlement shows up, whichever field it touches.
        const QString before = db().getSecret("factory_produce_grading_tickets_t1");
        QString error;
        QVERIFY(!faceOf<AgroVault>(t->whole()).settleFactoryGrowerBonus("", id + g.id + id, "M-Pesa", nullptr, &error));
        QCOMPARE(error, refusal);
        QCOMPARE(db().getSecret("factory_produce_grading_tickets_t1"), before);
        // The one bill is the advance from grading.
        QCOMPARE(billsOf(db()).size(), 1);
    }

    void aFailedItemChangesNothing()
    {
        FactoryProduceGradingTicket g = gradingDeliveryOf();
        // The key names the stored ticket list for t1, and the lambda returns the grading's own
        // result to the helper.
        itemFailureChangesNothing(db(), t->dbPath(), "factory_produce_grading_tickets_t1", [&](QString* error) {
            return faceOf<AgroVault>(t->whole()).gradeProducePayAdvanceAndAccrueBonus("", g, "M-Pesa", nullptr, error);
        });
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstFactoryGrading)
#include "tst_factorygrading.moc"
