// Posting to a welfare passbook of 10,000 lines against one of 100: the post replays the cached
// passbook once and rewrites the stored value, so the cost grows with the list only by that pass
// and by what encrypting and storing the value takes.
#include "BenchStore.h"
#include "BenchTiming.h"
#include "OperationsBench.h"
#include "VaultDatabaseTestAccess.h"

#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/families/industry/ChamaWelfareEntry.h"
#include "store/frame/FamilyList.h"
#include "store/frame/FamilyRegistry.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

constexpr int kWelfareMembers = 40;

ChamaWelfareEntry passbookLine(int i)
{
    ChamaWelfareEntry e;
    e.id = VaultCore::newUuid();
    e.tenant_id = QStringLiteral("bench-tenant");
    e.entry_number = QStringLiteral("CHM-SAV-%1").arg(i + 1, 4, 10, QLatin1Char('0'));
    e.member_name = QStringLiteral("Member %1").arg(i % kWelfareMembers);
    // Mostly contributions, with advances and repayments among them, the pool never short.
    e.entry_type = i % 5 == 3 ? QStringLiteral("loan_disbursement")
                              : (i % 5 == 4 ? QStringLiteral("loan_repayment") : QStringLiteral("share_contribution"));
    e.amount = e.entry_type == QLatin1String("share_contribution") ? 2000 : 1500;
    e.interest_fee_amount = e.entry_type == QLatin1String("loan_disbursement") ? 75 : 0;
    e.created_at = QStringLiteral("2026-01-01T08:00:00.000Z");
    return e;
}

BenchStore storeWithPassbook(int n)
{
    auto store = OperationsBench::freshStore(QStringLiteral("welfare_%1").arg(n));
    if (!store)
        return nullptr;
    const FamilyCodec<ChamaWelfareEntry> codec{chamaWelfareEntryFromJson, chamaWelfareEntryToJson,
                                               &ChamaWelfareEntry::id, &ChamaWelfareEntry::entry_number};
    const bool written = VaultDatabaseTestAccess::writeTransaction(*store, [&] {
        FamilyList<ChamaWelfareEntry> passbook(*store, FamilyRegistry::chamaWelfareLedger, codec, QString());
        for (int i = 0; i < n; ++i)
            passbook.insertFront(passbookLine(i)); // the first made ends up last: the oldest
        return passbook.save(*store);
    });
    if (!written)
        return nullptr;
    store->getChamaWelfareLedger(QString()); // a warm cache, as once the passbook has been opened
    return store;
}

double postOnce(VaultDatabase& store)
{
    ChamaWelfareEntry e;
    e.member_name = QStringLiteral("Member 7");
    e.amount = 500;
    QString error;
    return msOf([&] {
        if (!store.recordChamaWelfareTransaction(QString(), e, &error))
            std::printf("the post was refused: %s\n", qPrintable(error));
    });
}

// The stored passbook's text written whole under another key: what storing the value alone costs.
double bareWriteOnce(VaultDatabase& store)
{
    const QString value = store.getSecret(QStringLiteral("chama_welfare_ledger_bench-tenant"));
    return msOf([&] { store.setSecret(QStringLiteral("bench_copy_of_passbook"), value); });
}

} // namespace

int zuvenika_bench_welfare_post_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    auto small = storeWithPassbook(100);
    auto large = storeWithPassbook(10000);
    if (!small || !large) {
        std::printf("the passbooks could not be written\n");
        return 1;
    }
    // The two in turn in every round, so that both meet the same load of the machine.
    std::vector<double> onSmall, onLarge, bareSmall, bareLarge;
    for (int round = 0; round < 25; ++round) {
        onSmall.push_back(postOnce(*small));
        onLarge.push_back(postOnce(*large));
        bareSmall.push_back(bareWriteOnce(*small));
        bareLarge.push_back(bareWriteOnce(*large));
    }
    const double smallMs = medianOf(onSmall), largeMs = medianOf(onLarge);
    std::printf("recordChamaWelfareTransaction: %.3f ms on 100 lines; %.3f ms on 10,000 lines\n", smallMs, largeMs);
    std::printf("bare setSecret of the passbook: %.3f ms for 100 lines; %.3f ms for 10,000 lines (10,000 vs 100: "
                "%.2f)\n",
                medianOf(bareSmall), medianOf(bareLarge), medianOf(bareLarge) / medianOf(bareSmall));
    std::printf("ratio welfare_post_10000_vs_100 = %.2f (target <= 40)\n", largeMs / smallMs);
    return 0;
}
