// Marking a fiscal queue of 10,000 queued entries signed against one of 100: the batch reads the
// list once, moves every queued entry in that pass and writes the list once with one audit event,
// so its cost grows with the list only by that pass and by what encrypting and storing it takes.
#include "BenchStore.h"
#include "BenchTiming.h"
#include "OperationsBench.h"
#include "VaultDatabaseTestAccess.h"

#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/families/industry/services/StatutoryFiscalQueueEntry.h"
#include "store/frame/FamilyList.h"
#include "store/frame/FamilyRegistry.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

const QString kQueueKey = QStringLiteral("statutory_fiscal_queue_bench-tenant");

StatutoryFiscalQueueEntry queuedEntry(int i)
{
    StatutoryFiscalQueueEntry e;
    e.id = VaultCore::newUuid();
    e.tenant_id = QStringLiteral("bench-tenant");
    e.fiscal_queue_number = QStringLiteral("FSC-QRY-%1").arg(i + 1, 4, 10, QLatin1Char('0'));
    e.invoice_doc_number = QStringLiteral("INV-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    e.customer_name = QStringLiteral("Retail Tax Buyer");
    e.taxable_amount = 1000 + i % 50;
    e.vat_amount = 160;
    e.control_unit_signature_hash = QStringLiteral("CU-SIG-%1").arg(i, 16, 16, QLatin1Char('0')).toUpper();
    e.status = QStringLiteral("queued_local");
    e.created_at = QStringLiteral("2026-01-01T08:00:00.000Z");
    return e;
}

// A store holding n queued entries, and the stored text that puts them back in the queue.
BenchStore storeWithQueue(int n, QString* queued)
{
    auto store = OperationsBench::freshStore(QStringLiteral("fiscal_%1").arg(n));
    if (!store)
        return nullptr;
    const bool written = VaultDatabaseTestAccess::writeTransaction(*store, [&] {
        FamilyList<StatutoryFiscalQueueEntry> queue(*store, kStatutoryFiscalQueue, QString());
        for (int i = 0; i < n; ++i)
            queue.insertFront(queuedEntry(i));
        return queue.save(*store);
    });
    if (!written)
        return nullptr;
    *queued = store->getSecret(kQueueKey);
    return store;
}

double retryOnce(VaultDatabase& store, const QString& queued, int expected)
{
    store.setSecret(kQueueKey, queued); // the whole queue back to "queued_local", untimed
    store.getStatutoryFiscalQueue(QString()); // read once, as the desk has it open
    int moved = 0;
    const double ms = msOf([&] { store.retryOfflineFiscalQueueBatch(QString(), &moved); });
    if (moved != expected)
        std::printf("the batch moved %d of %d entries\n", moved, expected);
    return ms;
}

} // namespace

int zuvenika_bench_fiscal_retry_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString smallText, largeText;
    auto small = storeWithQueue(100, &smallText);
    auto large = storeWithQueue(10000, &largeText);
    if (!small || !large) {
        std::printf("the queues could not be written\n");
        return 1;
    }
    // The two in turn in every round, so that both meet the same load of the machine.
    std::vector<double> onSmall, onLarge;
    for (int round = 0; round < 15; ++round) {
        onSmall.push_back(retryOnce(*small, smallText, 100));
        onLarge.push_back(retryOnce(*large, largeText, 10000));
    }
    const double smallMs = medianOf(onSmall), largeMs = medianOf(onLarge);
    std::printf("retryOfflineFiscalQueueBatch: %.3f ms over 100 queued; %.3f ms over 10,000 queued\n", smallMs,
                largeMs);
    std::printf("ratio fiscal_retry_10000_vs_100 = %.2f (target <= 150)\n", largeMs / smallMs);
    return 0;
}
