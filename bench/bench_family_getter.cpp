// The promotion rules getter on 10,000 rules with a warm cache, against decrypting the same value
// and parsing it with the family's reader; with a bare setSecret of that value for scale.
#include "BenchTiming.h"
#include "FamilyBench.h"

#include "store/families/counter/PromoVoucherRule.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>

// The getter is timed first, then a full decrypt and parse of the same stored list, then a bare
// write of its text. Only the first two enter the ratio; the write is printed for scale.
int zuvenika_bench_family_getter_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    using namespace zuvenika;
    auto store = bench::FamilyBench::storeWithRules(10000);
    if (!store)
        return 1;
    const QString key = QStringLiteral("promo_voucher_rules_bench-tenant");
    std::size_t seen = 0;
    // The helper returns microseconds, so 2,500 becomes 2.5 ms. A single slow first call among the
    // 31 does not move the median.
    const double cachedMs = bench::medianUsPerCall(31, 1, [&] { seen += store->getPromoVoucherRules(QString()).size(); })
        / 1000.0;
    const double parseMs = bench::medianUsPerCall(11, 1, [&] {
                               const QString text = store->getSecret(key);
                               const QJsonArray arr = QJsonDocument::fromJson(text.toUtf8()).array();
                               std::vector<PromoVoucherRule> rules;
                               // Reserving up front keeps regrowth of the vector out of the parse
                               // time.
                               rules.reserve(std::size_t(arr.size()));
                               for (const QJsonValue& v : arr)
                                   rules.push_back(promoVoucherRuleFromJson(v.toObject()));
                               // Adding the size to a total that is printed later keeps the parsed
                               // rules in use.
                               seen += rules.size();
                           })
        / 1000.0;
    const QString value = store->getSecret(key);
    // The text was read beforehand and goes under another key, so only the write is timed and the
    // rules stay unchanged.
    const double setMs
        = bench::medianUsPerCall(11, 1, [&] { store->setSecret(QStringLiteral("bench_copy_of_rules"), value); }) / 1000.0;
    std::printf("getPromoVoucherRules (warm cache, %zu reads): %.3f ms; decrypt and parse: %.3f ms; bare setSecret of "
                "the %.1f MB value: %.3f ms\n",
                seen, cachedMs, parseMs, value.toUtf8().size() / 1e6, setMs);
    std::printf("ratio family_getter_cached_vs_parse = %.4f (target <= 0.05)\n", cachedMs / parseMs);
    return 0;
}
