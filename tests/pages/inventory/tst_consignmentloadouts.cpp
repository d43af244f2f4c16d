// The loadout register: the pre-check, the party check, a van loadout beyond its stock, the
// reconciliations (a shortage, everything back, a supplier's consignment billed), the price that
// follows product and direction, and a receipt that cannot be saved.
#include "InventoryFixture.h"
#include "RawSqlite.h"
#include "RegisterFormFinder.h"
#include "StockDialogDriver.h"
#include "TestRegistry.h"

#include "store/documents/FinancialDocument.h"
#include "store/families/stock/ConsignmentLoadout.h"
#include "store/ledger/ExpenseBill.h"
#include "store/outbox/SecurityAuditEvent.h"

#include <QInputDialog>
#include <QTableView>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Types the unsold quantity and then the cash into the two number dialogs of a reconciliation;
// with `way`, picks it in the list that asks how an agent's takings came in.
void answerReconcile(double returned, double remitted, QString* cashLabel = nullptr, const QString& way = {})
{
    // The lambdas capture by value because they run after this function has returned. cashLabel is
    // copied as a pointer, so the string it points to must outlive the reconciliation.
    answerWhen<QInputDialog>([=](QInputDialog* first) {
        first->setDoubleValue(returned);
        first->accept();
        answerWhen<QInputDialog>([=](QInputDialog* second) {
            if (cashLabel)
                *cashLabel = second->labelText();
            second->setDoubleValue(remitted);
            // The third answer is set up before the second dialog is accepted, as accepting it is
            // what leads on to the question. Without a way given, no answer waits for a dialog
            // that will not come.
            if (!way.isEmpty())
                answerWhen<QInputDialog>([=](QInputDialog* third) {
                    third->setTextValue(way);
                    third->accept();
                });
            second->accept();
        });
    });
}

} // namespace

// The fixture is held by pointer so that init() can replace it for every test and data row; all
// helpers work on that one store and page.
class TstConsignmentLoadouts : public QObject
{
    Q_OBJECT

    std::unique_ptr<InventoryFixture> f;

    bool withDialog(const std::function<void(QDialog*)>& body)
    {
        // Returns whether a dialog appeared. Callers must check it, since the body and its checks
        // do not run when nothing opens.
        return whileDialogShows([this] { f->page().openConsignmentLoadoutDialog(); }, body);
    }
    // Fills the form and dispatches.
    void dispatch(QDialog* d, const QString& direction, const InventoryItem& item, double qty, double price)
    {
        // Direction and product are chosen first and the price is typed last, because choosing a
        // product fills in a price of its own that would overwrite an earlier one.
        selectData(comboHolding(d, "Outward Field Agent"), direction);
        selectData(comboHolding(d, " in stock \u00B7 "), item.id);
        // The spaces and the missing "Otieno" in full width are deliberate input: the row and the
        // toast must show the name trimmed.
        editWithPlaceholder(d, "Sales Agent or Supplier Name")->setText("  Otieno ");
        editWithPlaceholder(d, "Van Reg / Route")->setText("KDA 123X");
        boxWithPrefix(d, "Quantity")->setValue(qty);
        boxWithPrefix(d, "Unit KES ")->setValue(price);
        buttonWith(d, "+ Dispatch Loadout")->click();
    }
    void reconcileRow(QDialog* d, int row)
    {
        // Clears the dispatch toast, so that the texts read afterwards belong to the
        // reconciliation, with the title at 0 and the message at 1.
        clearToastsOn(d);
        QTableView* table = registerTable(d);
        // The button exists while a loadout is still out; a reconciled row has no widget in this
        // column, so this must not be called on one. Answers have to be set up before the click.
        cellWidget(table, row, 5)->findChild<QPushButton*>()->click();
    }
    InventoryItem bread(double stock = 50)
    {
        return f->item("Bread 400g", 50, [&](InventoryItem& it) {
            it.stock_qty = stock;
            it.cost_price = 30;
        });
    }
    int eventsOf(const QString& type)
    {
        int n = 0;
        // Counts events of the given type that also carry warning severity, among the 100 entries
        // asked for. One logged with another severity does not count.
        for (const SecurityAuditEvent& e : f->store().getSecurityAuditLog(InventoryFixture::kTenant, 100))
            n += e.event_type == type && e.severity == QLatin1String("warning") ? 1 : 0;
        return n;
    }

private slots:
    void init()
    {
        // Starting afresh each time keeps loadout numbers at CSG-0001 and the stock at what the
        // test itself sets. If the check below fails, Qt Test does not run the test body.
        f = std::make_unique<InventoryFixture>();
        QVERIFY(f->open());
    }
    void cleanup()
    {
        // The pending answers are dropped while the fixture still exists, before it is destroyed.
        dropDeskAnswers();
        f.reset();
    }

    void emptyCatalogueOpensNothing()
    {
        // No product has been added, so the register warns on the page and no dialog is shown.
        QVERIFY(!withDialog([](QDialog*) {}));
        QCOMPARE(f->toasts(), (QStringList{"Catalog Empty",
                                           "Add at least one product before dispatching a van loadout or consignment."}));
    }

    void refusedDispatches_data()
    {
        QTest::addColumn<QString>("party");
        QTest::addColumn<QStringList>("toast");
        QTest::newRow("no party") << "   " << QStringList{"Party Required", "Enter the Field Agent or Supplier name."};
        QTest::newRow("beyond the stock")
            << "Otieno" << QStringList{"Dispatch Blocked", "Insufficient warehouse stock for van loadout."};
    }
    void refusedDispatches()
    {
        QFETCH(QString, party);
        QFETCH(QStringList, toast);
        // A stock of 10 against a quantity of 20 applies to both rows. The row without a party
        // still gets the party message, so that check comes before the one on stock.
        const InventoryItem b = bread(10);
        QVERIFY(withDialog([&](QDialog* d) {
            QLineEdit* name = editWithPlaceholder(d, "Sales Agent or Supplier Name");
            name->setText(party);
            boxWithPrefix(d, "Quantity")->setValue(20);
            buttonWith(d, "+ Dispatch Loadout")->click();
            QCOMPARE(toastTextsOn(d), toast);
            if (party.trimmed().isEmpty())
                QCOMPARE(d->focusWidget(), name);
            QCOMPARE(name->text(), party); // the form keeps its inputs
        }));
        // Neither refusal may take stock or leave a loadout behind.
        QCOMPARE(f->stored(b.id).stock_qty, 10.0);
        QVERIFY(f->store().getConsignmentLoadouts(InventoryFixture::kTenant).empty());
    }

    // 20 out at 50.00, 4 back and 750.00 handed in: a paid receipt of 800.00 for 16 and a shortage,
    // receipted the way the takings came in.
    void vanShortage_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("cash") << "Cash";
        QTest::newRow("m-pesa") << "M-Pesa";
    }
    void vanShortage()
    {
        QFETCH(QString, way);
        const InventoryItem b = bread();
        QString cashLabel;
        QVERIFY(withDialog([&](QDialog* d) {
            dispatch(d, "outward_agent", b, 20, 50);
            QCOMPARE(toastTextsOn(d), (QStringList{"Dispatched \u2014 CSG-0001", "Otieno \u00B7 Bread 400g"}));
            QCOMPARE(f->stored(b.id).stock_qty, 30.0);
            QTableView* table = registerTable(d);
            QCOMPARE(cellText(table, 0, 1), QStringLiteral("[VAN AGENT] Otieno \u00B7 KDA 123X"));
            QCOMPARE(cellText(table, 0, 3), QStringLiteral("Out in Field"));
            QCOMPARE(cellText(table, 0, 4), QStringLiteral("Expected KES 1,000.00"));
            QVERIFY(editWithPlaceholder(d, "Sales Agent or Supplier Name")->text().isEmpty());

            // The answers are set up before the button is pressed, because the dialogs open during
            // the click.
            answerReconcile(4, 750, &cashLabel, way);
            reconcileRow(d, 0);
            const QList<FinancialDocument> receipts = f->store().getDocuments(InventoryFixture::kTenant, "receipt");
            QCOMPARE(receipts.size(), 1);
            QCOMPARE(receipts[0].status, QStringLiteral("paid"));
            QCOMPARE(receipts[0].payment_method, way);
            // 20 out less 4 back leaves 16 sold, and 16 x 50 = 800. The receipt is for the goods
            // sold, not for the 750 handed in; the missing 50 is kept on the loadout as a
            // shortage.
            QCOMPARE(receipts[0].grand_total, 800.0);
            QCOMPARE(receipts[0].line_items.value(0).quantity, 16.0);
            QCOMPARE(toastTextsOn(d).value(1), QStringLiteral("Posted ") + receipts[0].doc_number);
            QCOMPARE(cellText(table, 0, 3), QStringLiteral("Sold 16.0 \u00B7 Ret 4.0"));
            QCOMPARE(cellText(table, 0, 4), receipts[0].doc_number + QStringLiteral(" \u00B7 SHORT KES 50.00"));
            QCOMPARE(cellColour(table, 0, 4), QColor("#DC2626"));
            QCOMPARE(cellText(table, 0, 5), QStringLiteral("Reconciled"));
            // With the button gone, the same loadout cannot be reconciled from the table a second
            // time, which would return its stock twice.
            QVERIFY(cellWidget(table, 0, 5) == nullptr);
        }));
        QCOMPARE(cashLabel, QStringLiteral("Sold 16.00 pcs = Expected KES 800.00.\nEnter actual cash / M-Pesa remitted:"));
        // 50 in stock less 20 dispatched is 30, and the 4 unsold bring it to 34.
        QCOMPARE(f->stored(b.id).stock_qty, 34.0);
        QCOMPARE(f->store().getConsignmentLoadouts(InventoryFixture::kTenant).front().shortage_amount, 50.0);
        QCOMPARE(eventsOf("van_shortage"), 1);
    }

    void everythingReturned()
    {
        const InventoryItem b = bread();
        QVERIFY(withDialog([&](QDialog* d) {
            dispatch(d, "outward_agent", b, 20, 50);
            // Nothing was sold, so no way of payment is given: there are no takings to ask about.
            answerReconcile(20, 0);
            reconcileRow(d, 0);
            QCOMPARE(toastTextsOn(d).value(1), QStringLiteral("Unsold stock returned to store."));
            // No document was posted, so the cell starts with the separator where a number would
            // otherwise stand.
            QCOMPARE(cellText(registerTable(d), 0, 4), QStringLiteral(" \u00B7 Balanced"));
        }));
        QCOMPARE(f->stored(b.id).stock_qty, 50.0);
        QVERIFY(f->store().getDocuments(InventoryFixture::kTenant, "receipt").isEmpty());
        QCOMPARE(eventsOf("van_shortage"), 0);
    }

    // A supplier's 20 at no given price come in at their cost; 5 go back and the 15 sold are billed.
    void supplierConsignmentBilled()
    {
        const InventoryItem b = bread();
        QVERIFY(withDialog([&](QDialog* d) {
            // The price of 0 stands for none given, and the loadout takes the product's cost of 30
            // instead. Goods from a supplier add to the stock, so 50 becomes 70.
            dispatch(d, "inward_supplier", b, 20, 0);
            const ConsignmentLoadout l = f->store().getConsignmentLoadouts(InventoryFixture::kTenant).front();
            QCOMPARE(l.unit_price, 30.0);
            QCOMPARE(f->stored(b.id).stock_qty, 70.0);
            // The second answer is 0 because no agent hands in cash here; the 15 sold become a
            // debt to the supplier instead.
            answerReconcile(5, 0);
            reconcileRow(d, 0);
            QCOMPARE(toastTextsOn(d).value(1), QStringLiteral("Unsold stock returned to store."));
            const QList<ExpenseBill> bills = f->store().getExpensesAndBills(InventoryFixture::kTenant, "bill");
            QCOMPARE(bills.size(), 1);
            QCOMPARE(cellText(registerTable(d), 0, 4),
                     bills[0].ref_number + QStringLiteral(" \u00B7 Balanced"));
        }));
        QCOMPARE(f->stored(b.id).stock_qty, 65.0);
        // value(0) gives an empty bill when the list has none, so the checks below fail with a
        // message instead of reading past the end.
        const ExpenseBill bill = f->store().getExpensesAndBills(InventoryFixture::kTenant, "bill").value(0);
        // 20 received less 5 returned is 15 sold, and 15 x 30 = 450.
        QCOMPARE(bill.total_amount, 450.0);
        QCOMPARE(bill.status, QStringLiteral("unpaid"));
        QCOMPARE(QDate::fromString(bill.expense_date, Qt::ISODate).daysTo(QDate::fromString(bill.due_date, Qt::ISODate)),
                 14);
    }

    void priceFollowsProductAndDirection_data()
    {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<double>("cost");
        QTest::addColumn<double>("price");
        QTest::newRow("supplier: the cost") << "inward_supplier" << 30.0 << 30.0;
        // A cost of 0.01 counts as no cost, so the retail price of 80 is used. The rule therefore
        // cannot be a plain test for zero.
        QTest::newRow("supplier without cost: retail") << "inward_supplier" << 0.01 << 80.0;
        QTest::newRow("van: retail") << "outward_agent" << 30.0 << 80.0;
    }
    void priceFollowsProductAndDirection()
    {
        QFETCH(QString, direction);
        QFETCH(double, cost);
        QFETCH(double, price);
        // Added first so that the form opens on it. Choosing the bread is then a real change of
        // product, which is what sets the price.
        f->item("Apples", 10);
        const InventoryItem b = f->item("Bread 400g", 80, [&](InventoryItem& it) { it.cost_price = cost; });
        QVERIFY(withDialog([&](QDialog* d) {
            QDoubleSpinBox* unit = boxWithPrefix(d, "Unit KES ");
            QCOMPARE(unit->value(), 10.0); // the first item's retail price
            selectData(comboHolding(d, "Outward Field Agent"), direction);
            QCOMPARE(unit->value(), 10.0); // the direction alone changes nothing
            selectData(comboHolding(d, " in stock \u00B7 "), b.id);
            QCOMPARE(unit->value(), price);
        }));
    }

    // A receipt the store cannot save: the loadout stays dispatched, the stock untouched.
    void receiptNotSaved()
    {
        const InventoryItem b = bread();
        QVERIFY(withDialog([&](QDialog* d) {
            dispatch(d, "outward_agent", b, 20, 50);
            // A second connection adds a trigger that aborts each insert into the documents table.
            // It comes after the dispatch, so the loadout is stored normally and the failure
            // strikes the receipt.
            RawSqlite raw(f->dbPath());
            QVERIFY(raw.exec("CREATE TRIGGER no_receipt BEFORE INSERT ON documents "
                             "BEGIN SELECT RAISE(ABORT, 'disk full'); END;"));
            answerReconcile(4, 750, nullptr, QStringLiteral("Cash"));
            reconcileRow(d, 0);
            QCOMPARE(toastTextsOn(d), (QStringList{"Not saved", "The change could not be stored."}));
            QCOMPARE(cellText(registerTable(d), 0, 3), QStringLiteral("Out in Field"));
        }));
        // Still 30 and not 34: the 4 returned must not come back when the receipt fails, or a
        // later reconciliation would add them again.
        QCOMPARE(f->stored(b.id).stock_qty, 30.0);
        QCOMPARE(f->store().getConsignmentLoadouts(InventoryFixture::kTenant).front().status,
                 QStringLiteral("dispatched"));
        // The 50 short is not logged either, so stock, status and audit log all stay as they were
        // before the attempt.
        QCOMPARE(eventsOf("van_shortage"), 0);
    }
};

ZUVENIKA_TEST_MAIN(TstConsignmentLoadouts)
#include "tst_consignmentloadouts.moc"
