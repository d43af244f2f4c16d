#include "FamilyBench.h"

#include "BenchData.h"
#include "BenchTiming.h"
#include "VaultDatabaseTestAccess.h"

#include "store/VaultDatabase.h"
#include "store/families/FamilyList.h"
#include "store/families/FamilyRegistry.h"
#include "store/families/PromoVoucherRule.h"

#include <QDir>

#include <cstdio>

namespace zuvenika::bench {

namespace {

PromoVoucherRule voucher(int i)
{
    PromoVoucherRule r;
    r.id = VaultDatabase::newUuid();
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

std::unique_ptr<VaultDatabase> FamilyBench::storeWithRules(int n)
{
    const QString dir = BenchData::workDir(QStringLiteral("family_%1").arg(n));
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    auto store = std::make_unique<VaultDatabase>();
    if (!store->open(dir, nullptr))
        return nullptr;
    TenantConfig config;
    config.id = QStringLiteral("bench-tenant");
    store->saveTenantConfig(config);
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

double FamilyBench::createMs(VaultDatabase& store, int rounds)
{
    return medianUsPerCall(rounds, 1, [&] {
               PromoVoucherRule r = voucher(0);
               r.id.clear();
               r.code = QStringLiteral("NEW-%1").arg(++created);
               store.upsertPromoVoucherRule(QString(), r);
           })
        / 1000.0;
}

double FamilyBench::updateMs(VaultDatabase& store, int rounds)
{
    return medianUsPerCall(rounds, 1, [&] {
               double discount = 0;
               store.redeemPromoOrGiftVoucher(QString(), QString::fromLatin1(oldestCode()), 1.0, &discount, nullptr,
                                              true);
           })
        / 1000.0;
}

double FamilyBench::bareSetSecretMs(VaultDatabase& store, int rounds)
{
    const QString value = store.getSecret(QStringLiteral("promo_voucher_rules_bench-tenant"));
    return medianUsPerCall(rounds, 1, [&] { store.setSecret(QStringLiteral("bench_copy_of_rules"), value); }) / 1000.0;
}

int FamilyBench::compare10000To100(const char* what, const char* ratioName, double (*op)(VaultDatabase&, int))
{
    auto small = storeWithRules(100);
    auto large = storeWithRules(10000);
    if (!small || !large)
        return 1;
    const double smallMs = op(*small, 41);
    const double largeMs = op(*large, 21);
    const double bareSmall = bareSetSecretMs(*small, 21);
    const double bareLarge = bareSetSecretMs(*large, 11);
    std::printf("%s: %.3f ms on 100 rules; %.3f ms on 10,000 rules\n", what, smallMs, largeMs);
    std::printf("bare setSecret of the value: %.3f ms for 100 rules; %.3f ms for 10,000 rules (%.2f)\n", bareSmall,
                bareLarge, bareLarge / bareSmall);
    std::printf("ratio %s = %.2f (target <= 40)\n", ratioName, largeMs / smallMs);
    return 0;
}

} // namespace zuvenika::bench
