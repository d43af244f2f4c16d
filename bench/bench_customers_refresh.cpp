// The customers page with 2,000 customers and 50,000 documents: one refresh (every customer's
// debt, the cards, the directory, the campaigns and the feedback) and one keystroke in the
// directory search, each against the store's two reads of the same data (the customers and the
// documents), timed in turn in every round.
//
// Target held: at most 2x. The debts come from one pass over the documents, so the refresh grows
// with customers plus documents, never with both multiplied; the directory is a model whose
// cells are drawn for the rows on screen; a keystroke narrows the last read without reading again.
#include "BenchData.h"
#include "BenchStore.h"
#include "BenchTiming.h"

#include "pages/customers/CustomersPage.h"
#include "store/documents/FinancialDocument.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace zuvenika;
using zuvenika::bench::BenchData;
using zuvenika::bench::medianOf;

int zuvenika_bench_customers_refresh_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString name = QStringLiteral("customers-refresh");
    const qint64 customerCount = 2000;
    const qint64 documentCount = 50000;
    QString error;
    QDir(BenchData::workDir(name)).removeRecursively();
    bench::BenchStore db = BenchData::openStoreWith(name, customerCount, documentCount, &error);
    if (!db || !BenchData::signInOwner(*db, db->currentTenantId(), QStringLiteral("Bench Shop"),
                                       QStringLiteral("Bench Owner"))) {
        std::printf("setup failed: %s\n", qPrintable(error));
        return 1;
    }
    const QString tenant = db->currentTenantId();

    CustomersPage page(db.get(), nullptr);
    page.resize(1360, 860);
    page.show();
    QCoreApplication::processEvents();
    auto* table = page.findChild<QTableView*>(QStringLiteral("CustomersTable"));
    auto* search = page.findChild<QLineEdit*>(QStringLiteral("CustomerSearch"));
    if (!table || !search) {
        std::printf("setup failed: the directory is not there\n");
        return 1;
    }

    int read = 0;
    int listed = 0;
    int found = 0;
    std::vector<double> readMs;
    std::vector<double> refreshMs;
    std::vector<double> keyMs;
    for (int round = 0; round < 7; ++round) {
        readMs.push_back(bench::msOf([&] {
            read = int(db->getCustomers(tenant).size()) + int(db->getDocuments(tenant, QString()).size());
        }));
        search->clear();
        refreshMs.push_back(bench::msOf([&] {
            page.refresh();
            QCoreApplication::processEvents();
        }));
        listed = table->model()->rowCount();
        // One keystroke: the last letter of a search taken back, so every customer is listed
        // again from the last read.
        search->setText(QStringLiteral("x"));
        QCoreApplication::processEvents();
        keyMs.push_back(bench::msOf([&] {
            search->setText(QString());
            QCoreApplication::processEvents();
        }));
        found = table->model()->rowCount();
    }
    const double readMedian = medianOf(readMs);
    const double refreshMedian = medianOf(refreshMs);
    const double keyMedian = medianOf(keyMs);
    std::printf("%lld customers and %lld documents (%d rows read) in %.1f ms; page refresh listing %d customers "
                "%.1f ms (ratio %.2f); one keystroke listing %d customers %.1f ms (ratio %.2f)\n",
                customerCount, documentCount, read, readMedian, listed, refreshMedian, refreshMedian / readMedian,
                found, keyMedian, keyMedian / readMedian);
    std::printf("ratio customers_refresh_2000x50000 = %.2f (target <= 2)\n",
                std::max(refreshMedian, keyMedian) / readMedian);
    return 0;
}
