// Receipting a fibre link behind its measured loss onto 10,000 stored links against onto 100: the
// gate is a comparison on the record, so the bill costs what the weld order's does, one commit with
// the receipt and the list rewritten whole, and nothing per stored link beyond that.
#include "TemplateFamilyBench.h"
#include "store/families/industry/services/FiberOpticOspLinkJob.h"
#include "store/families/industry/services/ServicesVault.h"

#include <QCoreApplication>

int zuvenika_bench_shared_bill_measured_gate_main(int argc, char** argv)
{
    using namespace zuvenika;
    QCoreApplication app(argc, argv);
    return bench::templatebench::compareBills(
        bench::templatebench::family<FiberOpticOspLinkJob, industry::kFiberLinkPolicy,
                                     &ServicesVault::verifyOtdrAndBillFiberOsp>(420),
        "verifyOtdrAndBillFiberOsp", "shared_bill_measured_gate_10000_vs_100", 40);
}
