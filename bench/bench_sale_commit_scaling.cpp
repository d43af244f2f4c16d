// The same 10-line sale on a store of 100,000 items, 100,000 customers and 1,000,000 documents
// against a store of 100,000 items, 1,000 customers and 1,000 documents: the cost of a sale must
// not grow with the history or the customer list. Both stores are open at once and their sales are
// timed in turn, so a slow moment of the disk falls on both.
#include "SaleBench.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <vector>

int zuvenika_bench_sale_commit_scaling_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    zuvenika::bench::SaleBench big(QStringLiteral("sale_scaling_big"), 100000, 100000, 1000000);
    zuvenika::bench::SaleBench small(QStringLiteral("sale_scaling_small"), 100000, 1000, 1000);
    std::vector<double> times[2];
    for (int round = 0; round < 42; ++round) {
        const double b = big.saleUs();
        const double s = small.saleUs();
        if (b <= 0 || s <= 0) {
            std::printf("sale failed: %s\n", qPrintable(b <= 0 ? big.error() : small.error()));
            return 1;
        }
        if (round >= 2) { // two warm-up sales each
            times[0].push_back(b);
            times[1].push_back(s);
        }
    }
    double us[2];
    for (int k = 0; k < 2; ++k) {
        std::sort(times[k].begin(), times[k].end());
        us[k] = times[k][times[k].size() / 2];
    }
    std::printf("sale on the big store: %.0f us (median); on the small store: %.0f us\n", us[0], us[1]);
    std::printf("ratio sale_commit_scaling = %.2f (target <= 1.2)\n", us[0] / us[1]);
    return 0;
}
