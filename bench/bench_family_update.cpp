// Spending the oldest gift voucher of 10,000 stored rules against the bare write of the same
// rules' value at the same size, the two timed in turn: the rewrite of the one encrypted value is
// what the change costs, and it grows with the rules; the operation must add little to it. The
// same on 100 rules is printed for the growth from 100 to 10,000.
#include "FamilyBench.h"

#include <QCoreApplication>

int zuvenika_bench_family_update_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    using zuvenika::bench::FamilyBench;
    return FamilyBench::compareToBareWrite("redeemPromoOrGiftVoucher (commit, oldest voucher)",
                                           "family_update_vs_bare_write", &FamilyBench::updateOnce);
}
