// Spending the oldest gift voucher of 10,000 stored rules against the oldest of 100.
#include "FamilyBench.h"

#include "store/VaultDatabase.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    using zuvenika::bench::FamilyBench;
    auto small = FamilyBench::storeWithRules(100);
    auto large = FamilyBench::storeWithRules(10000);
    if (!small || !large)
        return 1;
    const double smallMs = FamilyBench::updateMs(*small, 41);
    const double largeMs = FamilyBench::updateMs(*large, 21);
    std::printf("redeemPromoOrGiftVoucher (commit, oldest voucher): %.3f ms on 100 rules; %.3f ms on 10,000 rules\n",
                smallMs, largeMs);
    const double bareSmall = FamilyBench::bareSetSecretMs(*small, 21);
    const double bareLarge = FamilyBench::bareSetSecretMs(*large, 11);
    std::printf("bare setSecret of the value: %.3f ms for 100 rules; %.3f ms for 10,000 rules (%.2f)\n", bareSmall,
                bareLarge, bareLarge / bareSmall);
    std::printf("ratio family_update_10000_vs_100 = %.2f (target <= 40)\n", largeMs / smallMs);
    return 0;
}
