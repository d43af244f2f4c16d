// Reading 10,000 cleanroom validations right after the cache was dropped against reading 100:
// decrypting and parsing the value grows with it, and the reader must add nothing per record beyond
// that (a key looked up by a walk of the field table, a step quadratic in the list).
#include "TemplateFamilyBench.h"
#include "store/families/industry/health/CleanroomHepaValidationJob.h"
#include "store/families/industry/health/HealthVault.h"

#include <QCoreApplication>

#include <vector>

int zuvenika_bench_template_getter_cold_main(int argc, char** argv)
{
    using namespace zuvenika;
    using namespace zuvenika::bench;
    QCoreApplication app(argc, argv);
    const std::vector<templatebench::TemplateFamily> cleanroom{
        templatebench::family<CleanroomHepaValidationJob, industry::kCleanroomPolicy,
                              &HealthVault::verifyParticleCountAndBillCleanroom>()};
    auto small = templatebench::storeWith(QStringLiteral("template_getter"), cleanroom, 100);
    auto large = templatebench::storeWith(QStringLiteral("template_getter"), cleanroom, 10000);
    if (!small || !large)
        return 1;
    std::printf("a stored validation: %lld bytes of JSON\n", cleanroom.front().recordBytes(small->currentTenantId()));
    const QString prefix = cleanroom.front().prefix;
    const QString smallValue = small->getSecret(prefix + small->currentTenantId());
    const QString largeValue = large->getSecret(prefix + large->currentTenantId());
    std::size_t read = 0;
    const auto get = [&read](VaultDatabase& s) { read = s.getCleanroomHepaValidationJobs(QString()).size(); };
    std::vector<double> onSmall, onLarge;
    for (int round = 0; round < 25; ++round) {
        onSmall.push_back(templatebench::coldGetterOnce(*small, prefix, smallValue, get));
        if (read != 100)
            return 1;
        onLarge.push_back(templatebench::coldGetterOnce(*large, prefix, largeValue, get));
        if (read != 10000)
            return 1;
    }
    const double smallMs = medianOf(onSmall), largeMs = medianOf(onLarge);
    std::printf("getCleanroomHepaValidationJobs (cache dropped): %.3f ms for 100 validations; %.3f ms for 10,000\n",
                smallMs, largeMs);
    std::printf("ratio template_getter_cold_10000_vs_100 = %.2f (target <= 150)\n", largeMs / smallMs);
    return 0;
}
