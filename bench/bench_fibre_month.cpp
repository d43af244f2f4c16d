// A month's fibre subscriber billing over 1,000 active subscribers against 10 (MonthRunBench.h).
#include "MonthRunBench.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/families/industry/services/IspFiberSubscriberAccount.h"
#include "store/families/industry/services/ServicesVault.h"
// The shared month bench is given a result name, the key prefix of the subscriber list and two
// functions. The first turns an index into the JSON of one subscriber, the second bills one month
// and returns how many were billed.
int zuvenika_bench_fibre_month_main(int argc, char** argv)
{
    using namespace zuvenika;
    return bench::runMonthBench(
        argc, argv,
        {"fibre_month_1000_vs_10", "isp_fiber_subscribers_",
         [](int i, int n, const QString& tenant) {
             IspFiberSubscriberAccount s;
             s.id = VaultCore::newUuid();
             s.tenant_id = tenant;
             // Numbers fall as i rises: with n = 10, i = 0 gives ISP-FBR-0010 and i = 9 gives
             // ISP-FBR-0001.
             s.subscriber_number = QStringLiteral("ISP-FBR-%1").arg(n - i, 4, 10, QLatin1Char('0'));
             s.subscriber_name = QStringLiteral("Subscriber %1").arg(n - i);
             s.created_at = QStringLiteral("2024-12-01T08:00:00.000Z");
             return ispFiberSubscriberAccountToJson(s);
         },
         [](VaultDatabase& store, const QString& month) {
             // Starting at 0 means a call that sets no count is reported as nothing billed.
             int count = 0;
             faceOf<ServicesVault>(store).billIspSubscribersOrToggleSuspension(QString(), month, QString(), false,
                                                                               &count, nullptr);
             return count;
         }});
}
