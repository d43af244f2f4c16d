// Invoicing a borehole project, unpaid, onto 10,000 stored projects against onto 100: one commit
// with the invoice and the list rewritten whole, so the cost may grow with the list by what
// encrypting and storing it takes, and by nothing per record beyond that (no policy read per
// record, no second parse of the array); projects of about 420 bytes of JSON each.
#include "TemplateFamilyBench.h"
#include "store/families/industry/energy/BoreholeDrillingProject.h"
#include "store/families/industry/energy/EnergyVault.h"

#include <QCoreApplication>

int zuvenika_bench_shared_bill_unpaid_create_main(int argc, char** argv)
{
    using namespace zuvenika;
    QCoreApplication app(argc, argv);
    return bench::templatebench::compareBills(
        bench::templatebench::family<BoreholeDrillingProject, industry::kBoreholeProjectPolicy,
                                     &EnergyVault::verifyWraAndInvoiceBorehole>(420),
        "verifyWraAndInvoiceBorehole", "shared_bill_unpaid_create_10000_vs_100", 40);
}
