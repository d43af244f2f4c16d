// Promotion and voucher rules: saving, codes, gift vouchers spent down, expiry, and the automatic
// promotions of the checkout at a fixed time of day.
#include "RecordBuilders.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "core/Clock.h"
#include "store/families/counter/PromoVoucherRule.h"
#include "store/outbox/SecurityAuditEvent.h"
#include "store/sales/PosCartItem.h"

#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// What is not set here keeps the defaults checked in defaultsAndSaving(): active, buy 2 get 1, and
// 16 to 19 o'clock. Tests therefore change just the fields they are about.
PromoVoucherRule rule(const QString& type, const QString& code, double value)
{
    PromoVoucherRule r;
    r.rule_type = type;
    r.code = code;
    r.value = value;
    return r;
}

// A plain line without variant or discount; the id doubles as the item's name. Tests add a variant
// or a line discount where it matters.
PosCartItem line(const QString& itemId, double qty, double price)
{
    PosCartItem l;
    l.item = makeItem("t1", itemId, itemId, 100, price);
    l.qty = qty;
    return l;
}

// Local time of the shop (the tests run in Africa/Nairobi).
QDateTime localAt(const QDate& day, const QTime& time)
{
    // The date and time are read as local and then converted for the clock: 17:30 in Nairobi is
    // 14:30 UTC. Fixing the clock at 17:30 UTC would mean 20:30 in the shop, outside the default
    // happy hour.
    return QDateTime(day, time).toUTC();
}

} // namespace

// Rules are saved through upsertPromoVoucherRule() and then used in two ways:
// redeemPromoOrGiftVoucher() answers a typed code, and computeAutoCartPromotions() applies those
// that need no code to a cart. Each test or data row has its own store, so the rules of one do not
// affect another.
class TstPromotions : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

    double redeem(const QString& code, double amount, bool commit, bool* ok = nullptr)
    {
        // Starts at -1, which no result should be. A refusal is expected to give 0, so the store
        // must write the discount even when it returns false.
        double discount = -1;
        const bool r = db().redeemPromoOrGiftVoucher("", code, amount, &discount, nullptr, commit);
        if (ok)
            *ok = r;
        return discount;
    }

private slots:
    void init()
    {
        // 17:30 local time lies within the default hours of 16 to 19, so a happy hour applies
        // unless a test moves the clock.
        t = std::make_unique<StoreFixture>(localAt(QDate(2026, 3, 15), QTime(17, 30)));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void defaultsAndSaving()
    {
        const PromoVoucherRule fresh;
        QCOMPARE(fresh.rule_type, QStringLiteral("percent_code"));
        QCOMPARE(fresh.buy_qty, 2);
        QCOMPARE(fresh.free_qty, 1);
        QCOMPARE(fresh.start_hour, 16);
        QCOMPARE(fresh.end_hour, 19);
        QVERIFY(fresh.is_active);

        // A rule that is redeemed by code could not be reached without one, so a code of blanks is
        // refused, and the stored value checked next shows that nothing was written.
        PromoVoucherRule blank = rule("percent_code", "   ", 10);
        QVERIFY(!db().upsertPromoVoucherRule("", blank));
        QVERIFY(db().getSecret("promo_voucher_rules_t1").isEmpty());

        PromoVoucherRule gift = rule("voucher", " gift5k ", 5000);
        QVERIFY(db().upsertPromoVoucherRule("", gift));
        // The code is trimmed and put in upper case when saved, and the caller's object shows the
        // result.
        QCOMPARE(gift.code, QStringLiteral("GIFT5K"));
        QCOMPARE(gift.remaining_balance, 5000.0); // a new gift voucher starts full
        QCOMPARE(gift.tenant_id, QStringLiteral("t1"));
        QVERIFY(!gift.id.isEmpty());
        QCOMPARE(gift.created_at, Clock::nowIsoUtc());

        // The same code replaces the stored rule and takes its id.
        PromoVoucherRule again = rule("fixed_code", "Gift5k", 300);
        QVERIFY(db().upsertPromoVoucherRule("", again));
        QCOMPARE(again.id, gift.id);
        QCOMPARE(db().getPromoVoucherRules("").size(), std::size_t(1));
        QCOMPARE(db().getPromoVoucherRules("").front().rule_type, QStringLiteral("fixed_code"));

        // Automatic rules need no code; each save with an empty code adds one.
        for (int i = 0; i < 2; ++i) {
            // Two automatic rules without a code are not taken for the same rule, so the list
            // grows from 1 to 3.
            PromoVoucherRule bogo = rule("bogo", "", 0);
            QVERIFY(db().upsertPromoVoucherRule("", bogo));
        }
        QCOMPARE(db().getPromoVoucherRules("").size(), std::size_t(3));
        QVERIFY(!db().deletePromoVoucherRule("", "no-such-rule"));
        QVERIFY(db().deletePromoVoucherRule("", gift.id));
        QCOMPARE(db().getPromoVoucherRules("").size(), std::size_t(2));
    }

    // The rule is saved as "save10" in each row; what varies is its type, its value, the code
    // typed and the amount. The discount never exceeds the amount, and a discount of 0 goes with a
    // refusal.
    void codes_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("amount");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("discount");
        QTest::newRow("percent, typed in lower case with a blank") << "percent_code" << 10.0 << "save10 " << 400.0
                                                                  << true << 40.0;
        // 150% of 400 would be 600; it is limited to the 400 there is to pay.
        QTest::newRow("percent 150 takes it all") << "percent_code" << 150.0 << "SAVE10" << 400.0 << true << 400.0;
        // A negative percentage must not turn into a surcharge: it gives 0, and the code is
        // refused.
        QTest::newRow("percent -5 takes nothing") << "percent_code" << -5.0 << "SAVE10" << 400.0 << false << 0.0;
        QTest::newRow("fixed 500 on 300") << "fixed_code" << 500.0 << "SAVE10" << 300.0 << true << 300.0;
        QTest::newRow("fixed below zero") << "fixed_code" << -20.0 << "SAVE10" << 300.0 << false << 0.0;
        QTest::newRow("unknown code") << "fixed_code" << 50.0 << "SAVE11" << 300.0 << false << 0.0;
        // Half a cent is too little to discount, although the code itself exists.
        QTest::newRow("nothing to discount") << "fixed_code" << 50.0 << "SAVE10" << 0.005 << false << 0.0;
        // The rule does have this code, but a bogo rule is applied by the cart and cannot be
        // redeemed by typing it.
        QTest::newRow("automatic rules answer no code") << "bogo" << 50.0 << "SAVE10" << 300.0 << false << 0.0;
        QTest::newRow("unlisted type") << "loyalty_gift" << 50.0 << "SAVE10" << 300.0 << false << 0.0;
    }
    void codes()
    {
        QFETCH(QString, type);
        QFETCH(double, value);
        QFETCH(QString, typed);
        QFETCH(double, amount);
        PromoVoucherRule r = rule(type, "save10", value);
        QVERIFY(db().upsertPromoVoucherRule("", r));
        bool ok = false;
        // Redeemed with commit, so the check below that the rule is still active covers a real use
        // and not a preview.
        const double discount = redeem(typed, amount, true, &ok);
        QTEST(ok, "ok");
        QTEST(discount, "discount");
        QCOMPARE(db().getPromoVoucherRules("").front().is_active, true); // codes are never used up
    }

    // A gift voucher is spent down by what it gives, then stops; without commit nothing moves.
    void giftVoucher()
    {
        PromoVoucherRule gift = rule("gift_voucher", "GIFT-1000", 1000);
        QVERIFY(db().upsertPromoVoucherRule("", gift));
        // Three previews of 400 come to 1,200, more than the voucher holds. Each can give the full
        // 400 just because none of them is deducted.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(redeem("gift-1000", 400, false), 400.0);
        QCOMPARE(db().getPromoVoucherRules("").front().remaining_balance, 1000.0);
        PromoVoucherRule matched;
        double discount = 0;
        QVERIFY(db().redeemPromoOrGiftVoucher("", "GIFT-1000", 400, &discount, &matched, true));
        QCOMPARE(discount, 400.0);
        // The matched rule is returned as it stands after the deduction, 1,000 - 400 = 600, so a
        // caller can show the new balance without reading the rules again.
        QCOMPARE(matched.remaining_balance, 600.0);
        QVERIFY(matched.is_active);
        // 700 is asked for but 600 is left: the voucher gives what it has, and the rest stays to
        // be paid.
        QCOMPARE(redeem("GIFT-1000", 700, true), 600.0);
        const PromoVoucherRule spent = db().getPromoVoucherRules("").front();
        QCOMPARE(spent.remaining_balance, 0.0);
        // At a balance of 0 the voucher is switched off but remains in the list.
        QVERIFY(!spent.is_active);
        // Starts as true so that the false checked below must come from the call.
        bool ok = true;
        QCOMPARE(redeem("GIFT-1000", 100, true, &ok), 0.0);
        QVERIFY(!ok);
    }

    // Each row is tried on a code rule and on an automatic one, since both must treat the date
    // alike.
    void expiry_data()
    {
        QTest::addColumn<QString>("expires");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<bool>("applies");
        QTest::newRow("on its last day") << "2025-03-31T18:00:00Z" << QDate(2025, 3, 31) << true;
        QTest::newRow("the day after") << "2025-03-31T18:00:00Z" << QDate(2025, 4, 1) << false;
        // Text that holds no date is read as no expiry, so the rule still applies years later.
        QTest::newRow("no date never expires") << "end of March" << QDate(2030, 1, 1) << true;
        QTest::newRow("empty never expires") << "" << QDate(2030, 1, 1) << true;
    }
    void expiry()
    {
        QFETCH(QString, expires);
        QFETCH(QDate, day);
        // Expiry is judged by the clock, so the day is set before the rules are used.
        Clock::setFixedNow(localAt(day, QTime(12, 0)));
        PromoVoucherRule r = rule("fixed_code", "MARCH", 50);
        r.expires_at = expires;
        QVERIFY(db().upsertPromoVoucherRule("", r));
        bool ok = false;
        redeem("MARCH", 100, false, &ok);
        QTEST(ok, "applies");
        // Three units at 100 make one group of buy 2 get 1, so the discount is 100 when the rule
        // applies. The fixed_code rule of 50 is stored as well and must not add to it.
        PosCartItem l = line("i", 3, 100);
        PromoVoucherRule bogo = rule("bogo", "", 0);
        bogo.expires_at = expires;
        QVERIFY(db().upsertPromoVoucherRule("", bogo));
        QFETCH(bool, applies);
        QCOMPARE(db().computeAutoCartPromotions("", {l}, nullptr), applies ? 100.0 : 0.0);
    }

    // 7 units at 100.00 with buy 2 get 1 and a 10 % happy hour at 17:30.
    void workedExample()
    {
        // Seven units hold two full groups of three, so 2 are free: 200. The happy hour takes 10%
        // of the full 700, not of the 500 left after the free units, so it adds 70 and the total
        // is 270.
        PromoVoucherRule bogo = rule("bogo", "", 0);
        PromoVoucherRule happy = rule("happy_hour", "", 10);
        QVERIFY(db().upsertPromoVoucherRule("", happy));
        QVERIFY(db().upsertPromoVoucherRule("", bogo)); // newest first: the BOGO is walked first
        // The label is filled with old text first to show that it is replaced; below, an empty
        // cart must clear it too.
        QString label = "stale";
        QCOMPARE(db().computeAutoCartPromotions("", {line("i", 7, 100)}, &label), 270.0);
        QCOMPARE(label, QStringLiteral("BOGO (2 free) + Happy Hour -10%"));
        label = "stale";
        QCOMPARE(db().computeAutoCartPromotions("", {}, &label), 0.0);
        QVERIFY(label.isEmpty());
    }

    // The free units are the whole groups of buy + free in the quantity, times free; what is left
    // over earns nothing.
    void buyGetFree_data()
    {
        QTest::addColumn<int>("buy");
        QTest::addColumn<int>("free");
        QTest::addColumn<double>("qty");
        QTest::addColumn<QString>("target");
        QTest::addColumn<double>("discount");
        QTest::addColumn<QString>("label");
        // Five units hold two groups of 2, so 2 are free and the fifth is paid.
        QTest::newRow("buy 1 get 1 on 5") << 1 << 1 << 5.0 << "" << 200.0 << "Deal (2 free)";
        QTest::newRow("buy 1 get 1 on 1") << 1 << 1 << 1.0 << "" << 0.0 << "";
        // A quantity a rounding error below a whole number counts as that number, while the 2.99
        // of the next row is a real part unit and is rounded down to 2, one short of a group.
        QTest::newRow("2.9999995 units are 3") << 2 << 1 << 2.9999995 << "" << 100.0 << "Deal (1 free)";
        QTest::newRow("2.99 units are 2") << 2 << 1 << 2.99 << "" << 0.0 << "";
        QTest::newRow("its own item only") << 2 << 1 << 3.0 << "sugar" << 100.0 << "Deal (1 free)";
        QTest::newRow("another item") << 2 << 1 << 3.0 << "salt" << 0.0 << "";
        // With 0 and 0 taken as they are, the group size would be 0 and could not be divided by.
        // As 1 and 1, two units make one group.
        QTest::newRow("a group is at least 2") << 0 << 0 << 2.0 << "" << 100.0 << "Deal (1 free)";
    }
    void buyGetFree()
    {
        QFETCH(int, buy);
        QFETCH(int, free);
        QFETCH(double, qty);
        QFETCH(QString, target);
        PromoVoucherRule bogo = rule("bogo", "", 0);
        // A title takes the place of "BOGO" in the label; the count of free units is still added.
        bogo.title = "Deal";
        bogo.buy_qty = buy;
        bogo.free_qty = free;
        bogo.target_item_id = target;
        QVERIFY(db().upsertPromoVoucherRule("", bogo));
        // Counts below 1 read as 1 (a stored 0 and 0: buy 1, get 1).
        PosCartItem variantLine = line("sugar", qty, 100);
        // The target names the item, so a line for one of its variants must still match.
        variantLine.variant_id = "v1"; // whatever the variant
        QString label;
        QTEST(db().computeAutoCartPromotions("", {variantLine}, &label), "discount");
        QTEST(label, "label");
    }

    // A window whose start is later than its end runs over midnight: 22 to 2 takes the hours from
    // 22 on and those up to 2.
    void happyHour_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QTime>("at");
        QTest::addColumn<bool>("applies");
        QTest::newRow("22 to 2 at 23:10") << 22 << 2 << QTime(23, 10) << true;
        QTest::newRow("22 to 2 at 01:45") << 22 << 2 << QTime(1, 45) << true;
        QTest::newRow("22 to 2 at 03:00") << 22 << 2 << QTime(3, 0) << false;
        // The end hour counts in full, so 19 means up to 19:59 and the window closes at 20:00.
        QTest::newRow("16 to 19 at 19:59") << 16 << 19 << QTime(19, 59) << true;
        QTest::newRow("16 to 19 at 20:00") << 16 << 19 << QTime(20, 0) << false;
        QTest::newRow("16 to 19 at 15:59") << 16 << 19 << QTime(15, 59) << false;
    }
    void happyHour()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QTime, at);
        QFETCH(bool, applies);
        PromoVoucherRule happy = rule("happy_hour", "", 20);
        happy.title = "Night Owl";
        happy.start_hour = start;
        happy.end_hour = end;
        QVERIFY(db().upsertPromoVoucherRule("", happy));
        // The clock is moved after the rule is saved: the hour is judged when the cart is
        // computed.
        Clock::setFixedNow(localAt(QDate(2026, 3, 16), at));
        PosCartItem l = line("i", 2, 100);
        // Two units at 100 less 50% leave 100, and 20% of that is 20. Taken before the line
        // discount, it would be 40.
        l.discount_percent = 50; // the base is after the line discount, before tax
        QString label;
        QCOMPARE(db().computeAutoCartPromotions("", {l}, &label), applies ? 20.0 : 0.0);
        // With a title set, the label is that title alone, without the percentage seen in
        // workedExample(). Outside the hours it is empty.
        QCOMPARE(label, applies ? QStringLiteral("Night Owl") : QString());
    }

    // Gift vouchers are stored money: new ones, changed balances and deletions are audited.
    void voucherAuditEvents()
    {
        PromoVoucherRule gift = rule("voucher", "GIFT-2500", 2500);
        QVERIFY(db().upsertPromoVoucherRule("", gift));
        // The first save filled in the id and the balance of 2,500 on this object, so saving it
        // again changes nothing and must not add to the log.
        QVERIFY(db().upsertPromoVoucherRule("", gift)); // unchanged balance: no event
        gift.remaining_balance = 1200.5;
        QVERIFY(db().upsertPromoVoucherRule("", gift));
        PromoVoucherRule code = rule("percent_code", "TEN", 10);
        QVERIFY(db().upsertPromoVoucherRule("", code)); // not stored money
        // The event for a deletion records the balance that was lost with the voucher, 1,200.50
        // here.
        QVERIFY(db().deletePromoVoucherRule("", gift.id));
        QStringList seen;
        // The log comes newest first, so prepend() puts the events back in the order in which they
        // happened. Other event types are left out, as the log holds more than these.
        for (const SecurityAuditEvent& e : db().getSecurityAuditLog("t1", 50))
            if (e.event_type == QLatin1String("gift_voucher_saved") || e.event_type == QLatin1String("promo_rule_deleted"))
                seen.prepend(e.event_type + ':' + e.severity + ':' + e.summary);
        // The extra parentheses around the list are needed: the macro would otherwise take the
        // commas between the braces as separators of its own arguments.
        QCOMPARE(seen, (QStringList{"gift_voucher_saved:warning:GIFT-2500 (voucher): balance 0.00 -> 2500.00",
                                    "gift_voucher_saved:warning:GIFT-2500 (voucher): balance 2500.00 -> 1200.50",
                                    "promo_rule_deleted:warning:GIFT-2500 (voucher), balance 1200.50"}));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstPromotions)
#include "tst_promotions.moc"
