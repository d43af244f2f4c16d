// Billing a job card among 10,000 stored cards against the bare write of the same list's value at
// the same size, the two timed in turn: the card is found by id in the cached list and only it is
// re-encoded, so the rewrite of the one encrypted list is what grows with the data, and the billing
// (the invoice's save among it) must add little to it. The same among 100 cards is printed for the
// growth from 100 to 10,000.
#include "BenchStore.h"
#include "BenchTiming.h"
#include "OperationsBench.h"
#include "VaultDatabaseTestAccess.h"

#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/counter/ServiceJobCard.h"
#include "store/frame/FamilyList.h"
#include "store/frame/FamilyRegistry.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <memory>

using namespace zuvenika;

namespace {

const QString kBenchJobTenant = QStringLiteral("bench-tenant");
constexpr int kJobcardBillRounds = 25;

bench::BenchStore storeWithCards(int n, std::vector<QString>* ids)
{
    auto store = bench::OperationsBench::freshStore(QStringLiteral("jobcards_%1").arg(n));
    if (!store)
        return nullptr;
    const FamilyCodec<ServiceJobCard> codec{serviceJobCardFromJson, serviceJobCardToJson, &ServiceJobCard::id,
                                            &ServiceJobCard::job_number};
    const bool filled = VaultDatabaseTestAccess::writeTransaction(*store, [&] {
        FamilyList<ServiceJobCard> list(*store, FamilyRegistry::serviceJobCards, codec, QString());
        for (int i = 0; i < n; ++i) {
            ServiceJobCard c;
            c.id = VaultCore::newUuid();
            c.tenant_id = kBenchJobTenant;
            c.job_number = QStringLiteral("JOB-%1").arg(i + 1, 4, 10, QLatin1Char('0'));
            c.customer_name = QStringLiteral("Customer %1").arg(i);
            c.customer_phone = QStringLiteral("0712%1").arg(i, 6, 10, QLatin1Char('0'));
            c.asset_description = QStringLiteral("Toyota Prado");
            c.serial_or_plate = QStringLiteral("KDM %1A").arg(i % 1000);
            c.reported_fault = QStringLiteral("Brake pads worn, service due");
            c.technician_name = QStringLiteral("Otieno");
            c.labour_charge = 1500;
            DocumentLineItem part;
            part.name = QStringLiteral("Brake pads");
            part.quantity = 2;
            part.unit_price = 1000;
            c.parts_used = {part};
            c.created_at = QStringLiteral("2026-01-01T08:00:00.000Z");
            c.updated_at = c.created_at;
            list.insertFront(c);
            ids->push_back(c.id);
        }
        return list.save(*store);
    });
    if (!filled)
        return nullptr;
    store->getServiceJobCards(QString()); // a warm cache, as after the desk was opened
    return store;
}

double billOnce(VaultDatabase& store, const QString& id)
{
    FinancialDocument doc;
    QElapsedTimer t;
    t.start();
    const bool ok = store.completeServiceJobCardInvoice(QString(), id, QStringLiteral("Cash"), &doc);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    if (!ok)
        std::printf("billing failed\n");
    return ms;
}

double bareJobCardsSetSecret(VaultDatabase& store, const QString& value)
{
    QElapsedTimer t;
    t.start();
    store.setSecret(QStringLiteral("bench_copy_of_job_cards"), value);
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int zuvenika_bench_jobcard_bill_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::vector<QString> smallIds, largeIds;
    auto small = storeWithCards(100, &smallIds);
    auto large = storeWithCards(10000, &largeIds);
    if (!small || !large)
        return 1;
    const QString key = QStringLiteral("service_job_cards_") + kBenchJobTenant;
    const QString smallValue = small->getSecret(key), largeValue = large->getSecret(key);
    std::vector<double> opSmall, opLarge, bareSmall, bareLarge;
    for (int round = 0; round < kJobcardBillRounds; ++round) {
        // Each round bills a card not billed yet, from the middle of the list.
        opSmall.push_back(billOnce(*small, smallIds[std::size_t(50 + round)]));
        opLarge.push_back(billOnce(*large, largeIds[std::size_t(5000 + round)]));
        bareSmall.push_back(bareJobCardsSetSecret(*small, smallValue));
        bareLarge.push_back(bareJobCardsSetSecret(*large, largeValue));
    }
    const double s = bench::medianOf(opSmall), l = bench::medianOf(opLarge);
    const double bs = bench::medianOf(bareSmall), bl = bench::medianOf(bareLarge);
    std::printf("completeServiceJobCardInvoice: %.3f ms among 100 cards; %.3f ms among 10,000 (10,000 vs 100: %.2f)\n",
                s, l, l / s);
    std::printf("bare setSecret of the list: %.3f ms for 100; %.3f ms for 10,000 (10,000 vs 100: %.2f)\n", bs, bl,
                bl / bs);
    std::printf("one billing among 10,000 cards: %.3f ms, the bare write of the list %.3f ms\n", l, bl);
    std::printf("ratio jobcard_bill_vs_bare_write = %.2f (target <= 1.5)\n", l / bl);
    return 0;
}
