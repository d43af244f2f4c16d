// The counter-desk badges with 10,000 records in each of the five families they count (layaway
// plans, job cards, dispatches, containers, bookings), against one decrypt-and-parse of one of
// those lists. The badges are recounted on every catalogue reload, so they must ride on the
// families' parsed cache instead of reading the five lists again.
#include "BenchTiming.h"
#include "PosBench.h"

#include "pages/pos/PosPage.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/families/counter/DeliveryDispatchOrder.h"
#include "store/families/counter/LayawayRecord.h"
#include "store/families/counter/ReturnableContainerRecord.h"
#include "store/families/counter/ServiceAppointment.h"
#include "store/families/counter/ServiceJobCard.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>

using namespace zuvenika;

namespace {

// Records per family, so the five lists hold 50,000 together. The figure is also printed as the
// length of the one list that is parsed for comparison.
constexpr int kRecords = 10000;

// Builds one family's whole list as a single JSON array and stores it in one write. R must have
// the id, tenant, customer and creation fields set below; fill adds what is particular to the
// family, and write is that family's own serialiser, so the stored records have the shape its
// reader expects.
template <typename R>
bool seedFamily(VaultDatabase& store, const char* prefix, QJsonObject (*write)(const R&),
                const std::function<void(R&, int)>& fill)
{
    QJsonArray list;
    for (int i = 0; i < kRecords; ++i) {
        R r;
        r.id = VaultCore::newUuid();
        r.tenant_id = store.currentTenantId();
        r.customer_name = QStringLiteral("Customer %1").arg(i, 5, 10, QLatin1Char('0'));
        r.created_at = QStringLiteral("2026-01-01T08:00:00.000Z");
        // Runs after the common fields are set because fill may read them: the dispatch filler
        // derives its delivery code from r.id, which has to be assigned by then.
        fill(r, i);
        list.append(write(r));
    }
    // One list per tenant, under the prefix followed by the tenant id. Any code that reads the
    // list back directly must build the same key.
    return store.setSecret(QLatin1String(prefix) + store.currentTenantId(),
                           QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact)));
}

// Seeds the families in turn and stops at the first failed write, since && skips the rest. The
// caller then ends the run instead of timing an incomplete set.
bool seedAll(VaultDatabase& store)
{
    const QString statuses[] = {QStringLiteral("pending"), QStringLiteral("dispatched"), QStringLiteral("delivered")};
    return seedFamily<LayawayRecord>(store, "layaway_plans_", layawayRecordToJson,
                                     [](LayawayRecord& r, int i) {
                                         // Four is a minimum width, not a limit: i = 0 gives
                                         // LPP-0001 and i = 9999 gives LPP-10000, so the numbers
                                         // stay distinct.
                                         r.plan_number = QStringLiteral("LPP-%1").arg(i + 1, 4, 10, QLatin1Char('0'));
                                         r.status = i % 2 ? QStringLiteral("active") : QStringLiteral("completed");
                                     })
        && seedFamily<ServiceJobCard>(store, "service_job_cards_", serviceJobCardToJson,
                                      [](ServiceJobCard& r, int i) {
                                          r.job_number = QStringLiteral("JOB-%1").arg(i + 1, 4, 10, QLatin1Char('0'));
                                          r.asset_description = QStringLiteral("Laptop");
                                      })
        && seedFamily<DeliveryDispatchOrder>(store, "delivery_dispatches_", deliveryDispatchOrderToJson,
                                             [&](DeliveryDispatchOrder& r, int i) {
                                                 r.dispatch_number =
                                                     QStringLiteral("DSP-%1").arg(i + 1, 4, 10, QLatin1Char('0'));
                                                 r.delivery_address = QStringLiteral("Kilimani, Argwings Kodhek Rd");
                                                 r.recipient_otp = DeliveryDispatchOrder::deliveryCodeFor(r.id);
                                                 // Cycles through the three statuses. 10,000 is 3 x
                                                 // 3,333 + 1, so 3,334 dispatches are pending and
                                                 // 3,333 have each of the other two.
                                                 r.status = statuses[i % 3];
                                                 r.cod_amount = 1500;
                                             })
        && seedFamily<ReturnableContainerRecord>(store, "returnable_containers_", returnableContainerRecordToJson,
                                                 [](ReturnableContainerRecord& r, int i) {
                                                     r.record_number =
                                                         QStringLiteral("DEP-%1").arg(i + 1, 4, 10, QLatin1Char('0'));
                                                     r.container_type = QStringLiteral("13kg LPG Gas Cylinder Shell");
                                                     r.qty_issued = 3;
                                                     // Runs from 0 to 3 against 3 issued, so returns
                                                     // never exceed the issue: one record in four is
                                                     // fully returned and the other three still have
                                                     // containers out.
                                                     r.qty_returned = i % 4;
                                                 })
        && seedFamily<ServiceAppointment>(store, "service_appointments_", serviceAppointmentToJson,
                                          [](ServiceAppointment& r, int i) {
                                              r.appointment_number =
                                                  QStringLiteral("APT-%1").arg(i + 1, 4, 10, QLatin1Char('0'));
                                              r.service_title = QStringLiteral("Box braids");
                                              r.appointment_date = QStringLiteral("2026-03-20");
                                              r.status = i % 2 ? QStringLiteral("booked") : QStringLiteral("completed");
                                          });
}

} // namespace

int zuvenika_bench_pos_badges_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    bench::PosBench shop(QStringLiteral("pos-badges"), 100);
    // ready() is tested first so that the store is seeded only once the shop is set up.
    if (!shop.ready() || !seedAll(shop.store())) {
        std::printf("setup failed: %s\n", qPrintable(shop.error()));
        return 1;
    }
    VaultDatabase& store = shop.store();
    PosPage& page = shop.page();
    page.updateLayawayAndJobBadges(); // the first count after the lists were written fills the cache
    // Each sample is one full recount over all five lists, taken after the call above so that the
    // cost of filling the cache stays out of the median.
    const double badgesUs = bench::medianUsPerCall(31, 1, [&] { page.updateLayawayAndJobBadges(); });
    // Must match the prefix given to seedFamily for dispatches; with another key the baseline
    // would not parse the seeded list.
    const QString key = QStringLiteral("delivery_dispatches_") + store.currentTenantId();
    std::size_t seen = 0;
    // The baseline reads the stored text and rebuilds each record on every pass, the work that a
    // recount from the cache avoids.
    const double parseUs = bench::medianUsPerCall(11, 1, [&] {
        const QJsonArray arr = QJsonDocument::fromJson(store.getSecret(key).toUtf8()).array();
        std::vector<DeliveryDispatchOrder> list;
        list.reserve(std::size_t(arr.size()));
        for (const QJsonValue& v : arr)
            list.push_back(deliveryDispatchOrderFromJson(v.toObject()));
        // Adds up over all passes, so the printed "read" figure is a multiple of 10,000 and not
        // the length of one list. It also shows that the parse really produced records.
        seen += list.size();
    });
    std::printf("updateLayawayAndJobBadges over 5 x %d records (warm cache): %.0f us; decrypt and parse of one "
                "list of %d dispatches (%zu read): %.0f us\n",
                kRecords, badgesUs, kRecords, seen, parseUs);
    // The recount covers five lists and the baseline one, so reading all five again would put the
    // ratio near 5, ten times the target. The target is only printed; the exit code stays 0
    // whatever the ratio.
    std::printf("ratio pos_badges_10000_vs_parse = %.4f (target <= 0.5)\n", badgesUs / parseUs);
    return 0;
}
