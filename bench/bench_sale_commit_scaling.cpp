// The same 10-line sale on a store of 100,000 items, 100,000 customers and 1,000,000 documents
// against a store of 100,000 items, 1,000 customers and 1,000 documents: the cost of a sale must
// not grow with the history or the customer list.
#include "SaleBench.h"

#include <QCoreApplication>

#include <cstdio>

int zuvenika_bench_sale_commit_scaling_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    double us[2] = {0, 0};
    const qint64 sizes[2][2] = {{100000, 1000000}, {1000, 1000}};
    for (int s = 0; s < 2; ++s) {
        zuvenika::bench::SaleBench store(s == 0 ? QStringLiteral("sale_scaling_big") : QStringLiteral("sale_scaling_small"),
                                         100000, sizes[s][0], sizes[s][1]);
        us[s] = store.ready() ? store.medianSaleUs(40) : 0;
        if (us[s] <= 0) {
            std::printf("sale failed: %s\n", qPrintable(store.error()));
            return 1;
        }
    }
    std::printf("sale on the big store: %.0f us (median); on the small store: %.0f us\n", us[0], us[1]);
    std::printf("ratio sale_commit_scaling = %.2f (target <= 1.2)\n", us[0] / us[1]);
    return 0;
}
