// Invoicing a weld test order onto 10,000 stored orders against onto 100: one commit with the
// invoice and the list rewritten whole, so the cost may grow with the list by what encrypting and
// storing it takes, and by nothing per record beyond that.
#include "WeldOrderBench.h"

#include <QCoreApplication>

#include <vector>

int zuvenika_bench_shared_bill_create_main(int argc, char** argv)
{
    using namespace zuvenika::bench;
    QCoreApplication app(argc, argv);
    auto [small, large] = weldbench::storesOf100And10000();
    if (!small)
        return 1;
    // The two in turn in every round, so that both meet the same load of the machine.
    std::vector<double> onSmall, onLarge;
    for (int round = 0; round < 25; ++round) {
        onSmall.push_back(weldbench::billOnce(*small));
        onLarge.push_back(weldbench::billOnce(*large));
    }
    const double smallMs = medianOf(onSmall), largeMs = medianOf(onLarge);
    std::printf("verifyNdtAndInvoiceWeldOrder: %.3f ms onto 100 orders; %.3f ms onto 10,000\n", smallMs, largeMs);
    std::printf("ratio shared_bill_create_10000_vs_100 = %.2f (target <= 40)\n", largeMs / smallMs);
    return 0;
}
