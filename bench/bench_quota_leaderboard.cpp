// The sales quota leaderboard for 20 staff members in a store of 100,000 documents against one read
// of the same tenant's documents: the documents are read once for all members, not once a member.
#include "BenchData.h"
#include "BenchTiming.h"

#include "store/documents/FinancialDocument.h"
#include "store/families/suppliers/StaffQuotaLeaderboardEntry.h"
#include "store/staff/StaffMember.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

using namespace zuvenika;

namespace {

constexpr int kQuotaLeaderboardRounds = 5;
constexpr int kQuotaLeaderboardStaff = 20;
const QString kMonth = QStringLiteral("2025-03");

} // namespace

int zuvenika_bench_quota_leaderboard_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString error;
    auto store = bench::BenchData::openStoreWith(QStringLiteral("quota_leaderboard"), 0, 100000, &error);
    if (!store || !bench::BenchData::fillStaffRaw(store->databasePath(), store->currentTenantId(), kQuotaLeaderboardStaff, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const QString tenant = store->currentTenantId();
    for (const StaffMember& m : store->getStaffMembers(tenant))
        store->setStaffMonthlyQuota(tenant, m.id, kMonth, 100000, 5);

    // Rounds alternate, so both sides see the same state of the machine.
    std::size_t rows = 0;
    qsizetype documents = 0;
    std::vector<double> reads, boards;
    for (int r = 0; r < kQuotaLeaderboardRounds; ++r) {
        QElapsedTimer t;
        t.start();
        documents = store->getDocuments(tenant, QString()).size();
        reads.push_back(double(t.nsecsElapsed()) / 1e6);
        t.restart();
        rows = store->computeStaffQuotaLeaderboard(tenant, kMonth).size();
        boards.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    const double read = bench::medianOf(reads), board = bench::medianOf(boards);
    if (rows != std::size_t(kQuotaLeaderboardStaff) || documents < 100000) {
        std::fprintf(stderr, "%zu rows over %lld documents\n", rows, qlonglong(documents));
        return 1;
    }
    std::printf("getDocuments: %.1f ms; computeStaffQuotaLeaderboard for %d staff: %.1f ms\n", read, kQuotaLeaderboardStaff, board);
    std::printf("ratio quota_leaderboard = %.2f (target <= 1.5)\n", board / read);
    return 0;
}
