/*
 * Compares a family's operation on a short and a long list, each beside a plain write of that
 * list's text. The caller seeds both stores and hands them over, and they are released when the
 * comparison returns. They must hold 100 and 10,000 records, since those counts are passed to the
 * operation and printed without a check.
 */
#include "InvoicedBench.h"
#include "BenchStore.h"

#include "BenchTiming.h"
#include "OperationsBench.h"
#include "store/VaultDatabase.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>

namespace zuvenika::bench {

BenchStore InvoicedBench::freshStore(const QString& name)
{
    return OperationsBench::freshStore(name);
}

int InvoicedBench::compare(const Run& run, BenchStore small, BenchStore large)
{
    if (!small || !large)
        return 1;
    // One key serves both stores, so their current tenants must have the same id.
    const QString key = QLatin1String(run.prefix) + small->currentTenantId();
    // Read before the first round, so the bare writes keep to the seeded text while the operation
    // changes the list.
    const QString smallValue = small->getSecret(key), largeValue = large->getSecret(key);
    const auto bare = [](VaultDatabase& store, const QString& value) {
        return msOf([&] { store.setSecret(QStringLiteral("bench_copy_of_the_list"), value); });
    };
    std::vector<double> opSmall, opLarge, bareSmall, bareLarge;
    for (int round = 0; round < 25; ++round) {
        opSmall.push_back(run.op(*small, 100));
        bareSmall.push_back(bare(*small, smallValue));
        opLarge.push_back(run.op(*large, 10000));
        bareLarge.push_back(bare(*large, largeValue));
    }
    const double os = medianOf(opSmall), ol = medianOf(opLarge), bs = medianOf(bareSmall), bl = medianOf(bareLarge);
    // The mean comes from the large list's UTF-8 bytes, brackets and commas included: 4,800,000
    // bytes over 10,000 records print as 480. Text that is not a JSON array counts as no records
    // and prints 0.
    const qsizetype records = QJsonDocument::fromJson(largeValue.toUtf8()).array().size();
    std::printf("records of %lld bytes of JSON on average\n", records ? (long long)(largeValue.toUtf8().size() / records) : 0LL);
    std::printf("%s: %.3f ms on 100 records; %.3f ms on 10,000 (10,000 vs 100: %.2f)\n", run.what, os, ol, ol / os);
    std::printf("bare setSecret of the value: %.3f ms for 100 records; %.3f ms for 10,000 (10,000 vs 100: %.2f)\n", bs,
                bl, bl / bs);
    if (run.againstBareWrite)
        std::printf("on 100 records against the bare write: %.2f\n", os / bs);
    std::printf("ratio %s = %.2f (target <= %g)\n", run.ratioName, run.againstBareWrite ? ol / bl : ol / os, run.target);
    return 0;
}

} // namespace zuvenika::bench
