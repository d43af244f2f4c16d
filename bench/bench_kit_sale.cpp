// A kit sale with 10,000 stored kits against the same sale with 100: the kit comes from the cache,
// its items are found by id and the kit list is not rewritten, so the sale must not grow with the
// number of kits. The oldest kit is sold (the last a lookup reaches); the two stores take turns in
// every round so both meet the same load of the machine.
#include "BenchTiming.h"
#include "OperationsBench.h"

#include "store/VaultDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <vector>

namespace {

double saleUs(zuvenika::VaultDatabase& store, bool* ok)
{
    QElapsedTimer t;
    t.start();
    QString error;
    *ok = store.sellProductKitBundle(QString(), QStringLiteral("kit-oldest"), 1, QStringLiteral("Cash"), QString(),
                                     nullptr, &error)
        && *ok;
    return double(t.nsecsElapsed()) / 1000.0;
}

} // namespace

int zuvenika_bench_kit_sale_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    using namespace zuvenika;
    auto big = bench::OperationsBench::freshStore(QStringLiteral("kit_sale_10000"));
    auto small = bench::OperationsBench::freshStore(QStringLiteral("kit_sale_100"));
    if (!big || !small || !bench::OperationsBench::addKits(*big, 10000) || !bench::OperationsBench::addKits(*small, 100))
        return 1;
    bool ok = true;
    saleUs(*big, &ok); // warm caches, as after the first sale of the day
    saleUs(*small, &ok);
    std::vector<double> bigUs, smallUs;
    for (int round = 0; round < 41; ++round) {
        bigUs.push_back(saleUs(*big, &ok));
        smallUs.push_back(saleUs(*small, &ok));
    }
    if (!ok) {
        std::printf("a kit sale failed\n");
        return 1;
    }
    const double b = bench::medianOf(bigUs);
    const double s = bench::medianOf(smallUs);
    std::printf("sellProductKitBundle with 10,000 kits: %.1f us (median); with 100 kits: %.1f us\n", b, s);
    std::printf("ratio kit_sale = %.2f (target <= 1.5)\n", b / s);
    return 0;
}
