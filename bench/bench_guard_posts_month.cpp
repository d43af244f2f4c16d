// A month's guard post billing over 1,000 active posts against 10 (MonthRunBench.h).
#include "MonthRunBench.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/families/industry/warehouse/SecurityGuardPostContract.h"
#include "store/families/industry/warehouse/WarehouseVault.h"
// The month bench gets a result name, the key prefix of the guard post list, a function that
// builds one post as JSON and one that bills a month. The count returned by the billing is what
// tells the bench how many posts were handled.
int zuvenika_bench_guard_posts_month_main(int argc, char** argv)
{
    using namespace zuvenika;
    return bench::runMonthBench(
        argc, argv,
        {"guard_posts_month_1000_vs_10", "security_guard_post_contracts_",
         [](int i, int n, const QString& tenant) {
             SecurityGuardPostContract p;
             p.id = VaultCore::newUuid();
             p.tenant_id = tenant;
             // The list runs from the highest number down: with n = 1000, i = 0 gives SEC-PST-1000
             // and i = 999 gives SEC-PST-0001.
             p.post_contract_number = QStringLiteral("SEC-PST-%1").arg(n - i, 4, 10, QLatin1Char('0'));
             p.client_site_name = QStringLiteral("Site %1").arg(n - i);
             p.dog_or_patrol_addon_monthly = 5000;
             p.created_at = QStringLiteral("2024-12-01T08:00:00.000Z");
             return securityGuardPostContractToJson(p);
         },
         [](VaultDatabase& store, const QString& month) {
             // The count is 0 until the billing writes it, so it is never read uninitialised.
             int count = 0;
             faceOf<WarehouseVault>(store).billSecurityGuardPostsMonth(QString(), month, &count, nullptr);
             return count;
         }});
}
