// Reading 10,000 weld test orders right after the cache was dropped against reading 100: decrypting
// and parsing the value grows with it, and the reader must add nothing per record beyond that (a
// key looked up by a walk of the field table, a step quadratic in the list).
#include "WeldOrderBench.h"

#include <QCoreApplication>

#include <vector>

int zuvenika_bench_shared_bill_getter_cold_main(int argc, char** argv)
{
    using namespace zuvenika::bench;
    QCoreApplication app(argc, argv);
    auto [small, large] = weldbench::storesOf100And10000();
    if (!small)
        return 1;
    const QString key = QStringLiteral("industrial_welding_ndt_orders_");
    const QString smallValue = small->getSecret(key + small->currentTenantId());
    const QString largeValue = large->getSecret(key + large->currentTenantId());
    std::vector<double> onSmall, onLarge;
    for (int round = 0; round < 25; ++round) {
        onSmall.push_back(weldbench::coldGetterOnce(*small, smallValue));
        onLarge.push_back(weldbench::coldGetterOnce(*large, largeValue));
    }
    const double smallMs = medianOf(onSmall), largeMs = medianOf(onLarge);
    std::printf("getIndustrialWeldingNdtOrders (cache dropped): %.3f ms for 100 orders; %.3f ms for 10,000\n",
                smallMs, largeMs);
    std::printf("ratio shared_bill_getter_cold_10000_vs_100 = %.2f (target <= 150)\n", largeMs / smallMs);
    return 0;
}
