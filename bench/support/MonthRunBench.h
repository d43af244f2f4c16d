#pragma once

#include "BenchStore.h"

// A month's billing run over 1,000 active records against 10: each record costs one invoice inside
// the run's one commit and the list is written once at the end, so the run grows with the records;
// writing the list once per record would grow with their square. Each round bills the next month,
// so every record is due in every run, and the two lists are billed in turn so that both meet the
// same load of the machine.
#include "BenchTiming.h"
#include "OperationsBench.h"

#include <QCoreApplication>
#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace zuvenika::bench {

struct MonthRunBench
{
    const char* ratio;   // the ratio's name
    const char* listKey; // the family's key, before the tenant
    // The stored record i of n (newest first), for the tenant.
    std::function<QJsonObject(int i, int n, const QString& tenant)> record;
    // The run for the month, answering the records billed.
    std::function<int(VaultDatabase&, const QString& month)> run;
};

inline int runMonthBench(int argc, char** argv, const MonthRunBench& b)
{
    QCoreApplication app(argc, argv);
    const auto storeWith = [&](int n) -> BenchStore {
        auto store = OperationsBench::freshStore(QStringLiteral("%1_%2").arg(QLatin1String(b.ratio)).arg(n));
        if (!store)
            return nullptr;
        const QString tenant = store->currentTenantId();
        QJsonArray list;
        for (int i = 0; i < n; ++i)
            list.append(b.record(i, n, tenant));
        const QString text = QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact));
        return store->setSecret(QLatin1String(b.listKey) + tenant, text) ? std::move(store) : nullptr;
    };
    auto small = storeWith(10);
    auto large = storeWith(1000);
    if (!small || !large) {
        std::printf("the lists could not be written\n");
        return 1;
    }
    const auto billOnce = [&](VaultDatabase& store, const QString& month, int expected) {
        int count = 0;
        const double ms = msOf([&] { count = b.run(store, month); });
        if (count != expected)
            std::printf("the run for %s billed %d records of %d\n", qPrintable(month), count, expected);
        return ms;
    };
    std::vector<double> onSmall, onLarge;
    for (int round = 0; round < 7; ++round) {
        const QString month = QDate(2025, 1, 1).addMonths(round).toString(QStringLiteral("yyyy-MM"));
        onSmall.push_back(billOnce(*small, month, 10));
        onLarge.push_back(billOnce(*large, month, 1000));
    }
    const double smallMs = medianOf(onSmall), largeMs = medianOf(onLarge);
    std::printf("%s: %.3f ms over 10 records; %.3f ms over 1,000 records\n", b.ratio, smallMs, largeMs);
    std::printf("ratio %s = %.2f (target <= 150)\n", b.ratio, largeMs / smallMs);
    return 0;
}

} // namespace zuvenika::bench
