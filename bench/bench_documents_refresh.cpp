// The documents page with 50,000 stored documents: one refresh (read, filters, tiles and the rows
// on screen) against the store's read of the same documents, and how many rebuilds a burst of
// refresh requests in one turn of the event loop makes.
//
// Target held: at most 2x. The rows may cost no more than the read: the list is a model over the
// documents read, and only the rows on screen carry cell widgets.
#include "BenchData.h"
#include "BenchStore.h"
#include "BenchTiming.h"

#include "pages/documents/DocumentsPage.h"
#include "store/documents/FinancialDocument.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QTableView>

#include <cstdio>

using namespace zuvenika;
using zuvenika::bench::BenchData;
using zuvenika::bench::medianUsPerCall;

int zuvenika_bench_documents_refresh_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString name = QStringLiteral("documents-refresh");
    const qint64 documents = 50000;
    QString error;
    bench::BenchStore db = BenchData::openStoreWith(name, 0, documents, &error);
    if (!db || !BenchData::signInOwner(*db, db->currentTenantId(), QStringLiteral("Bench Shop"),
                                       QStringLiteral("Bench Owner"))) {
        std::printf("setup failed: %s\n", qPrintable(error));
        return 1;
    }
    const QString tenant = db->currentTenantId();
    int read = 0;
    const double readUs = medianUsPerCall(5, 1, [&] { read = int(db->getDocuments(tenant, QString()).size()); });

    auto page = std::make_unique<DocumentsPage>(db.get(), nullptr, nullptr, nullptr, nullptr);
    page->resize(1360, 860);
    page->show();
    QCoreApplication::processEvents();
    auto* table = page->findChild<QTableView*>(QStringLiteral("DocumentTable"));
    int rebuilds = 0;
    QObject::connect(table->model(), &QAbstractItemModel::modelReset, [&rebuilds] { ++rebuilds; });
    const double refreshUs = medianUsPerCall(5, 1, [&] {
        page->refresh();
        QCoreApplication::processEvents();
    });
    const int listed = table->model()->rowCount();

    rebuilds = 0;
    for (int i = 0; i < 25; ++i)
        page->refresh();
    emit db->dataChanged();
    emit db->permissionsChanged();
    QCoreApplication::processEvents();
    const int burst = rebuilds;

    page.reset();
    db.reset();
    QDir(BenchData::workDir(name)).removeRecursively();
    std::printf("%d documents read in %.1f ms; refresh of the page listing %d rows %.1f ms\n", read, readUs / 1000.0,
                listed, refreshUs / 1000.0);
    std::printf("a burst of 27 refresh requests in one turn: %d rebuild(s) (target 1)\n", burst);
    std::printf("ratio documents_refresh = %.2f (target <= 2)\n", refreshUs / readUs);
    return burst == 1 ? 0 : 1;
}
