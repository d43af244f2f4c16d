// The sale screen's catalogue: a keystroke in the search field until the list shows its rows, and a
// scanned barcode until its line shows in the cart, with 100,000 items against 1,000.
//
// Target held: at most 2x for each. The screen's work per keystroke or scan must not grow with the
// catalogue: the list renders only what is visible and finds a broad search's rows in steps, and
// scans are looked up in an index.
#include "BenchTiming.h"
#include "PosBench.h"

#include "../tests/pages/pos/PosPageTestAccess.h"

#include "pages/pos/PosPage.h"

#include <QApplication>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <cstdio>

using zuvenika::PosPage;
using zuvenika::bench::PosBench;
using zuvenika::bench::medianUsPerCall;

namespace {

struct CatalogFigures
{
    double keystrokeUs = 0;
    double scanUs = 0;
};

bool measurePosCatalog(qint64 items, CatalogFigures* out)
{
    PosBench shop(QStringLiteral("pos-catalog-%1").arg(items), items);
    if (!shop.ready()) {
        std::printf("setup failed: %s\n", qPrintable(shop.error()));
        return false;
    }
    PosPage& page = shop.page();
    // The field itself, not found by its hint: a reworded hint must not stop the benchmark unseen.
    QLineEdit* search = zuvenika::PosPageTestAccess(page).searchEdit();
    if (!search) {
        std::printf("the sale screen has no search field\n");
        return false;
    }
    search->setFocus();

    // Typing a name and taking it back, one key at a time, each key followed by the turn of the
    // event loop that paints the list.
    const QString query = QStringLiteral("item 0007");
    out->keystrokeUs = medianUsPerCall(9, 1, [&] {
        for (QChar c : query) {
            QTest::keyClick(search, c.toLatin1());
            QCoreApplication::processEvents();
        }
        for (int i = 0; i < query.size(); ++i) {
            QTest::keyClick(search, Qt::Key_Backspace);
            QCoreApplication::processEvents();
        }
    }) / (2.0 * query.size());

    // Scans of items across the whole catalogue (ten of them, so the cart stays ten lines long),
    // none with variants (those open the picker).
    const QList<zuvenika::InventoryItem>& catalog = zuvenika::PosPageTestAccess(page).catalogItems();
    QStringList codes;
    QRandomGenerator random(7);
    while (codes.size() < 10) {
        const zuvenika::InventoryItem& it = catalog.at(int(random.bounded(qint64(catalog.size()))));
        if (it.variants.isEmpty() && !it.barcode.isEmpty())
            codes << it.barcode;
    }
    int next = 0;
    out->scanUs = medianUsPerCall(9, 20, [&] {
        if (!page.handleScannedCode(codes.at(next++ % codes.size())))
            std::printf("scan not recognised\n");
        QCoreApplication::processEvents();
    });
    std::printf("%lld items: keystroke to list %.0f us, scan to line %.0f us\n", static_cast<long long>(items),
                out->keystrokeUs, out->scanUs);
    return true;
}

} // namespace

int zuvenika_bench_pos_catalog_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    CatalogFigures small, large;
    if (!measurePosCatalog(1000, &small) || !measurePosCatalog(100000, &large))
        return 1;
    const double keystroke = large.keystrokeUs / small.keystrokeUs;
    const double scan = large.scanUs / small.scanUs;
    std::printf("keystroke 100,000 vs 1,000 items = %.2f; scan = %.2f (each target <= 2)\n", keystroke, scan);
    std::printf("ratio pos_catalog = %.2f (target <= 2)\n", std::max(keystroke, scan));
    return 0;
}
