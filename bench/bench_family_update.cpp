// Spending the oldest gift voucher of 10,000 stored rules against the oldest of 100.
#include "FamilyBench.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    using zuvenika::bench::FamilyBench;
    return FamilyBench::compare10000To100("redeemPromoOrGiftVoucher (commit, oldest voucher)",
                                          "family_update_10000_vs_100", &FamilyBench::updateOnce);
}
