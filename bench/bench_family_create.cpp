// Adding a rule to 10,000 stored promotion rules against adding one to 100: the whole value is
// rewritten, so the cost may grow with the list, but only by what encrypting and storing it takes.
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
    const double smallMs = FamilyBench::createMs(*small, 41);
    const double largeMs = FamilyBench::createMs(*large, 21);
    std::printf("upsertPromoVoucherRule (new code): %.3f ms on 100 rules; %.3f ms on 10,000 rules\n", smallMs, largeMs);
    const double bareSmall = FamilyBench::bareSetSecretMs(*small, 21);
    const double bareLarge = FamilyBench::bareSetSecretMs(*large, 11);
    std::printf("bare setSecret of the value: %.3f ms for 100 rules; %.3f ms for 10,000 rules (%.2f)\n", bareSmall,
                bareLarge, bareLarge / bareSmall);
    std::printf("ratio family_create_10000_vs_100 = %.2f (target <= 40)\n", largeMs / smallMs);
    return 0;
}
