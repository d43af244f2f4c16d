// The KPI detail dialog of today's sales over 50,000 stored documents, 1,000 of them saved today
// (the generated history of two years ends now, so a few dozen more fall on today): ten
// keystrokes typed into its search field, from the first until the table shows the result of the
// last (each keystroke's result drawn), against one refresh of the same dialog (the store read,
// the tiles and the rows), the two timed in turn in every round.
//
// Target held: at most 2x. A keystroke filters what the dialog last read (which every store
// change refreshes); it does not read the store again.
#include "BenchData.h"
#include "BenchStore.h"
#include "BenchTiming.h"

#include "dialogs/kpi/KpiDetailDialog.h"
#include "store/VaultCore.h"
#include "store/documents/FinancialDocument.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableView>
#include <QtTest/QTest>

#include <cstdio>
#include <vector>

using namespace zuvenika;
using zuvenika::bench::BenchData;
using zuvenika::bench::medianOf;

namespace {

// Today's sales, saved through the store as the till saves them: receipts and paid invoices,
// cash and M-Pesa, named customers.
bool saveTodaysSales(VaultCore& db, const QString& tenant, int n)
{
    const QDateTime start = QDateTime(QDate::currentDate(), QTime(0, 5)).toUTC();
    for (int i = 0; i < n; ++i) {
        FinancialDocument d;
        d.id = VaultCore::newUuid();
        d.tenant_id = tenant;
        const bool receipt = i % 4 != 0;
        d.doc_type = receipt ? QStringLiteral("receipt") : QStringLiteral("invoice");
        d.doc_number = QStringLiteral("%1-T-%2").arg(receipt ? "RCP" : "INV").arg(i + 1, 4, 10, QChar('0'));
        d.status = QStringLiteral("paid");
        d.grand_total = 100 + (i * 37) % 4000;
        d.tax_total = d.grand_total * 16 / 116;
        d.subtotal = d.grand_total - d.tax_total;
        d.customer_name = QStringLiteral("Customer %1").arg(i % 300, 3, 10, QChar('0'));
        d.payment_method = i % 3 ? QStringLiteral("Cash") : QStringLiteral("M-Pesa");
        d.created_at = start.addSecs(i * 40).toString(Qt::ISODateWithMs);
        if (!db.saveDocument(d, false))
            return false;
    }
    return true;
}

} // namespace

int zuvenika_bench_kpi_search_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString name = QStringLiteral("kpi-search");
    const int today = 1000;
    const qint64 documents = 50000;
    QString error;
    bench::BenchStore db = BenchData::openStoreWith(name, 0, documents - today, &error);
    if (!db
        || !BenchData::signInOwner(*db, db->currentTenantId(), QStringLiteral("Bench Shop"),
                                   QStringLiteral("Bench Owner"))
        || !saveTodaysSales(db.core(), db->currentTenantId(), today)) {
        std::printf("setup failed: %s\n", qPrintable(error));
        return 1;
    }

    auto dialog = std::make_unique<KpiDetailDialog>(KpiDetailDialog::TodaySales, db.get(), nullptr);
    dialog->show();
    QCoreApplication::processEvents();
    auto* search = dialog->findChild<QLineEdit*>();
    auto* table = dialog->findChild<QTableView*>(QStringLiteral("KpiDetailTable"));
    const int listed = table->model()->rowCount();
    const QString typed = QStringLiteral("rcp-t-0123"); // ten keystrokes; the last leaves one row

    std::vector<double> refreshes, searches;
    int found = -1;
    for (int round = 0; round < 9; ++round) {
        QElapsedTimer t;
        t.start();
        dialog->refresh();
        QCoreApplication::processEvents();
        refreshes.push_back(double(t.nsecsElapsed()) / 1000.0);

        t.start();
        for (const QChar c : typed) {
            QTest::keyClicks(search, QString(c));
            QCoreApplication::processEvents(); // the keystroke's result drawn before the next
        }
        searches.push_back(double(t.nsecsElapsed()) / 1000.0);
        found = table->model()->rowCount();
        search->clear();
        QCoreApplication::processEvents();
    }
    const double refreshUs = medianOf(refreshes);
    const double searchUs = medianOf(searches);

    dialog.reset();
    db.reset();
    QDir(BenchData::workDir(name)).removeRecursively();
    std::printf("%lld documents, %d of them today (listed %d); one refresh %.1f ms; ten keystrokes %.1f ms "
                "(%.2f ms each), %d row(s) left\n",
                documents, today, listed, refreshUs / 1000.0, searchUs / 1000.0, searchUs / 10000.0, found);
    std::printf("ratio kpi_search_10_keys_vs_refresh = %.2f (target <= 2)\n", searchUs / refreshUs);
    return listed >= today && found == 1 ? 0 : 1;
}
