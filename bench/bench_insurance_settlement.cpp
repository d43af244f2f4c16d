// Settling an insurance panel claim in a store of 100,000 documents against one of 1,000: the panel
// invoice is found by its id and paid through the invoice payment, so no other document is read
// and the cost does not grow with the documents.
#include "BenchData.h"
#include "BenchStore.h"
#include "BenchTiming.h"

#include "store/families/contracts/InsuranceSplitClaimRecord.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <memory>

using namespace zuvenika;

namespace {

constexpr int kInsuranceSettlementRounds = 25;

// A store of that many documents with kRounds open claims, each with its panel invoice.
bench::BenchStore storeWith(qint64 documents, QStringList* claimIds)
{
    QString error;
    auto store = bench::BenchData::openStoreWith(QStringLiteral("insurance_%1").arg(documents), 0, documents, &error);
    if (!store) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return nullptr;
    }
    for (int i = 0; i < kInsuranceSettlementRounds; ++i) {
        InsuranceSplitClaimRecord claim;
        claim.patient_or_client_name = QStringLiteral("Patient %1").arg(i);
        claim.insurer_panel_name = QStringLiteral("Jubilee Health");
        claim.gross_bill_amount = 5000;
        claim.client_copay_amount = 500;
        if (!store->recordInsuranceSplitClaim(QString(), claim, nullptr, nullptr, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return nullptr;
        }
        claimIds->append(claim.id);
    }
    return store;
}

double settleOnce(VaultCore& store, const QString& claimId)
{
    QElapsedTimer t;
    t.start();
    const bool settled = store.settleInsurancePanelClaim(QString(), claimId, QStringLiteral("Bank Transfer"),
                                                         QStringLiteral("EFT-1"));
    const double ms = double(t.nsecsElapsed()) / 1e6;
    return settled ? ms : -1;
}

} // namespace

int zuvenika_bench_insurance_settlement_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList smallIds, largeIds;
    auto small = storeWith(1000, &smallIds);
    auto large = storeWith(100000, &largeIds);
    if (!small || !large)
        return 1;
    std::vector<double> smallTimes, largeTimes;
    for (int i = 0; i < kInsuranceSettlementRounds; ++i) {
        smallTimes.push_back(settleOnce(small.core(), smallIds[i]));
        largeTimes.push_back(settleOnce(large.core(), largeIds[i]));
        if (smallTimes.back() < 0 || largeTimes.back() < 0) {
            std::fprintf(stderr, "a claim was not settled\n");
            return 1;
        }
    }
    const double s = bench::medianOf(smallTimes), l = bench::medianOf(largeTimes);
    std::printf("settleInsurancePanelClaim: %.3f ms with 1,000 documents; %.3f ms with 100,000\n", s, l);
    std::printf("ratio insurance_settlement = %.2f (target <= 2)\n", l / s);
    return 0;
}
