// What the families that post bills, journals, stock and serial units leave for a user to see, at
// the window's own size and at 1366 x 768: their receipts on the documents page and opened (lines
// that add up to the total, no tax charged), the consignment and cooperative bills on the
// accounting page, the forfeited item and the baked item on the inventory page. ZUVENIKA_SHOTS_OUT
// keeps the pictures.
#include "IndustryDocumentShot.h"
#include "MainWindowTestAccess.h"
#include "RecordBuilders.h"
#include "ShotsOut.h"
#include "TestRegistry.h"
#include "WindowFixture.h"

#include "mainwindow/MainWindow.h"
#include "pages/reports/SecurityAuditLogDialog.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/BakeryKitchenYieldBatch.h"
#include "store/families/industry/agro/CooperativeDailyWeighmentRecord.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/DimensionalCutOrderRecord.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/PrepaidSessionPunchPass.h"
#include "store/families/industry/warehouse/CollateralPledgeTicket.h"
#include "store/families/industry/warehouse/ConsignmentInBatch.h"
#include "store/families/industry/warehouse/WarehouseVault.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/ExpenseBill.h"
#include "store/outbox/SecurityAuditEvent.h"
#include "ui/theme/Theme.h"

#include <QLineEdit>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// A day of the families' work; the numbers of the receipts they issued.
QStringList postTheDay(VaultDatabase& db)
{
    // All records go to the fixture's tenant, the one the window and the checks read.
    const QString t = WindowFixture::kTenantId;
    QStringList receipts;
    // 24 dresses come in, and 10 of them are settled below at 250 each.
    ConsignmentInBatch kitenge;
    kitenge.supplier_name = QStringLiteral("Mama Kitenge Designs");
    kitenge.item_name = QStringLiteral("Kitenge Maxi Dress");
    kitenge.qty_received = 24;
    kitenge.supplier_payout_per_unit = 250;
    // The ring is redeemed and gives the fee receipt; the phone below is forfeited and becomes the
    // item the inventory page shows.
    CollateralPledgeTicket ring;
    ring.pledgor_name = QStringLiteral("Otieno Ouma");
    ring.collateral_description = QStringLiteral("18ct Gold Ring");
    ring.principal_disbursed = 12000;
    ring.storage_fee_amount = 450;
    CollateralPledgeTicket phone;
    phone.pledgor_name = QStringLiteral("Achieng Atieno");
    phone.collateral_description = QStringLiteral("Samsung Galaxy A54");
    phone.serial_or_hallmark = QStringLiteral("IMEI 356789104455213");
    phone.principal_disbursed = 8000;
    // The batch names its product only by text, so the name has to equal that of the stock item
    // saved first in the chain.
    BakeryKitchenYieldBatch bread;
    bread.product_name = QStringLiteral("White Bread 400g");
    bread.actual_produced_units = 48;
    // Two weighings make 7.5 + 5 = 12.5 kg for the day, with an advance of 100 to come off the
    // payout.
    CooperativeDailyWeighmentRecord milk;
    milk.farmer_name = QStringLiteral("Wambui Njeri");
    milk.morning_kg = 7.5;
    milk.evening_kg = 5;
    milk.agro_store_advance_deducted = 100;
    // Three panes of 2 by 1.5 metres make 9 square metres, with the cutting fee on top.
    DimensionalCutOrderRecord glass;
    glass.material_name = QStringLiteral("6mm Clear Glass");
    glass.width_meters = 2;
    glass.height_or_length_meters = 1.5;
    glass.pieces_count = 3;
    glass.rate_per_unit = 1000;
    glass.edging_or_cutting_fee = 200;
    PrepaidSessionPunchPass spa;
    spa.client_name = QStringLiteral("Akinyi Odhiambo");
    spa.package_title = QStringLiteral("Deep Tissue Massage x6");
    spa.package_price_paid = 3000;
    // Only these three documents are asked for; the other steps are given a null pointer in their
    // place.
    FinancialDocument fee, cut, pass;
    // The && chain runs from left to right and stops at the first failure. The order matters: a
    // settlement, a redemption or a day's close needs the record that an earlier step has stored,
    // and reads its id after that step.
    const bool done = db.upsertInventoryItem(makeItem(t, "bread", "White Bread 400g", -3, 65, 40), false)
        && faceOf<WarehouseVault>(db).receiveConsignmentInStock(t, kitenge, nullptr)
        && faceOf<WarehouseVault>(db).settleConsignmentInSoldUnits(t, kitenge.id, 10, "M-Pesa", nullptr, nullptr)
        && faceOf<WarehouseVault>(db).issueCollateralPledgeTicket(t, ring, "Cash", nullptr, nullptr)
        && faceOf<WarehouseVault>(db).redeemOrForfeitPledgeTicket(t, ring.id, "redeem", "M-Pesa", &fee, nullptr)
        && faceOf<WarehouseVault>(db).issueCollateralPledgeTicket(t, phone, "Cash", nullptr, nullptr)
        && faceOf<WarehouseVault>(db).redeemOrForfeitPledgeTicket(t, phone.id, "forfeit", "Cash", nullptr, nullptr)
        && faceOf<AgroVault>(db).logBakeryKitchenYieldBatch(t, bread, nullptr)
        && faceOf<AgroVault>(db).applyBakeryEveningMarkdownOrClose(t, bread.id, "day_closed", 6, nullptr)
        && faceOf<AgroVault>(db).recordCooperativeDailyWeighment(t, milk, nullptr)
        && faceOf<AgroVault>(db).settleCooperativeFarmerPayout(t, milk.id, "Cash", nullptr, nullptr)
        && faceOf<ConstructionVault>(db).recordDimensionalCutOrder(t, glass, "M-Pesa", &cut, nullptr)
        && faceOf<HealthVault>(db).sellPrepaidSessionPunchPass(t, spa, "M-Pesa", &pass, nullptr);
    // A failed step gives an empty list, which the test catches by expecting three numbers. Their
    // order, fee, cut, pass, is the one the picture names follow.
    return done ? QStringList{fee.doc_number, cut.doc_number, pass.doc_number} : QStringList();
}

} // namespace

// One day of postings is checked twice, once for each window size, and each row posts it into a
// store of its own.
class TstPostingFamiliesShots : public QObject
{
    Q_OBJECT

private slots:
    // Once is enough: the theme belongs to the application, not to a window.
    void initTestCase() { Theme::apply(*qApp, false); }

    void theDaysPostingsAsShown_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("window's own size") << QSize(1360, 860);
        QTest::newRow("1366 x 768") << QSize(1366, 768);
    }
    void theDaysPostingsAsShown()
    {
        QFETCH(QSize, size);
        // Local to the row, so the second size doesn't find the first one's postings and the
        // counts below hold. It is declared before the window and so outlives it.
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        // Posted before the window is built, so the pages find the day's work already in the
        // store.
        const QStringList numbers = postTheDay(f.whole());
        QCOMPARE(numbers.size(), 3);
        MainWindow w(&f.whole(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        // Ends each picture's name with its size, as in posting-families-documents-1360x860.png,
        // so that the two rows don't overwrite each other.
        const QString suffix = QStringLiteral("%1x%2.png").arg(size.width()).arg(size.height());
        for (const char* page : {"documents", "accounting", "inventory"}) {
            QVERIFY(showWindowPage(w, size, QLatin1String(page)));
            QVERIFY(saveShotIfAsked(grabAsShown(&w), QStringLiteral("posting-families-%1-").arg(page) + suffix));
            QCOMPARE(firstCutControl(&w), QString());
        }
        // The loop ended on the inventory page, and the receipts are opened from the documents
        // page.
        QVERIFY(showWindowPage(w, size, QStringLiteral("documents")));
        // In the order postTheDay gives the numbers, because one index serves both lists.
        const QStringList names{"pledge-fee-receipt", "cut-receipt", "punch-pass-receipt"};
        for (int i = 0; i < numbers.size(); ++i) {
            FinancialDocument doc;
            QVERIFY2(f.store().findDocumentByNumber(WindowFixture::kTenantId, "receipt", numbers.at(i), &doc),
                     qPrintable(numbers.at(i)));
            // An empty string means the receipt passed; otherwise the comparison prints what was
            // wrong with it.
            QCOMPARE(industryDocumentShot(a.documentsPage(), &f.whole(), doc, names.at(i) + u'-' + suffix), QString());
        }
        // The bills the accounting page lists carry no tax, and the stock moved with its audit rows.
        for (const ExpenseBill& bill : f.store().getExpensesAndBills(WindowFixture::kTenantId, QString()))
            QCOMPARE(bill.tax_amount, 0.0);
        InventoryItem bread;
        QVERIFY(f.store().findInventoryItem(WindowFixture::kTenantId, "bread", &bread));
        // 48 baked less 6 unsold at closing makes 42. The item started at -3, and that shortfall
        // is not taken off the new bake, which would have left 39.
        QCOMPARE(bread.stock_qty, 42.0);
        int breadMoves = 0;
        // The comparison adds 1 for a stock adjustment that names the bread and 0 for any other
        // event.
        for (const SecurityAuditEvent& e : f.store().getSecurityAuditLog(WindowFixture::kTenantId, 500))
            breadMoves += e.event_type == QLatin1String("stock_adjust") && e.summary.contains(QStringLiteral("White Bread"));
        QCOMPARE(breadMoves, 2); // the bake taken in, the unsold written off
        // The bread's history as the owner reads it in the audit log.
        const QList<SecurityAuditEvent> events =
            f.store().getSecurityAuditLog(WindowFixture::kTenantId, SecurityAuditLogDialog::kEventLimit);
        // Declared after the window, so it is destroyed first and its parent never tries to delete
        // it from the stack.
        SecurityAuditLogDialog log(events, true, int(events.size()), QStringLiteral("Duka Bora"), &w);
        QLineEdit* search = log.findChild<QLineEdit*>();
        QVERIFY(search);
        search->setText(QStringLiteral("White Bread"));
        // Never larger than the window size under test, so text that gets cut on the smaller
        // screen is caught.
        log.resize(std::min(log.width(), size.width()), std::min(log.height(), size.height()));
        log.show();
        QVERIFY(QTest::qWaitForWindowExposed(&log));
        QTest::qWait(200);
        QCOMPARE(firstCutControl(&log), QString());
        QVERIFY(saveShotIfAsked(grabAsShown(&log), QStringLiteral("bread-stock-history-") + suffix));
    }
};

ZUVENIKA_TEST_MAIN(TstPostingFamiliesShots)
#include "tst_postingfamiliesshots.moc"
