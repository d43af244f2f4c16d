// The goods-in and kit registers as a user sees them over the window: at their own size, at
// 1366 x 768 and embedded in the module view; no shown button, list box or label cut short. The
// pictures are saved when ZUVENIKA_SHOTS_OUT names a folder.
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
#include "store/families/ProductKitBundle.h"
#include "store/families/warehouse/CustomerTradeInRecord.h"
#include "store/families/warehouse/OutgrowerProduceDelivery.h"
#include "store/families/warehouse/SupplierQcInspectionLot.h"
#include "store/ledger/ExpenseBill.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QDialog>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// One row of the table below. kind names both the picture and the embedded module, title is the
// text the module view is matched on, and open is the page method that brings the register up. The
// test's data rows carry an index into the table, so this type needs no registration with Qt's
// meta-type system.
struct IntakeShot
{
    const char* kind;
    const char* title;
    void (InventoryPage::*open)();
};

// The order counts: registersAsShown() expects two rows at index 0 (qc) and one at the others, so
// a register added ahead of qc would upset that check.
const IntakeShot kIntakeShots[] = {
    {"qc", "Supplier Quality Inspection, Batch Quarantine & Rejected Goods Hold (QC)",
     &InventoryPage::openSupplierQcQuarantineDialog},
    {"trade-in", "Customer Trade-In, Buy-Back & Part-Exchange Valuation Register (TRD)",
     &InventoryPage::openCustomerTradeInDialog},
    {"outgrower", "Agro-Vet / Commodity Aggregation, Moisture Shrinkage & Farmer Outgrower Payouts (OUT-GRW)",
     &InventoryPage::openOutgrowerProduceDialog},
    {"kits", "Multi-Component Product Kits, Gift Hampers & POS Bundles (KIT)", &InventoryPage::openProductKitsDialog},
};

// A record or two in each register, as a shop would have them.
void fillTheIntakeRegisters(VaultDatabase& db)
{
    const QString t = WindowFixture::kTenantId;
    // Filled in loop order and read by position later: ids[0] is the milk, ids[1] the cooking oil,
    // ids[2] the sugar.
    QStringList ids;
    for (const char* name : {"Brookside Fresh Milk 500ml", "Cooking Oil 3L Jerrycan", "Sugar 1kg Packet"}) {
        InventoryItem it = makeItem(t, QString(), name, 40, 320, 250);
        db.upsertInventoryItem(it, false);
        ids << it.id;
    }
    // A negative figure marks a lot that is logged but not inspected. With 47.5 passed, 50 - 47.5
    // = 2.5 is rejected; the second lot stays as logged, so the register shows both states.
    for (double passed : {47.5, -1.0}) {
        SupplierQcInspectionLot lot;
        lot.item_id = ids[1];
        lot.supplier_name = "Bidco Africa Ltd";
        lot.received_lot_qty = 50;
        // Logged before it is inspected, because the inspection finds the lot by lot.id.
        db.logQuarantineQcLot(t, lot);
        if (passed >= 0)
            db.completeSupplierQcInspection(t, lot.id, passed, 50 - passed, "Dented tins", nullptr, nullptr);
    }
    CustomerTradeInRecord trade;
    trade.customer_name = "Amina Odhiambo";
    trade.customer_id_number = "29384756";
    trade.traded_item_name = "iPhone 13 128GB";
    trade.serial_or_imei = "356789104455621";
    trade.agreed_trade_in_credit = 35000;
    trade.new_purchase_gross_amount = 85000;
    FinancialDocument receipt;
    db.recordCustomerTradeInExchange(t, trade, "New Upgrade Device", &receipt, nullptr);
    OutgrowerProduceDelivery d;
    d.farmer_name = "Wanjiru Kamau";
    d.farmer_member_code = "FMR-104";
    d.commodity_name = "Arabica Coffee Cherry";
    // 105 kg gross less 5 kg tare leaves a round 100 kg net.
    d.gross_weight_kg = 105;
    d.tare_weight_kg = 5;
    d.moisture_deduction_percent = 4;
    d.price_per_kg = 95;
    ExpenseBill bill;
    db.recordOutgrowerProduceIntake(t, d, &bill, nullptr);
    ProductKitBundle kit;
    kit.kit_name = "Festive Family Hamper";
    kit.bundle_price = 850;
    // One milk, two oil and three sugar per hamper; the bound of 3 relies on the three items
    // stored above.
    for (int i = 0; i < 3; ++i) {
        ProductKitComponent c;
        c.item_id = ids[i];
        c.qty_per_kit = i + 1;
        kit.components.append(c);
    }
    db.upsertProductKitBundle(t, kit);
}

} // namespace

class TstIntakeShots : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this after every data row, also one that ended early on a failed check, so an
    // answer still waiting for a dialog does not meet the next row's.
    void cleanup() { dropDeskAnswers(); }

    // Four registers in four settings give 16 rows. The row name, such as "qc-embedded-1366",
    // becomes part of the picture's name and must stay unique.
    void registersAsShown_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<bool>("laptop");   // the dialog (or, embedded, the window) at 1366 x 768
        QTest::addColumn<bool>("embedded"); // inside the window's module view
        for (int i = 0; i < int(std::size(kIntakeShots)); ++i) {
            const QString kind = QString::fromLatin1(kIntakeShots[i].kind);
            QTest::newRow(qPrintable(kind)) << i << false << false;
            QTest::newRow(qPrintable(kind + "-1366")) << i << true << false;
            QTest::newRow(qPrintable(kind + "-embedded")) << i << false << true;
            QTest::newRow(qPrintable(kind + "-embedded-1366")) << i << true << true;
        }
    }
    // The look callback is armed before the register opens, because it has to measure, picture and
    // close the register while it is up. It leaves its findings in cut and rows, which are
    // compared once the register is gone.
    void registersAsShown()
    {
        QFETCH(int, which);
        QFETCH(bool, laptop);
        QFETCH(bool, embedded);
        const IntakeShot& spec = kIntakeShots[which];
        Theme::apply(*qApp, false);
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        fillTheIntakeRegisters(f.store());
        MainWindow w(&f.store(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        // Only an embedded register takes its room from the window; a free-standing one is resized
        // in look instead.
        if (embedded && laptop)
            w.resize(1366, 768);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.switchToPage("inventory"));
        InventoryPage* page = a.inventoryPage();

        // Neither starting value can pass the final checks, so a register that never opens fails
        // the row.
        QString cut = QStringLiteral("not shown");
        int rows = -1;
        const QString shot = QStringLiteral("intake-%1.png").arg(QTest::currentDataTag());
        const auto look = [&](QDialog* d) {
            if (laptop && !embedded)
                d->resize(1366, 768);
            // Time for the layout to follow the resize before anything is measured.
            QTest::qWait(150);
            // The cast gives both branches one type, as MainWindow* and QDialog* do not convert to
            // each other.
            cut = firstCutControl(embedded ? static_cast<QWidget*>(&w) : d); // embedded: the whole window
            rows = rowCount(registerTable(d));
            // Applies to the register at its own size too: it must fit a laptop's screen without
            // being told to.
            if (!embedded)
                QVERIFY(d->width() <= 1366 && d->height() <= 768);
            QVERIFY(saveShotIfAsked(grabAsShown(embedded ? static_cast<QWidget*>(&w) : d), shot));
            d->reject();
        };
        const std::function<void()> open = [page, &spec] { (page->*spec.open)(); };
        if (embedded) {
            // The same title goes to the driver and to the launch, since the driver picks out the
            // module by it.
            whenEmbedded(a.moduleViewHost(), QString::fromUtf8(spec.title), look);
            w.launchEmbeddedModule(QString::fromLatin1(spec.kind), QString::fromUtf8(spec.title), open, false);
        } else {
            answerWhen<QDialog>(look);
            open();
        }
        QCOMPARE(cut, QString());
        // Two inspection lots, and a single record in each other register; the hamper is one row
        // however many components it has.
        QCOMPARE(rows, which == 0 ? 2 : 1);
    }
};

ZUVENIKA_TEST_MAIN(TstIntakeShots)
#include "tst_intakeshots.moc"
