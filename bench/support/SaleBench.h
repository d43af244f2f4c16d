#pragma once

#include "BenchStore.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace zuvenika {
class VaultDatabase;
}

namespace zuvenika::bench {

// A store filled for sale-commit benchmarks, the sale those benchmarks time (10 lines, cash, a
// named customer found by phone and name) and the same rows written by a bare SQLite transaction.
class SaleBench
{
public:
    SaleBench(const QString& name, qint64 items, qint64 customers, qint64 documents);
    ~SaleBench();

    bool ready() const { return ok; }
    QString error() const { return err; }

    // Median microseconds of one completePosSale over n sales (after two warm-up sales).
    double medianSaleUs(int n);
    // Microseconds of one completePosSale; 0 when it failed (error() says why).
    double saleUs();
    // Median microseconds of one bare transaction writing the same rows with the same encryption.
    // Closes the store; call it last.
    double medianBareUs(int n);

private:
    QString dir;
    QString tenant = QStringLiteral("local-default-tenant");
    QStringList itemIds;
    QString customerId;
    BenchStore db;
    bool ok = false;
    QString err;
    int round = 0;
};

} // namespace zuvenika::bench
