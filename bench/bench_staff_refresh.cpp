// The team page with 500 staff, 20,000 shifts, 20,000 tasks and 5,000 pay records: one refresh
// (reads, figures, badges and the rows on screen) against the store's reads of the same
// (staff, shifts, tasks, pay and roles), timed in turn in each round; and how many refreshes a
// burst of 100 store changes in one turn of the event loop makes.
//
// Target: at most 2x. The rows may cost no more than the reads: the tables are described rows
// whose cell widgets are made only for the rows shown.
#include "BenchData.h"
#include "BenchStore.h"
#include "BenchTiming.h"

#include "pages/staff/StaffPage.h"
#include "store/VaultCore.h"
#include "store/payroll/PayrollRecord.h"
#include "store/payroll/TaskItem.h"
#include "store/staff/AttendanceRecord.h"
#include "store/staff/StaffMember.h"
#include "ui/registers/RegisterTableModel.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>

#include <cstdio>
#include <vector>

using namespace zuvenika;
using zuvenika::bench::BenchData;
using zuvenika::bench::medianOf;

int zuvenika_bench_staff_refresh_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString name = QStringLiteral("staff-refresh");
    QString error;
    bench::BenchStore db = BenchData::openStoreWith(name, 0, 0, &error);
    if (!db
        || !BenchData::signInOwner(*db, db->currentTenantId(), QStringLiteral("Bench Shop"),
                                   QStringLiteral("Bench Owner"))) {
        std::printf("setup failed: %s\n", qPrintable(error));
        return 1;
    }
    const QString tenant = db->currentTenantId();
    if (!BenchData::fillStaffRaw(db->databasePath(), tenant, 500, &error)) {
        std::printf("staff not written: %s\n", qPrintable(error));
        return 1;
    }
    const QDateTime start(QDate(2026, 1, 1), QTime(5, 0), Qt::UTC);
    for (int i = 0; i < 20000; ++i) {
        AttendanceRecord r;
        r.id = VaultCore::newUuid();
        r.tenant_id = tenant;
        r.staff_member_id = QStringLiteral("staff-%1").arg(i % 500);
        r.staff_name = QStringLiteral("Member %1").arg(i % 500);
        r.check_in = start.addSecs(qint64(i) * 600).toString(Qt::ISODate);
        // One shift in ten is still open, so row buttons are part of what is shown.
        if (i % 10 != 0)
            r.check_out = start.addSecs(qint64(i) * 600 + 28800).toString(Qt::ISODate);
        TaskItem t;
        t.id = VaultCore::newUuid();
        t.tenant_id = tenant;
        t.staff_member_id = r.staff_member_id;
        t.staff_name = r.staff_name;
        t.title = QStringLiteral("Restock aisle %1").arg(i % 40);
        t.priority = i % 3 == 0 ? QStringLiteral("high") : QStringLiteral("medium");
        t.status = i % 2 == 0 ? QStringLiteral("completed") : QStringLiteral("pending");
        t.created_at = r.check_in;
        if (!db->upsertAttendance(r, false) || !db->upsertTask(t, false)) {
            std::printf("shift or task %d not written\n", i);
            return 1;
        }
        if (i < 5000) {
            PayrollRecord p;
            p.id = VaultCore::newUuid();
            p.tenant_id = tenant;
            p.staff_member_id = r.staff_member_id;
            p.staff_name = r.staff_name;
            p.pay_period = QStringLiteral("20%1-%2").arg(16 + i / 5000 / 12).arg(1 + i % 12, 2, 10, QLatin1Char('0'));
            p.basic_salary = 30000 + i % 17 * 1000;
            p.net_pay = p.basic_salary * 0.82;
            if (!db->upsertPayrollRecord(p, false)) {
                std::printf("pay record %d not written\n", i);
                return 1;
            }
        }
    }

    auto page = std::make_unique<StaffPage>(db.get());
    page->resize(1360, 860);
    page->show();
    QCoreApplication::processEvents();

    std::vector<double> reads, refreshes;
    qsizetype counted = 0;
    for (int round = 0; round < 7; ++round) {
        reads.push_back(bench::msOf([&] {
            counted = db->getStaffMembers(tenant).size() + db->getAttendances(tenant).size()
                + db->getTasks(tenant).size() + db->getPayrollRecords(tenant).size() + db->getRoles(tenant).size();
        }));
        refreshes.push_back(bench::msOf([&] {
            page->refresh();
            QCoreApplication::processEvents();
        }));
    }
    const double readMs = medianOf(reads);
    const double refreshMs = medianOf(refreshes);

    // Each refresh replaces the rows of the directory table once.
    int refreshed = 0;
    auto* directory = page->findChild<RegisterTableModel*>();
    QObject::connect(directory, &QAbstractItemModel::modelReset, [&refreshed] { ++refreshed; });
    for (int i = 0; i < 100; ++i)
        emit db->dataChanged();
    QCoreApplication::processEvents();
    std::printf("%lld records read in %.1f ms; refresh of the page %.1f ms\n", static_cast<long long>(counted), readMs,
                refreshMs);
    page.reset();
    db.reset();
    QDir(BenchData::workDir(name)).removeRecursively();
    std::printf("a burst of 100 store changes in one turn: %d refresh(es) (target 1)\n", refreshed);
    std::printf("ratio staff_refresh_vs_read = %.2f (target <= 2)\n", refreshMs / readMs);
    return refreshed == 1 ? 0 : 1;
}
