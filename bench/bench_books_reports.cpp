// The books reports over a large shop, each against the store reads it makes, in one run:
// inventory valuation over 100,000 active items (getInventoryItems), the staff register over
// 100,000 attendance records and 10,000 payroll records (getStaffMembers, getAttendances,
// getPayrollRecords), payables ageing over 2,000 vendors and 100,000 bills (getVendors,
// getExpensesAndBills), and the balance sheet and trial balance over a ledger of 100,000 documents
// and those bills (computeChartOfAccountsWithBalances). Each report is one pass over its lists with
// map look-ups, so the slowest ratio stays near 1.
#include "BenchDocuments.h"
#include "BenchStore.h"
#include "BenchTiming.h"
#include "KeptStore.h"

#include "services/reports/TypesetReportEngine.h"
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/LedgerAccount.h"
#include "store/ledger/Vendor.h"
#include "store/payroll/PayrollRecord.h"
#include "store/settings/TenantConfig.h"
#include "store/settings/UserProfile.h"
#include "store/staff/AttendanceRecord.h"
#include "store/staff/StaffMember.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

// Builds a shop from loop indexes and times five reports on it against the plain store reads
// behind them. openBooks gives KeptStore a callback that stores the tenant, the owner and the
// accounts and then calls fillBooks. The main function holds one BooksCase per report and in three
// rounds times its reads and its build in turn. The documents of the last round are then counted
// against the sizes below, and the medians and ratios are printed only when the counts match. The
// fill, that check and the request's period share these sizes.
const QString kBooksTenant = QStringLiteral("tenant-books-bench");
constexpr int kBooksReportsItems = 100000;
constexpr int kShifts = 100000;
constexpr int kPayslips = 10000;
constexpr int kBooksReportsStaff = 60;
constexpr int kVendors = 2000;
constexpr int kBills = 100000;
constexpr int kBooksReportsDocuments = 100000;

// A shift every ten minutes from 1 Jan 2025 (UTC), eight hours long; the last one still open.
QDateTime shiftStart(int i)
{
    // Shift 144 opens exactly one day after shift 0, and the last, 99,999, at 16:30 on 26 November
    // 2026. The sales documents and the request's period are reckoned from here too, so a new
    // first day moves them as well.
    return QDateTime(QDate(2025, 1, 1), QTime(6, 0), Qt::UTC).addSecs(600LL * i);
}

// The items go in as one list first, then everything else inside one runAsOneOperation. A write
// that fails ends the callback at once with false, and the loops after it do not run.
bool fillBooks(VaultDatabase& db, QString* error)
{
    // The T and the Z are plain letters in this format, not a conversion: the Z is true only
    // because shiftStart gives UTC times. Shift 0 is written as 2025-01-01T06:00:00.000Z.
    const QString iso = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ");
    QList<InventoryItem> items;
    items.reserve(kBooksReportsItems);
    for (int i = 0; i < kBooksReportsItems; ++i) {
        InventoryItem item;
        item.id = QStringLiteral("books-item-%1").arg(i);
        item.tenant_id = kBooksTenant;
        item.sku = QStringLiteral("SKU-%1").arg(i, 6, 10, QLatin1Char('0'));
        item.name = QStringLiteral("Catalogue product %1").arg(i, 6, 10, QLatin1Char('0'));
        // Stock runs from 0 to 59, so 1,667 items have none. The check in the main function still
        // expects a valuation row for each of them.
        item.stock_qty = i % 60;
        item.low_stock_threshold = 5;
        item.cost_price = 20 + i % 400;
        item.unit_price = 30 + i % 520;
        items << item;
    }
    if (!db.upsertInventoryItems(items, false, error))
        return false;
    return db.runAsOneOperation(
        QString(),
        [&] {
            for (int i = 0; i < kBooksReportsStaff; ++i) {
                StaffMember m;
                m.id = QStringLiteral("books-staff-%1").arg(i);
                m.tenant_id = kBooksTenant;
                m.name = QStringLiteral("Team member %1").arg(i);
                if (!db.upsertStaffMember(m, false))
                    return false;
            }
            for (int i = 0; i < kShifts; ++i) {
                AttendanceRecord a;
                a.id = QStringLiteral("books-shift-%1").arg(i);
                a.tenant_id = kBooksTenant;
                // Shifts go round the 60 staff in turn, so one member's shifts start 60 x 10
                // minutes = 10 hours apart. At eight hours each they never overlap; fewer than 48
                // staff would make them do so.
                a.staff_member_id = QStringLiteral("books-staff-%1").arg(i % kBooksReportsStaff);
                a.staff_name = QStringLiteral("Team member %1").arg(i % kBooksReportsStaff);
                a.check_in = shiftStart(i).toString(iso);
                a.check_out = i == kShifts - 1 ? QString() : shiftStart(i).addSecs(8 * 3600).toString(iso);
                if (!db.upsertAttendance(a, false))
                    return false;
            }
            for (int i = 0; i < kPayslips; ++i) {
                PayrollRecord p;
                p.id = QStringLiteral("books-pay-%1").arg(i);
                p.tenant_id = kBooksTenant;
                p.staff_member_id = QStringLiteral("books-staff-%1").arg(i % kBooksReportsStaff);
                p.staff_name = QStringLiteral("Team member %1").arg(i % kBooksReportsStaff);
                // Each block of 60 payslips is one month, which gives a member at most one payslip
                // a month: 0 to 59 fall in 2015-01, and the last 40 in 2028-11.
                p.pay_period = QDate(2015, 1, 1).addMonths(i / kBooksReportsStaff).toString(QStringLiteral("yyyy-MM"));
                // The remainder is taken before the product, so salaries run from 30,000 to
                // 49,000. As 60 is a multiple of 20, a member earns the same every month: payslips
                // 21 and 81 are both for member 21 at 31,000, net 28,800.
                p.basic_salary = 30000 + i % 20 * 1000;
                p.allowances = 2000;
                p.deductions = 4200;
                p.net_pay = p.basic_salary + p.allowances - p.deductions;
                p.status = QStringLiteral("paid");
                if (!db.upsertPayrollRecord(p, false, error))
                    return false;
            }
            for (int i = 0; i < kVendors; ++i) {
                Vendor v;
                v.id = QStringLiteral("books-vendor-%1").arg(i);
                v.tenant_id = kBooksTenant;
                v.name = QStringLiteral("Supplier %1 Ltd").arg(i, 4, 10, QLatin1Char('0'));
                v.opening_balance = i % 3 == 0 ? 2500 : 0;
                if (!db.upsertVendor(v, false, error))
                    return false;
            }
            for (int i = 0; i < kBills; ++i) {
                ExpenseBill b;
                b.id = QStringLiteral("books-bill-%1").arg(i);
                b.tenant_id = kBooksTenant;
                b.record_type = i % 4 == 0 ? QStringLiteral("expense") : QStringLiteral("bill");
                b.ref_number = QStringLiteral("BILL-%1").arg(i, 6, 10, QLatin1Char('0'));
                // A bill names its vendor by text alone, so this pattern must stay the same as the
                // one in the vendor loop, padding included. Every vendor gets 50 bills, and as
                // 2,000 is a multiple of 4, all 50 share one status: vendor 4 has paid expenses
                // only, vendor 5 part-paid bills only.
                b.vendor_name = QStringLiteral("Supplier %1 Ltd").arg(i % kVendors, 4, 10, QLatin1Char('0'));
                b.status = i % 4 == 0 ? QStringLiteral("paid") : (i % 4 == 1 ? QStringLiteral("partial")
                                                                             : QStringLiteral("unpaid"));
                b.subtotal = 1000 + i % 900;
                b.total_amount = b.subtotal;
                b.amount_paid = i % 4 == 1 ? b.total_amount / 2 : 0;
                // Bill dates repeat after 700 days, from 1 January 2025 to 1 December 2026, so the
                // due dates spread over nearly two years instead of falling into one age.
                const QDate day = QDate(2025, 1, 1).addDays(i % 700);
                b.expense_date = day.toString(Qt::ISODate);
                b.due_date = day.addDays(30).toString(Qt::ISODate);
                if (!db.upsertExpenseBill(b, false, error))
                    return false;
            }
            for (int i = 0; i < kBooksReportsDocuments; ++i) {
                // Sales are five minutes apart, half the step of the shifts, so the last of them
                // falls on 14 December 2025, well inside the request's period.
                const FinancialDocument d =
                    benchOneLineSale(kBooksTenant, QStringLiteral("books-doc-"), QStringLiteral("books-item-"), kBooksReportsItems,
                                     i, shiftStart(0).addSecs(300LL * i));
                if (!db.saveDocument(d, false, error))
                    return false;
            }
            return true;
        },
        error);
}

BenchStore openBooks(QString* error)
{
    // The callback prints its line and flushes it before the long fill, so that the wait is
    // explained even when the output is buffered to a file.
    return KeptStore::open(QStringLiteral("books-reports-100000"), QStringLiteral("shop"),
                           [](VaultDatabase& db, QString* why) {
                               TenantConfig config;
                               config.id = kBooksTenant;
                               config.name = QStringLiteral("Books Bench Wholesale");
                               UserProfile owner;
                               owner.name = QStringLiteral("Amina Wanjiru");
                               std::printf("making the shop: %d items, %d shifts, %d payslips, %d vendors, %d bills, "
                                           "%d documents\n",
                                           kBooksReportsItems, kShifts, kPayslips, kVendors, kBills, kBooksReportsDocuments);
                               std::fflush(stdout);
                               // The chain stops at the first step that fails. The accounts are
                               // set up before fillBooks writes the bills and documents whose
                               // balances are later computed over them.
                               return db.saveTenantConfig(config) && db.saveUserProfile(owner)
                                   && db.ensureDefaultChartOfAccounts(kBooksTenant, why) && fillBooks(db, why);
                           },
                           error);
}

struct BooksCase
{
    const char* name;
    ReportKind kind;
    // Holds references to the store and tenant of the main function, so a case must not outlive
    // them.
    std::function<qsizetype()> reads; // the store reads the report makes; how many records they gave
    std::vector<double> readMs;
    std::vector<double> reportMs;
    TypesetDocument document;
    qsizetype records = 0;
};

} // namespace

int zuvenika_bench_books_reports_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QString error;
    QElapsedTimer made;
    made.start();
    auto db = openBooks(&error);
    if (!db) {
        std::printf("the shop could not be made: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("shop ready in %.1f s\n", made.elapsed() / 1000.0);
    // The records were written under kBooksTenant but are read under the store's current tenant.
    // The two must be the same, or the lists come back without them and the row check fails.
    const QString tenant = db->currentTenantId();
    VaultDatabase& store = *db;

    // The check after the rounds finds the documents by position, 0 to 4 in the order pushed here,
    // so a new case belongs at the end.
    std::vector<BooksCase> cases;
    cases.push_back({"inventory valuation", ReportKind::InventoryValuation,
                     [&] { return store.getInventoryItems(tenant, true).size(); }, {}, {}, {}, 0});
    cases.push_back({"staff register", ReportKind::StaffPayrollRegister,
                     [&] {
                         // With the shop as filled this is 60 + 100,000 + 10,000 = 110,060
                         // records.
                         return store.getStaffMembers(tenant).size() + store.getAttendances(tenant).size()
                             + store.getPayrollRecords(tenant).size();
                     },
                     {}, {}, {}, 0});
    cases.push_back({"payables ageing", ReportKind::PayablesAging,
                     [&] { return store.getVendors(tenant).size() + store.getExpensesAndBills(tenant, QString()).size(); },
                     {}, {}, {}, 0});
    cases.push_back({"balance sheet", ReportKind::BalanceSheet,
                     [&] { return store.computeChartOfAccountsWithBalances(tenant).size(); }, {}, {}, {}, 0});
    cases.push_back({"trial balance", ReportKind::TrialBalance,
                     [&] { return store.computeChartOfAccountsWithBalances(tenant).size(); }, {}, {}, {}, 0});

    // Every shift of the shop falls in the register's period.
    ReportFilterParams request;
    // The end is taken from the slot after the last shift, 16:40 on 26 November 2026 in UTC. Both
    // ends are turned into local dates, so the period covers the shifts in whatever time zone the
    // bench runs.
    request.fromDate = shiftStart(0).toLocalTime().date();
    request.toDate = shiftStart(kShifts).toLocalTime().date();
    for (int round = 0; round < 3; ++round) {
        for (BooksCase& c : cases) {
            request.kind = c.kind;
            // The lists are temporaries inside the timed call, so freeing them counts as part of
            // the reads. The record count is replaced each round, not added up.
            const auto timeRead = [&] { c.readMs.push_back(msOf([&] { c.records = c.reads(); })); };
            const auto timeReport = [&] {
                // The document of the round before is let go first: its freeing is not the build's.
                c.document = TypesetDocument();
                c.reportMs.push_back(msOf([&] { c.document = TypesetReportEngine::buildReport(db.get(), request); }));
            };
            // Which goes first changes from round to round.
            if (round % 2 == 0) {
                timeRead();
                timeReport();
            } else {
                timeReport();
                timeRead();
            }
        }
    }

    // One row in each counted table is not a record, so 100,001 rows stand for 100,000 items. A
    // table that is not there gives -1, which matches no expected size.
    const auto rows = [](const TypesetDocument& d, int table) {
        return d.tables.size() > table ? d.tables.at(table).rows.size() - 1 : -1;
    };
    const TypesetDocument& valuation = cases[0].document;
    const TypesetDocument& staff = cases[1].document;
    const TypesetDocument& payables = cases[2].document;
    // The staff register must list all 10,000 payslips, though their months reach well outside the
    // requested period. The balance sheet is known by its reference alone, while the trial balance
    // must have one row for each account its reads returned.
    if (rows(valuation, 0) != kBooksReportsItems || rows(staff, 0) != kShifts || rows(staff, 1) != kPayslips
        || rows(payables, 0) != kVendors || cases[3].document.reference != QLatin1String("FIN-BS")
        || rows(cases[4].document, 0) != cases[4].records) {
        std::printf("wrong reports: %lld items, %lld shifts, %lld payslips, %lld payees, %s, %lld accounts\n",
                    static_cast<long long>(rows(valuation, 0)), static_cast<long long>(rows(staff, 0)),
                    static_cast<long long>(rows(staff, 1)), static_cast<long long>(rows(payables, 0)),
                    qPrintable(cases[3].document.reference), static_cast<long long>(rows(cases[4].document, 0)));
        return 1;
    }
    double slowest = 0;
    for (const BooksCase& c : cases) {
        // Each round adds one time to both lists, so a single index serves the two.
        for (size_t i = 0; i < c.readMs.size(); ++i)
            std::printf("  %s round %zu: reads %.0f ms, report %.0f ms\n", c.name, i + 1, c.readMs[i], c.reportMs[i]);
        const double read = medianOf(c.readMs);
        const double report = medianOf(c.reportMs);
        std::printf("%s: reads of %lld records %.0f ms, report of %d pages %.0f ms (median of 3), ratio %.2f\n",
                    c.name, static_cast<long long>(c.records), read, c.document.pageCount, report, report / read);
        // The worst case is kept, not an average: ratios of 1.1, 1.4 and 0.9 would give 1.4. The
        // target is only printed, and the exit code is 0 whatever the ratio.
        slowest = std::max(slowest, report / read);
    }
    std::printf("ratio books_reports_100000_vs_read = %.2f (target <= 1.5)\n", slowest);
    return 0;
}
