#include "FamilyBench.h"
#include "BenchStore.h"

#include "BenchTiming.h"
#include "OperationsBench.h"
#include "VaultDatabaseTestAccess.h"
#include "store/VaultDatabase.h"

#include "store/VaultCore.h"
#include "store/families/counter/PromoVoucherRule.h"
#include "store/frame/FamilyList.h"
#include "store/frame/FamilyRegistry.h"

#include <QElapsedTimer>
#include <QHash>

#include <cstdio>

namespace zuvenika::bench {

namespace {

PromoVoucherRule voucher(int i)
{
    PromoVoucherRule r;
    r.id = VaultCore::newUuid();
    r.tenant_id = QStringLiteral("bench-tenant");
    r.code = QStringLiteral("GIFT-%1").arg(i, 6, 10, QLatin1Char('0'));
    r.title = QStringLiteral("Voucher %1").arg(i, 6, 10, QLatin1Char('0'));
    r.rule_type = QStringLiteral("voucher");
    r.value = 1e9; // never spent out however often a round redeems it
    r.remaining_balance = 1e9;
    r.expires_at = QStringLiteral("2031-12-31");
    r.created_at = QStringLiteral("2026-01-01T08:00:00.000Z");
    return r;
}

int created = 0;

} // namespace

BenchStore FamilyBench::storeWithRules(int n)
{
    auto store = OperationsBench::freshStore(QStringLiteral("family_%1").arg(n));
    if (!store)
        return nullptr;
    const FamilyCodec<PromoVoucherRule> codec{promoVoucherRuleFromJson, promoVoucherRuleToJson, &PromoVoucherRule::id};
    VaultDatabaseTestAccess::writeTransaction(*store, [&] {
        FamilyList<PromoVoucherRule> rules(*store, FamilyRegistry::promoVoucherRules, codec, QString());
        for (int i = 0; i < n; ++i)
            rules.insertFront(voucher(i)); // the first made ends up last: the oldest
        return rules.save(*store);
    });
    store->getPromoVoucherRules(QString()); // a warm cache, as after the first sale of the day
    return store;
}

const char* FamilyBench::oldestCode()
{
    return "GIFT-000000";
}

void FamilyBench::createOnce(VaultDatabase& store)
{
    PromoVoucherRule r = voucher(0);
    r.id.clear();
    r.code = QStringLiteral("NEW-%1").arg(++created);
    store.upsertPromoVoucherRule(QString(), r);
}

void FamilyBench::updateOnce(VaultDatabase& store)
{
    double discount = 0;
    store.redeemPromoOrGiftVoucher(QString(), QString::fromLatin1(oldestCode()), 1.0, &discount, nullptr, true);
}

void FamilyBench::bareSetSecretOnce(VaultDatabase& store)
{
    static QHash<VaultDatabase*, QString> values;
    QString& value = values[&store];
    if (value.isEmpty())
        value = store.getSecret(QStringLiteral("promo_voucher_rules_bench-tenant"));
    store.setSecret(QStringLiteral("bench_copy_of_rules"), value);
}

namespace {

// The medians of op and of the bare write on 100 and on 10,000 rules, all four in turn in every
// round so that each meets the same load of the machine.
struct Medians
{
    double opSmall = 0, opLarge = 0, bareSmall = 0, bareLarge = 0;
};

bool timeInTurn(void (*op)(VaultDatabase&), Medians* out)
{
    auto small = FamilyBench::storeWithRules(100);
    auto large = FamilyBench::storeWithRules(10000);
    if (!small || !large)
        return false;
    const auto ms = [](void (*call)(VaultDatabase&), VaultDatabase& store) {
        QElapsedTimer t;
        t.start();
        call(store);
        return double(t.nsecsElapsed()) / 1e6;
    };
    std::vector<double> opSmall, opLarge, bareSmall, bareLarge;
    for (int round = 0; round < 25; ++round) {
        opSmall.push_back(ms(op, *small));
        opLarge.push_back(ms(op, *large));
        bareSmall.push_back(ms(FamilyBench::bareSetSecretOnce, *small));
        bareLarge.push_back(ms(FamilyBench::bareSetSecretOnce, *large));
    }
    *out = {medianOf(opSmall), medianOf(opLarge), medianOf(bareSmall), medianOf(bareLarge)};
    return true;
}

void printMedians(const char* what, const Medians& m)
{
    std::printf("%s: %.3f ms on 100 rules; %.3f ms on 10,000 rules (10,000 vs 100: %.2f)\n", what, m.opSmall,
                m.opLarge, m.opLarge / m.opSmall);
    std::printf("bare setSecret of the value: %.3f ms for 100 rules; %.3f ms for 10,000 rules (10,000 vs 100: %.2f)\n",
                m.bareSmall, m.bareLarge, m.bareLarge / m.bareSmall);
}

} // namespace

int FamilyBench::compare10000To100(const char* what, const char* ratioName, void (*op)(VaultDatabase&))
{
    Medians m;
    if (!timeInTurn(op, &m))
        return 1;
    printMedians(what, m);
    std::printf("ratio %s = %.2f (target <= 40)\n", ratioName, m.opLarge / m.opSmall);
    return 0;
}

int FamilyBench::compareToBareWrite(const char* what, const char* ratioName, void (*op)(VaultDatabase&))
{
    Medians m;
    if (!timeInTurn(op, &m))
        return 1;
    printMedians(what, m);
    std::printf("one change among 10,000 rules: %.3f ms, the bare write of the value %.3f ms\n", m.opLarge,
                m.bareLarge);
    std::printf("ratio %s = %.2f (target <= 1.5)\n", ratioName, m.opLarge / m.bareLarge);
    return 0;
}

} // namespace zuvenika::bench
