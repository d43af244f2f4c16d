// Adding a rule to 10,000 stored promotion rules against adding one to 100: the whole value is
// rewritten, so the cost may grow with the list, but only by what encrypting and storing it takes.
#include "FamilyBench.h"

#include <QCoreApplication>

int zuvenika_bench_family_create_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    using zuvenika::bench::FamilyBench;
    return FamilyBench::compare10000To100("upsertPromoVoucherRule (new code)", "family_create_10000_vs_100",
                                          &FamilyBench::createOnce);
}
