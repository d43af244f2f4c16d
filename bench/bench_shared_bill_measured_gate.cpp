// Receipting a fibre link behind its measured loss onto 10,000 stored links against onto 100: the
// gate is a comparison on the record, so the bill costs what the weld order's does, one commit with
// the receipt and the list rewritten whole, and nothing per stored link beyond that.
#include "FiberLinkBench.h"

#include <QCoreApplication>

#include <vector>

int zuvenika_bench_shared_bill_measured_gate_main(int argc, char** argv)
{
    using namespace zuvenika::bench;
    QCoreApplication app(argc, argv);
    auto small = fiberbench::storeWithLinks(100);
    auto large = fiberbench::storeWithLinks(10000);
    if (!small || !large) {
        std::printf("the links could not be written\n");
        return 1;
    }
    std::printf("a stored link: %lld bytes of JSON\n", fiberbench::linkBytes(small->currentTenantId()));
    // The two in turn in every round, so that both meet the same load of the machine.
    std::vector<double> onSmall, onLarge;
    for (int round = 0; round < 25; ++round) {
        onSmall.push_back(fiberbench::billOnce(*small));
        onLarge.push_back(fiberbench::billOnce(*large));
    }
    const double smallMs = medianOf(onSmall), largeMs = medianOf(onLarge);
    std::printf("verifyOtdrAndBillFiberOsp: %.3f ms onto 100 links; %.3f ms onto 10,000\n", smallMs, largeMs);
    std::printf("ratio shared_bill_measured_gate_10000_vs_100 = %.2f (target <= 40)\n", largeMs / smallMs);
    return 0;
}
