// Live search on a 10,000-row record table: the time from a keystroke in the search field to the
// filtered table, and the cost of inserting 10,000 rows one by one with the search attached (a
// query standing, so every new row is tested) against the same inserts without it.
//
// Targets held: a keystroke filters 10,000 rows within 50 ms (typing stays fluid; the eye notices
// lag past about 100 ms), and attaching the search makes row-by-row inserts at most 1.5 times as
// costly (a module reloading its register must not slow down noticeably because of the search).
#include "BenchData.h"

#include "ui/tables/ModuleDialogPolish.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <cstdio>

using zuvenika::ModuleDialogPolish;
using zuvenika::bench::BenchData;

namespace {

constexpr int kRows = 10000;

// Includes the turn of the event loop after the inserts, where the attached search filters them.
double insertRowsMs(QTableWidget& table)
{
    QElapsedTimer timer;
    timer.start();
    for (int r = 0; r < kRows; ++r) {
        table.insertRow(r);
        BenchData::fillRecordRow(&table, r);
    }
    QCoreApplication::processEvents();
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int zuvenika_bench_live_search_main(int argc, char** argv)
{
    QApplication app(argc, argv);

    // Keystrokes: type a query, then take it back again, one key at a time.
    QTableWidget table;
    BenchData::fillRecordTable(&table, kRows);
    QLineEdit search;
    ModuleDialogPolish::attachLiveSearch(&search, &table);
    table.resize(900, 600);
    table.show();
    search.show();
    QCoreApplication::processEvents();
    const QString query = QStringLiteral("mango p");
    double worst = 0, total = 0;
    int keys = 0;
    auto key = [&](Qt::Key k, QChar c) {
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(&search, k, Qt::NoModifier);
        if (!c.isNull() && !search.text().endsWith(c))
            std::printf("keystroke not delivered\n");
        const double ms = timer.nsecsElapsed() / 1e6;
        worst = std::max(worst, ms);
        total += ms;
        ++keys;
    };
    for (QChar c : query)
        key(Qt::Key(c.toUpper().unicode()), c);
    int visible = 0;
    for (int r = 0; r < kRows; ++r)
        visible += !table.isRowHidden(r);
    for (int i = 0; i < query.size(); ++i)
        key(Qt::Key_Backspace, QChar());
    std::printf("keystroke to filtered table (%d rows, %d keys): mean %.2f ms, worst %.2f ms (target <= 50 ms); "
                "%d rows matched \"%s\"\n",
                kRows, keys, total / keys, worst, visible, qPrintable(query));

    // Inserts: the same rows into a bare table and into one with the search attached and a query set.
    QTableWidget detached;
    detached.setColumnCount(BenchData::recordColumns());
    const double detachedMs = insertRowsMs(detached);
    QTableWidget attached;
    attached.setColumnCount(BenchData::recordColumns());
    QLineEdit attachedSearch;
    ModuleDialogPolish::attachLiveSearch(&attachedSearch, &attached);
    attachedSearch.setText(QStringLiteral("mango"));
    const double attachedMs = insertRowsMs(attached);
    int attachedVisible = 0;
    for (int r = 0; r < kRows; ++r)
        attachedVisible += !attached.isRowHidden(r);
    std::printf("insert %d rows one by one: detached %.1f ms, search attached %.1f ms (%d rows left visible)\n",
                kRows, detachedMs, attachedMs, attachedVisible);
    std::printf("keystroke worst = %.2f ms (target <= 50)\n", worst);
    std::printf("ratio live_search = %.2f (target <= 1.5)\n", attachedMs / detachedMs);
    return 0;
}
