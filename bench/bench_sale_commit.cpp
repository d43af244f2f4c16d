// One 10-line cash sale with a named customer on a store of 100,000 items, 100,000 customers and
// 1,000,000 documents, against a bare SQLite transaction writing the same rows with the same
// encryption on the same file.
#include "SaleBench.h"

#include <QCoreApplication>

#include <cstdio>

int zuvenika_bench_sale_commit_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    zuvenika::bench::SaleBench big(QStringLiteral("sale_commit"), 100000, 100000, 1000000);
    if (!big.ready()) {
        std::printf("setup failed: %s\n", qPrintable(big.error()));
        return 1;
    }
    const double sale = big.medianSaleUs(40);
    if (sale <= 0) {
        std::printf("sale failed: %s\n", qPrintable(big.error()));
        return 1;
    }
    const double bare = big.medianBareUs(40);
    std::printf("completePosSale: %.0f us per sale (median); bare transaction: %.0f us\n", sale, bare);
    std::printf("ratio sale_commit = %.2f (target <= 2)\n", sale / bare);
    return 0;
}
