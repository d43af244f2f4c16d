// The customer counter display's refresh on a store of 100,000 documents against the same refresh
// on 1,000, timed in turn in every round. The window redraws every 2 s and shows one document, so
// its cost must not grow with the shop's history.
#include "BenchData.h"
#include "BenchStore.h"
#include "BenchTiming.h"

#include "core/Clock.h"
#include "dialogs/displays/CustomerPosDisplayWindow.h"
#include "store/VaultCore.h"
#include "store/documents/FinancialDocument.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <vector>

using namespace zuvenika;
using zuvenika::bench::BenchData;
using zuvenika::bench::medianOf;
using zuvenika::bench::msOf;

namespace {

// The day's sale on top of the history, as the counter would have just saved it.
bool saveTodaysSale(VaultCore& db)
{
    FinancialDocument sale;
    sale.id = VaultCore::newUuid();
    // The sale is filed under the store's own current tenant, the same one the full read at the
    // end asks for.
    sale.tenant_id = db.currentTenantId();
    sale.doc_type = QStringLiteral("receipt");
    sale.doc_number = QStringLiteral("RCP-BENCH");
    sale.status = QStringLiteral("paid");
    sale.customer_name = QStringLiteral("Walk-in");
    sale.created_at = Clock::nowIsoUtc();
    // Twelve lines with quantities cycling through 1, 2 and 3 and prices rising by 15 from 120 to
    // 285. The total is added up from these same lines, so it agrees with them.
    for (int i = 0; i < 12; ++i) {
        DocumentLineItem line;
        line.name = QStringLiteral("Item %1").arg(i + 1);
        line.quantity = 1 + i % 3;
        line.unit_price = 120 + i * 15;
        sale.line_items << line;
        sale.grand_total += line.net() + line.taxAmount();
    }
    return db.saveDocument(sale, false);
}

} // namespace

int zuvenika_bench_customer_display_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QString error;
    bench::BenchStore small = BenchData::openStoreWith(QStringLiteral("customer-display-1000"), 0, 1000, &error);
    // The large store is opened only if the small one was, so the error text of a first failure is
    // not overwritten by a second attempt.
    bench::BenchStore large =
        small ? BenchData::openStoreWith(QStringLiteral("customer-display-100000"), 0, 100000, &error) : nullptr;
    // The null checks come first because core() is reached through the store; the short circuit
    // keeps a failed opening from being used.
    if (!small || !large || !saveTodaysSale(small.core()) || !saveTodaysSale(large.core())) {
        std::printf("setup failed: %s\n", qPrintable(error));
        return 1;
    }
    // Both windows are created after the sale is saved, so it is already in the store when they
    // start.
    CustomerPosDisplayWindow smallWindow(small.get(), QString(), QString());
    CustomerPosDisplayWindow largeWindow(large.get(), QString(), QString());
    // The windows' own timers are stopped so that the refreshes measured are the explicit calls
    // below.
    for (QTimer* t : smallWindow.findChildren<QTimer*>())
        t->stop();
    for (QTimer* t : largeWindow.findChildren<QTimer*>())
        t->stop();
    // The title is kept for the printed result, as a sign of which document the large window had
    // on display. The label is found by its object name, which must match the window's.
    const QString shown = largeWindow.findChild<QLabel*>(QStringLiteral("CustomerReceiptTitle"))->text();

    std::vector<double> smallMs;
    std::vector<double> largeMs;
    constexpr int kRounds = 15;
    // Each sample times 20 refreshes together and divides by 20, which evens out very short calls:
    // a batch of 4 ms counts as 0.2 ms per refresh.
    constexpr int kRefreshes = 20;
    for (int r = 0; r < kRounds; ++r) {
        smallMs.push_back(msOf([&] {
                              for (int i = 0; i < kRefreshes; ++i)
                                  smallWindow.refreshLatestSale();
                          })
                          / kRefreshes);
        largeMs.push_back(msOf([&] {
                              for (int i = 0; i < kRefreshes; ++i)
                                  largeWindow.refreshLatestSale();
                          })
                          / kRefreshes);
    }
    const double a = medianOf(smallMs);
    const double b = medianOf(largeMs);
    // A single full read, taken after the rounds and printed for scale only; it has no part in the
    // ratio.
    const double all = msOf([&] { large->getDocuments(large->currentTenantId(), QString()); });
    std::printf("one refresh: %.3f ms at 1,000 documents, %.3f ms at 100,000 (showing \"%s\"); reading all "
                "100,000 once: %.1f ms\n",
                a, b, qPrintable(shown), all);
    // With 0.2 ms on the small store and 0.3 ms on the large one this prints 1.50, while a cost
    // proportional to the history would come out near 100.
    std::printf("ratio customer_display_100000_vs_1000 = %.2f (target <= 2)\n", b / a);
    return 0;
}
