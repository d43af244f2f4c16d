// Recording a dental procedure split between a co-pay receipt and a claim invoice onto 10,000
// stored procedures against onto 100: one commit holding both documents and the list rewritten
// whole, so the cost may grow with the list by what encrypting and storing it takes, while the
// second document adds only a constant.
#include "BenchStore.h"
#include "BenchTiming.h"
#include "OperationsBench.h"
#include "VaultDatabaseTestAccess.h"

#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/health/DentalToothChartProcedure.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/frame/FamilyList.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

DentalToothChartProcedure procedure(int i)
{
    DentalToothChartProcedure d;
    d.id = VaultCore::newUuid();
    d.procedure_number = QStringLiteral("DNT-CHR-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    d.patient_name = QStringLiteral("Patient Number %1 Achieng").arg(i, 6, 10, QLatin1Char('0'));
    d.patient_copay_receipt_doc = QStringLiteral("RCP-%1").arg(i, 6, 10, QLatin1Char('0'));
    d.insurer_claim_invoice_doc = QStringLiteral("INV-%1").arg(i, 6, 10, QLatin1Char('0'));
    d.created_at = QStringLiteral("2026-01-01T08:00:00.000Z");
    return d;
}

BenchStore storeWithProcedures(int n)
{
    auto store = OperationsBench::freshStore(QStringLiteral("dental_%1").arg(n));
    if (!store)
        return nullptr;
    const QString tenant = store->currentTenantId();
    const bool written = VaultDatabaseTestAccess::writeTransaction(*store, [&] {
        FamilyList<DentalToothChartProcedure> list(*store, kDentalToothChartProcedures, QString());
        for (int i = 0; i < n; ++i) {
            DentalToothChartProcedure d = procedure(i);
            d.tenant_id = tenant;
            list.insertFront(d);
        }
        return list.save(*store);
    });
    if (!written)
        return nullptr;
    faceOf<HealthVault>(*store).getDentalToothChartProcedures(QString()); // the cache warm, as the desk leaves it
    return store;
}

double splitOnce(VaultDatabase& store)
{
    DentalToothChartProcedure d;
    d.patient_name = QStringLiteral("Achieng Otieno");
    FinancialDocument copay, claim;
    QString error;
    return msOf([&] {
        if (!store.recordDentalProcedureWithSplitCover(QString(), d, QString(), QStringLiteral("M-Pesa"), &copay,
                                                       &claim, &error))
            std::printf("the procedure was refused: %s\n", qPrintable(error));
    });
}

} // namespace

int zuvenika_bench_dental_split_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    auto small = storeWithProcedures(100);
    auto large = storeWithProcedures(10000);
    if (!small || !large) {
        std::printf("the procedures could not be written\n");
        return 1;
    }
    // The two in turn in every round, so that both meet the same load of the machine.
    std::vector<double> onSmall, onLarge;
    for (int round = 0; round < 25; ++round) {
        onSmall.push_back(splitOnce(*small));
        onLarge.push_back(splitOnce(*large));
    }
    const double smallMs = medianOf(onSmall), largeMs = medianOf(onLarge);
    std::printf("recordDentalProcedureWithSplitCover (two documents): %.3f ms on 100 procedures; %.3f ms on 10,000\n",
                smallMs, largeMs);
    std::printf("ratio dental_split_10000_vs_100 = %.2f (target <= 40)\n", largeMs / smallMs);
    return 0;
}
