// A month's franchise royalty billing over 1,000 active contracts against 10 (MonthRunBench.h).
#include "MonthRunBench.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/families/industry/services/FranchiseRoyaltyContract.h"
#include "store/families/industry/services/ServicesVault.h"
int zuvenika_bench_royalties_month_main(int argc, char** argv)
{
    using namespace zuvenika;
    return bench::runMonthBench(
        argc, argv,
        {"royalties_month_1000_vs_10", "franchise_royalty_contracts_",
         [](int i, int n, const QString& tenant) {
             FranchiseRoyaltyContract c;
             c.id = VaultCore::newUuid();
             c.tenant_id = tenant;
             c.franchise_contract_number = QStringLiteral("FRN-ROY-%1").arg(n - i, 4, 10, QLatin1Char('0'));
             c.franchisee_branch_name = QStringLiteral("Branch %1").arg(n - i);
             c.created_at = QStringLiteral("2024-12-01T08:00:00.000Z");
             return franchiseRoyaltyContractToJson(c);
         },
         [](VaultDatabase& store, const QString& month) {
             int count = 0;
             faceOf<ServicesVault>(store).billFranchiseRoyaltiesMonth(QString(), month, &count, nullptr);
             return count;
         }});
}
