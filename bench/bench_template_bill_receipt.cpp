// Receipting a PCR batch onto 10,000 stored batches against onto 100: one commit with the receipt
// and the list rewritten whole, so the cost may grow with the list by what encrypting and storing it
// takes, and by nothing per record beyond that.
#include "TemplateFamilyBench.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/PathologyPcrLabBatch.h"

#include <QCoreApplication>

int zuvenika_bench_template_bill_receipt_main(int argc, char** argv)
{
    using namespace zuvenika;
    QCoreApplication app(argc, argv);
    return bench::templatebench::compareBills(
        bench::templatebench::family<PathologyPcrLabBatch, industry::kPcrLabBatchPolicy,
                                     &HealthVault::verifyIso15189AndBillPcrBatch>(),
        "verifyIso15189AndBillPcrBatch", "template_bill_receipt_10000_vs_100", 40);
}
