// Proposing the next employee number for a business with 2,000 staff against one with 10: the
// proposal must not grow with the staff list.
#include "BenchData.h"
#include "BenchStore.h"
#include "BenchTiming.h"

#include "services/EmpNumberGenerator.h"
#include "store/VaultDatabase.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

// Two stores are built that differ only in the number of staff, and the same proposal is asked of
// each many times. Each store is warmed up before its timed calls, and the ratio of the two
// medians is the result. The tenant id is shared by the saved configuration and the staff rows,
// which have to agree on it.
const QString kEmployeeNumberingTenant = QStringLiteral("bench-tenant");

BenchStore storeWithStaff(int staff)
{
    // The staff count is part of the directory name, so the stores of 10 and 2,000 do not share
    // one.
    const QString dir = BenchData::workDir(QStringLiteral("employee_numbering_%1").arg(staff));
    auto store = std::make_unique<VaultDatabase>();
    QString error;
    if (!store->open(dir, &error)) {
        std::fprintf(stderr, "cannot open the store: %s\n", qPrintable(error));
        return nullptr;
    }
    TenantConfig tc;
    tc.id = kEmployeeNumberingTenant;
    tc.name = QStringLiteral("Savannah Premium Enterprises Ltd");
    store->saveTenantConfig(tc);
    // The rows go into the database file by its path while the store is already open on it, after
    // the tenant has been saved.
    if (!BenchData::fillStaffRaw(store->databasePath(), kEmployeeNumberingTenant, staff, &error)) {
        std::fprintf(stderr, "cannot fill staff: %s\n", qPrintable(error));
        return nullptr;
    }
    return store;
}

// Median microseconds per call over several rounds.
double usPerCall(const VaultDatabase* store, int calls, QString* last)
{
    return medianUsPerCall(7, calls, [&] {
        *last = EmpNumberGenerator::previewNext(store, QStringLiteral("Sales & Point of Sale"),
                                                QStringLiteral("Cashier"), QDate(2026, 11, 5));
    });
}

} // namespace

int zuvenika_bench_employee_numbering_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const auto small = storeWithStaff(10);
    const auto large = storeWithStaff(2000);
    if (!small || !large)
        return 1;

    QString smallNext, largeNext;
    // The warm-up timings are dropped, and the texts are written again by the timed calls.
    usPerCall(small.get(), 50, &smallNext); // warm-up
    usPerCall(large.get(), 50, &largeNext);
    const double smallUs = usPerCall(small.get(), 300, &smallNext);
    const double largeUs = usPerCall(large.get(), 300, &largeNext);

    std::printf("previewNext, 10 staff: %.1f us per call (%s)\n", smallUs, qPrintable(smallNext));
    std::printf("previewNext, 2000 staff: %.1f us per call (%s)\n", largeUs, qPrintable(largeNext));
    std::printf("ratio employee_numbering = %.2f (target <= 3)\n", largeUs / smallUs);
    return 0;
}
