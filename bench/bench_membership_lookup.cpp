// The sale screen's pass lookup among 10,000 stored passes, answered from the cache of parsed
// passes, against one decrypt-and-parse of the same stored text with the family's reader. The
// holder's pass is the oldest, so the lookup walks every pass.
#include "BenchTiming.h"
#include "OperationsBench.h"

#include "store/customers/CustomerMembershipPass.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>
#include <vector>

int zuvenika_bench_membership_lookup_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    using namespace zuvenika;
    auto store = bench::OperationsBench::freshStore(QStringLiteral("membership_lookup"));
    const QString holder = QStringLiteral("bench-holder");
    if (!store || !bench::OperationsBench::addPasses(*store, 10000, holder))
        return 1;
    const QString key = QStringLiteral("customer_memberships_bench-tenant");
    int found = 0;
    CustomerMembershipPass pass;
    store->findActiveCustomerMembership(QString(), holder, &pass); // a warm cache, as after the first match
    const double cachedUs = bench::medianUsPerCall(31, 5, [&] {
        found += store->findActiveCustomerMembership(QString(), holder, &pass) ? 1 : 0;
    });
    std::size_t parsed = 0;
    const double parseUs = bench::medianUsPerCall(11, 1, [&] {
        const QJsonArray arr = QJsonDocument::fromJson(store->getSecret(key).toUtf8()).array();
        std::vector<CustomerMembershipPass> passes;
        passes.reserve(std::size_t(arr.size()));
        for (const QJsonValue& v : arr)
            passes.push_back(customerMembershipPassFromJson(v.toObject()));
        parsed += passes.size();
    });
    if (found == 0 || pass.customer_id != holder) {
        std::printf("the holder's pass was not found\n");
        return 1;
    }
    std::printf("findActiveCustomerMembership among 10,000 passes (cached): %.1f us; decrypt and parse of the "
                "stored passes (%zu read): %.1f us\n",
                cachedUs, parsed, parseUs);
    std::printf("ratio membership_lookup = %.4f (target <= 0.05)\n", cachedUs / parseUs);
    return 0;
}
