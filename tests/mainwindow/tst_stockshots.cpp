// The stock dialogs as a user sees them over the window: the counting sheet, the transfer dialog,
// the break-bulk converter and the reorder register at their own size and at 1366 x 768, and the
// reorder register embedded in the module view; no shown button, list box or label cut short. The
// pictures are saved when ZUVENIKA_SHOTS_OUT names a folder.
#include "TestRegistry.h"
#include "MainWindowTestAccess.h"
#include "ModuleDriver.h"
#include "RecordBuilders.h"
#include "ShotsOut.h"
#include "WindowFixture.h"
#include "../pages/pos/DeskAnswers.h"

#include "mainwindow/MainWindow.h"
#include "pages/inventory/InventoryPage.h"
#include "store/stock/StockTransferRecord.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QDialog>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Opens four stock dialogs over a small stocked shop and checks that their controls are shown
// whole. Each data row starts from a new fixture and window, picks its dialog by name and arms a
// callback before opening it. The callback sizes, measures, photographs and closes the dialog, and
// passes its finding back through a local that is compared last. Only the reorder register is also
// run inside the module view.
void stockTheShelf(VaultDatabase& db)
{
    const QString t = WindowFixture::kTenantId;
    struct Row
    {
        const char* name;
        const char* sku;
        double stock;
        double price;
        double cost;
        const char* unit;
    };
    // Against the threshold of 10 set below, four items are low (6, 3, 4 and 0) and the crate at
    // 40 is not. The oil also covers an empty SKU, no stock and a zero cost.
    const Row rows[] = {{"Sugar 50kg Sack", "SUG-50", 6, 6200, 5400, "sack"},
                        {"Sugar 1kg Packet", "SUG-1", 3, 140, 112, "kg"},
                        {"Brookside Fresh Milk 500ml", "BRK-500", 4, 65, 48, "pcs"},
                        {"Cooking Oil 3L Jerrycan", "", 0, 980, 0, "pcs"},
                        {"Coca-Cola 500ml Crate (24)", "COKE-24", 40, 1900, 1500, "crate"}};
    for (const Row& r : rows) {
        InventoryItem it = makeItem(t, QString(), r.name, r.stock, r.price, r.cost);
        it.sku = r.sku;
        it.unit = r.unit;
        it.low_stock_threshold = 10;
        db.upsertInventoryItem(it, false);
    }
    StockTransferRecord earlier;
    earlier.from_branch = "Duka la Mama \u2014 Main Store";
    earlier.to_branch = "Kisumu Branch";
    StockTransferItem line;
    // Works only after the items above are saved, because first() needs a list that is not empty.
    // Which item it picks depends on the order the store returns.
    line.item_id = db.getInventoryItems(t, true).first().id;
    line.qty = 1;
    earlier.items = {line};
    db.createStockTransfer(t, earlier);
}

} // namespace

class TstStockShots : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void dialogsAsShown_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("laptop");   // the dialog (or, embedded, the window) at 1366 x 768
        QTest::addColumn<bool>("embedded"); // inside the window's module view
        // Streaming a const char* into a QString column works because Qt Test converts it. Four
        // dialogs at two sizes, plus the two embedded rows below, make 10 rows.
        for (const char* d : {"stock-take", "transfer", "break-bulk", "reorder"}) {
            QTest::newRow(d) << d << false << false;
            QTest::newRow(qPrintable(QStringLiteral("%1-1366").arg(d))) << d << true << false;
        }
        QTest::newRow("reorder-embedded") << "reorder" << false << true;
        QTest::newRow("reorder-embedded-1366") << "reorder" << true << true;
    }
    void dialogsAsShown()
    {
        QFETCH(QString, dialog);
        QFETCH(bool, laptop);
        QFETCH(bool, embedded);
        Theme::apply(*qApp, false);
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        stockTheShelf(f.store());
        MainWindow w(&f.store(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        // Only the embedded laptop row narrows the window itself; for separate dialogs the window
        // keeps its own size and the dialog is resized.
        if (embedded && laptop)
            w.resize(1366, 768);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.switchToPage("inventory"));
        InventoryPage* page = a.inventoryPage();

        // Stays "not shown" unless the callback replaces it, so a dialog that never opened fails
        // the last comparison.
        QString cut = QStringLiteral("not shown");
        const QString shot = QStringLiteral("stock-%1.png").arg(QTest::currentDataTag());
        const auto look = [&](QDialog* d) {
            if (laptop && !embedded)
                d->resize(1366, 768);
            QTest::qWait(150);
            // The cast gives both branches one type, as MainWindow* and QDialog* do not convert to
            // each other. An embedded dialog is photographed with the window around it.
            QWidget* window = embedded ? static_cast<QWidget*>(&w) : d;
            cut = firstCutControl(embedded ? static_cast<QWidget*>(&w) : d); // embedded: the whole window
            // Checked for separate dialogs at both sizes, since a minimum size can keep a dialog
            // larger than the resize asked for.
            if (!embedded)
                QVERIFY(d->width() <= 1366 && d->height() <= 768);
            QVERIFY(saveShotIfAsked(grabAsShown(window), shot));
            // Comes last, as the measuring and the picture need the dialog still open.
            d->reject();
        };
        // Any name other than the first three opens the reorder register, so a new dialog needs
        // its own branch here as well as a data row.
        const std::function<void()> open = [&] {
            if (dialog == QLatin1String("stock-take"))
                page->openStockTakeDialog();
            else if (dialog == QLatin1String("transfer"))
                page->openStockTransferDialog();
            else if (dialog == QLatin1String("break-bulk"))
                page->openBreakBulkDialog();
            else
                page->openReorderForecastDialog();
        };
        if (embedded) {
            // The wait is given the long title and the launch below the short "Auto-Reorder"; the
            // two strings are separate and not interchangeable.
            whenEmbedded(a.moduleViewHost(), "Rovez Reorder Forecasting & 1-Click Auto-LPO Generator", look);
            w.launchEmbeddedModule("reorder", "Auto-Reorder", open, false);
        } else {
            answerWhen<QDialog>(look);
            open();
        }
        // An empty string means no cut control was found; otherwise the failure message prints the
        // text that was reported.
        QCOMPARE(cut, QString());
    }
};

ZUVENIKA_TEST_MAIN(TstStockShots)
#include "tst_stockshots.moc"
