// The production, loadout and write-off registers as a user sees them over the window, at their
// own size and at 1366 x 768, and embedded in the module view: no shown button, list box or label
// cut short. The pictures are saved when ZUVENIKA_SHOTS_OUT names a folder.
#include "TestRegistry.h"
#include "MainWindowTestAccess.h"
#include "ModuleDriver.h"
#include "RecordBuilders.h"
#include "RegisterCells.h"
#include "ShotsOut.h"
#include "WindowFixture.h"
#include "../pages/pos/DeskAnswers.h"

#include "mainwindow/MainWindow.h"
#include "pages/inventory/InventoryPage.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/ConsignmentLoadout.h"
#include "store/families/ProductionBatchOrder.h"
#include "store/families/StockWastageRecord.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTableView>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Opens three inventory registers on a freshly stocked shop and checks each one as drawn on
// screen. The table of registers drives the data rows. Each row builds its own fixture, fills it
// with records, shows a main window on the inventory page, then opens one register either as a
// dialog or inside the module view. A callback armed before the opening does the measuring, takes
// the picture and closes the register. It leaves its findings in locals that the test compares
// once the opening call has returned.
struct ShotRegister
{
    // Serves three purposes: the stem of the data row's tag, through it part of the picture's file
    // name, and the module key when the register is launched embedded.
    const char* key;
    const char* title;
    void (InventoryPage::*open)();
};

// Rows refer to these entries by index, and the data function's loop runs to a fixed 3, so an
// added entry needs that bound raised too.
const ShotRegister kShotRegisters[] = {
    {"production", "Multi-Material Manufacturing, Recipes & Costing (MFG-XXXX)",
     &InventoryPage::openProductionBatchesDialog},
    {"loadouts", "Field-Agent Van Loadouts & Supplier Consignment (CSG-XXXX)",
     &InventoryPage::openConsignmentLoadoutDialog},
    {"write-offs", "Spoilage, Breakage, Wastage & Tax Write-Off Register (WST-XXXX)",
     &InventoryPage::openStockWastageDialog},
};

// A soap works with its raw materials, a bakery's van and a few write-offs, each register with rows.
void stockTheWorks(VaultDatabase& db)
{
    const QString t = WindowFixture::kTenantId;
    // Holds the ids in the order of the names below, and later code relies on it: 0 is the
    // finished soap, 1 to 3 its materials, 4 the milk.
    QStringList ids;
    for (const char* name : {"Bar Soap 800g", "Caustic Soda Flakes", "Palm Oil 20L Jerrycan", "Perfume Oil (Lemon)",
                             "Brookside Fresh Milk 500ml"}) {
        InventoryItem it = makeItem(t, QString(), name, 400, 180, 95);
        it.unit = QString::fromLatin1(name).startsWith("Palm") ? "jerrycan" : "pcs";
        db.upsertInventoryItem(it, false);
        ids << it.id;
    }
    QString error;
    ProductionBatchOrder batch;
    batch.finished_item_id = ids[0];
    batch.planned_qty = 120;
    batch.labour_overhead_cost = 1500;
    batch.notes = "Morning shift";
    // The rates come out as 0.05, 0.10 and 0.15 a unit, so 120 planned units need 6, 12 and 18 of
    // the materials, far below the 400 stocked of each.
    for (int i = 1; i <= 3; ++i) {
        BomComponent c;
        c.component_item_id = ids[i];
        c.component_name = i == 1 ? "Caustic Soda Flakes" : i == 2 ? "Palm Oil 20L Jerrycan" : "Perfume Oil (Lemon)";
        c.qty_per_unit = 0.05 * i;
        batch.components << c;
    }
    // Two runs give the production register the two rows the test expects. Each run passes its own
    // copy, so nothing written into one order carries over to the next.
    for (int run = 0; run < 2; ++run) {
        ProductionBatchOrder order = batch;
        db.executeProductionBatch(t, order, &error, true, -1, -1);
    }

    ConsignmentLoadout van;
    van.party_name = "Otieno Wanjala";
    van.vehicle_or_route = "KDA 123X \u00B7 Westlands";
    van.item_id = ids[4];
    van.loaded_qty = 60;
    db.dispatchConsignmentLoadout(t, van, &error);
    FinancialDocument receipt;
    // Has to follow the dispatch: it finds the loadout by van.id, which nothing here sets
    // beforehand. The supplier loadout below stays unreconciled, so the two rows differ.
    db.reconcileConsignmentLoadout(t, van.id, 6, 9000, "Cash", &receipt);
    ConsignmentLoadout supplier;
    supplier.direction = "inward_supplier";
    supplier.party_name = "Bidco Africa";
    supplier.item_id = ids[2];
    supplier.loaded_qty = 24;
    db.dispatchConsignmentLoadout(t, supplier, &error);

    // std::pair deduces const char* for both literals, which gives the two entries one type and
    // lets the braced list compile. One write-off has a note and the other an empty one.
    for (const auto& [reason, notes] : {std::pair{"breakage", "Dropped crate at the loading bay"},
                                        std::pair{"spoilage_kitchen", ""}}) {
        StockWastageRecord w;
        w.item_id = ids[4];
        w.qty_written_off = 4;
        w.reason_category = reason;
        w.notes = notes;
        db.recordStockWastageWriteOff(t, w, &error);
    }
}

} // namespace

class TstStockRegisterShots : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after every data row, passed or failed. The armed callbacks hold
    // references to that row's locals, so none may stay armed into the next row.
    void cleanup() { dropDeskAnswers(); }

    // Three registers in four variants make 12 rows, with tags such as "loadouts-embedded-1366".
    void registersAsShown_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<bool>("laptop");   // the dialog (or, embedded, the window) at 1366 x 768
        QTest::addColumn<bool>("embedded"); // inside the window's module view
        for (int i = 0; i < 3; ++i) {
            const QString key = QLatin1String(kShotRegisters[i].key);
            QTest::newRow(qPrintable(key)) << i << false << false;
            QTest::newRow(qPrintable(key + "-1366")) << i << true << false;
            QTest::newRow(qPrintable(key + "-embedded")) << i << false << true;
            QTest::newRow(qPrintable(key + "-embedded-1366")) << i << true << true;
        }
    }
    void registersAsShown()
    {
        QFETCH(int, which);
        QFETCH(bool, laptop);
        QFETCH(bool, embedded);
        const ShotRegister& r = kShotRegisters[which];
        Theme::apply(*qApp, false);
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        stockTheWorks(f.store());
        MainWindow w(&f.store(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        // An embedded register gets its room from the window, so here the window takes the laptop
        // size, before it is shown. A separate dialog is resized in the callback instead.
        if (embedded && laptop)
            w.resize(1366, 768);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.switchToPage("inventory"));
        InventoryPage* page = a.inventoryPage();

        // Starting values that cannot pass: if the callback never runs, the comparisons at the end
        // fail on "not shown" and -1.
        QString cut = QStringLiteral("not shown");
        int rows = -1;
        const QString shot = QStringLiteral("register-%1.png").arg(QTest::currentDataTag());
        const auto look = [&](QDialog* d) {
            if (laptop && !embedded)
                d->resize(1366, 768);
            // Lets the event loop run so that layout and painting catch up with the resize before
            // anything is measured.
            QTest::qWait(150);
            cut = firstCutControl(embedded ? static_cast<QWidget*>(&w) : d); // embedded: the whole window
            rows = rowCount(registerTable(d));
            // Every table shows, a form's own (the ingredient rows) too.
            for (QTableView* t : d->findChildren<QTableView*>())
                QVERIFY(t->isVisible());
            // Applies at the dialog's own size too. After a resize it still tells something: a
            // dialog with a minimum width of 1500 would stay at 1500 and fail here.
            if (!embedded)
                QVERIFY(d->width() <= 1366 && d->height() <= 768);
            QVERIFY(saveShotIfAsked(grabAsShown(embedded ? static_cast<QWidget*>(&w) : d), shot));
            d->reject();
        };
        // The parentheses around page->*r.open are required, because a call binds tighter than
        // ->*.
        const std::function<void()> open = [&] { (page->*r.open)(); };
        if (embedded) {
            // Armed before the launch, since the results are read as soon as the launch returns.
            whenEmbedded(a.moduleViewHost(), QLatin1String(r.title), look);
            w.launchEmbeddedModule(QLatin1String(r.key), QLatin1String(r.title), open, false);
        } else {
            answerWhen<QDialog>(look);
            open();
        }
        QCOMPARE(cut, QString());
        // Two matches what was stocked for each register: two batches, the van and the supplier
        // loadout, two write-offs.
        QCOMPARE(rows, 2);
    }
};

ZUVENIKA_TEST_MAIN(TstStockRegisterShots)
#include "tst_stockregistershots.moc"
