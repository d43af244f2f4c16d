// The KPI rows' buttons: "Mark Paid" acts on the stored invoice and saves only its new status,
// "+10" acts by item id and shows the store's refusal, both need full access at the moment of the
// click; the dialog follows the store's changes with one refresh per turn.
#include "KpiFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/items/ProductVariant.h"

using namespace zuvenika;
using namespace zuvenika::test;

class TstKpiRowActions : public QObject
{
    Q_OBJECT

private slots:
    // The buttons a role gets: usable with full access, shown disabled below it.
    void buttonsFollowTheRights_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("level");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("mark paid, full") << int(KpiDetailDialog::UnpaidInvoices) << "documents.payments" << 2
                                         << QStringList{" View", " Mark Paid"};
        QTest::newRow("mark paid, view-only") << int(KpiDetailDialog::UnpaidInvoices) << "documents.payments" << 1
                                              << QStringList{" View", " Mark Paid (off)"};
        QTest::newRow("+10, full") << int(KpiDetailDialog::LowStock) << "inventory.stock_adjust" << 2
                                   << QStringList{" +10"};
        QTest::newRow("+10, view-only") << int(KpiDetailDialog::LowStock) << "inventory.stock_adjust" << 1
                                        << QStringList{" +10 (off)"};
    }
    void buttonsFollowTheRights()
    {
        QFETCH(int, mode);
        QFETCH(QString, key);
        QFETCH(int, level);
        QFETCH(QStringList, buttons);
        KpiFixture f;
        QVERIFY(f.open());
        f.doc("INV-3", "invoice", "sent", 500);
        f.item("Sugar", 1, 4, 100, 60);
        QVERIFY(f.operateAs({{key, AccessLevel(level)}}));
        QCOMPARE(f.show(KpiDetailDialog::Mode(mode)).buttons(0), buttons);
    }

    // Marked paid: the stored invoice as it is now (a note added since the row was drawn stays)
    // with the status "paid" and nothing else changed; it leaves the list.
    void markPaidSavesOnlyTheStatus()
    {
        KpiFixture f;
        QVERIFY(f.open());
        f.doc("INV-3", "invoice", "sent", 500, [](FinancialDocument& d) {
            d.customer_name = "Acme";
            d.created_at = KpiFixture::at(QDate(2026, 3, 10), QTime(8, 45));
        });
        f.doc("INV-4", "invoice", "draft", 300);
        KpiDetailDialogTestAccess& a = f.show(KpiDetailDialog::UnpaidInvoices);
        QCOMPARE(a.column(1), (QStringList{"INV-3", "INV-4"}));
        FinancialDocument changed = f.storedDoc("doc-INV-3");
        changed.notes = "Deliver on Friday";
        QVERIFY(f.store().saveDocument(changed, false));

        a.button(0, " Mark Paid")->click();
        const FinancialDocument stored = f.storedDoc("doc-INV-3");
        QCOMPARE(stored.status, QStringLiteral("paid"));
        QCOMPARE(stored.notes, QStringLiteral("Deliver on Friday"));
        QCOMPARE(stored.customer_name, QStringLiteral("Acme"));
        QCOMPARE(stored.grand_total, 500.0);
        QCOMPARE(f.toasts(), (QStringList{"Invoice marked as paid", "INV-3"}));
        QCOMPARE(a.column(1), QStringList{"INV-4"});
        QCOMPARE(a.tileValue(1), QStringLiteral("1 invoice"));
    }

    // An invoice settled or voided since the row was drawn is left as it is: "Record changed" and
    // the list refilled.
    void markPaidOnAChangedRecord_data()
    {
        QTest::addColumn<QString>("status");
        QTest::newRow("paid meanwhile") << "paid";
        QTest::newRow("voided meanwhile") << "void";
    }
    void markPaidOnAChangedRecord()
    {
        QFETCH(QString, status);
        KpiFixture f;
        QVERIFY(f.open());
        f.doc("INV-3", "invoice", "sent", 500);
        KpiDetailDialogTestAccess& a = f.show(KpiDetailDialog::UnpaidInvoices);
        FinancialDocument elsewhere = f.storedDoc("doc-INV-3");
        elsewhere.status = status;
        elsewhere.payment_method = "Card";
        QVERIFY(f.store().saveDocument(elsewhere, false));
        // The click comes before the dialog's own refresh of the change.
        a.button(0, " Mark Paid")->click();
        const FinancialDocument stored = f.storedDoc("doc-INV-3");
        QCOMPARE(stored.status, status);
        QCOMPARE(stored.payment_method, QStringLiteral("Card"));
        QCOMPARE(f.toasts(), (QStringList{"Record changed", VaultCore::recordChangedText()}));
        QVERIFY(newestToastIsWarningOn(&f.dialog()));
        QCOMPARE(a.rows(), 0);
    }

    // +10 adds to the stored stock by id; an item kept by variant is refused with the store's text
    // and nothing changes.
    void addTen_data()
    {
        QTest::addColumn<bool>("variants");
        QTest::addColumn<QStringList>("toast");
        QTest::addColumn<double>("stockAfter");
        QTest::newRow("plain item") << false << QStringList{"Stock updated", "Added 10 units to Sugar"} << 11.0;
        QTest::newRow("item kept by variant")
            << true << QStringList{"Not saved", "Choose which variant of 'Sugar' to adjust."} << 1.0;
    }
    void addTen()
    {
        QFETCH(bool, variants);
        QFETCH(QStringList, toast);
        QFETCH(double, stockAfter);
        KpiFixture f;
        QVERIFY(f.open());
        const InventoryItem sugar = f.item("Sugar", 1, 4, 100, 60, [&](InventoryItem& it) {
            if (!variants)
                return;
            ProductVariant v;
            v.id = "var-1";
            v.name = "1kg";
            v.stock_qty = 1;
            it.variants = {v};
        });
        KpiDetailDialogTestAccess& a = f.show(KpiDetailDialog::LowStock);
        QCOMPARE(a.column(0), QStringList{"Sugar"});
        a.button(0, " +10")->click();
        QCOMPARE(f.toasts(), toast);
        QCOMPARE(newestToastIsWarningOn(&f.dialog()), variants);
        QCOMPARE(f.stored(sugar.id).stock_qty, stockAfter);
        // Restocked above its threshold, the item leaves the list at once.
        QCOMPARE(a.rows(), variants ? 1 : 0);
    }

    // A click that arrives after the role lost its right, before the rows were redrawn, changes
    // nothing.
    void clickBelowFullAccessDoesNothing_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("button");
        QTest::newRow("mark paid") << int(KpiDetailDialog::UnpaidInvoices) << "documents.payments"
                                   << " Mark Paid";
        QTest::newRow("+10") << int(KpiDetailDialog::LowStock) << "inventory.stock_adjust"
                             << " +10";
    }
    void clickBelowFullAccessDoesNothing()
    {
        QFETCH(int, mode);
        QFETCH(QString, key);
        QFETCH(QString, button);
        KpiFixture f;
        QVERIFY(f.open());
        f.doc("INV-3", "invoice", "sent", 500);
        const InventoryItem sugar = f.item("Sugar", 1, 4, 100, 60);
        KpiDetailDialogTestAccess& a = f.show(KpiDetailDialog::Mode(mode));
        QPushButton* b = a.button(0, button);
        QVERIFY(b && b->isEnabled());
        QVERIFY(f.operateAs({{key, AccessLevel::ViewOnly}}));
        b->click();
        QCOMPARE(f.storedDoc("doc-INV-3").status, QStringLiteral("sent"));
        QCOMPARE(f.stored(sugar.id).stock_qty, 1.0);
        QVERIFY(f.toasts().isEmpty());
        f.settle();
        QCOMPARE(a.buttons(0).last(), button + " (off)");
    }

    // A row keeps its chip and buttons while a search puts another record in it: they show and act
    // on the record the row shows now.
    void rowsFollowTheSearch()
    {
        KpiFixture f;
        QVERIFY(f.open());
        f.doc("INV-3", "invoice", "sent", 500,
              [](FinancialDocument& d) { d.created_at = KpiFixture::at(QDate(2026, 3, 10), QTime(8, 45)); });
        f.doc("INV-4", "invoice", "draft", 300);
        KpiDetailDialogTestAccess& a = f.show(KpiDetailDialog::UnpaidInvoices);
        QCOMPARE(a.chipText(0), QStringLiteral("Sent"));
        a.search()->setText("inv-4");
        QCOMPARE(a.column(1), QStringList{"INV-4"});
        QCOMPARE(a.chipText(0), QStringLiteral("Draft"));
        a.button(0, " Mark Paid")->click();
        QCOMPARE(f.storedDoc("doc-INV-4").status, QStringLiteral("paid"));
        QCOMPARE(f.storedDoc("doc-INV-3").status, QStringLiteral("sent"));
        QCOMPARE(f.toasts(), (QStringList{"Invoice marked as paid", "INV-4"}));
    }

    // Any number of change announcements in one turn make one read, on the next turn; the
    // invoice paid elsewhere then leaves the list.
    void changesRefreshOncePerTurn()
    {
        KpiFixture f;
        QVERIFY(f.open());
        f.doc("INV-3", "invoice", "sent", 500);
        f.doc("INV-4", "invoice", "sent", 300);
        KpiDetailDialogTestAccess& a = f.show(KpiDetailDialog::UnpaidInvoices);
        const int readsBefore = a.storeReads();
        FinancialDocument paid = f.storedDoc("doc-INV-3");
        paid.status = "paid";
        QVERIFY(f.store().saveDocument(paid, false));
        for (int i = 0; i < 5; ++i)
            emit f.store().dataChanged();
        emit f.store().permissionsChanged();
        QCOMPARE(a.storeReads(), readsBefore);
        QCOMPARE(a.rows(), 2);
        f.settle();
        QCOMPARE(a.storeReads(), readsBefore + 1);
        QCOMPARE(a.column(1), QStringList{"INV-4"});
        QCOMPARE(a.tileValue(0), QStringLiteral("KES 300.00"));
    }

    // A keystroke filters what the last read found: the store is not read again.
    void searchDoesNotReadTheStore()
    {
        KpiFixture f;
        QVERIFY(f.open());
        f.doc("INV-3", "invoice", "sent", 500);
        KpiDetailDialogTestAccess& a = f.show(KpiDetailDialog::UnpaidInvoices);
        // Stored after the read, without an announcement: only a read would find it.
        f.store().blockSignals(true);
        f.doc("INV-4", "invoice", "sent", 300);
        f.store().blockSignals(false);
        const int readsBefore = a.storeReads();
        a.search()->setText("inv");
        a.search()->setText("inv-");
        QCOMPARE(a.column(1), QStringList{"INV-3"});
        QCOMPARE(a.storeReads(), readsBefore);
    }
};

ZUVENIKA_TEST_MAIN(TstKpiRowActions)
#include "tst_kpirowactions.moc"
