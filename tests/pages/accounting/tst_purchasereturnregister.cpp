// The purchase-return register opened from the accounting page and driven as a user would: the
// suppliers and items it offers, the supplier a typed name carries, the stock tolerance and the
// price of an item without a cost, the offset against the supplier's bills and the refund with
// what each leaves in the books, the debit note read back from its PDF, and the rights.
#include "AccountingFixture.h"
#include "LedgerBalances.h"
#include "OutputReaders.h"
#include "RecordBuilders.h"
#include "RecordingUrlHandler.h"
#include "RegisterCells.h"
#include "TestRegistry.h"

#include "pages/accounting/registers/PurchaseReturnsDialog.h"
#include "store/families/stock/SupplierPurchaseReturn.h"
#include "store/ledger/JournalEntry.h"
#include "store/ledger/LedgerAccount.h"

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The title is how withRegister and whenModalTitled recognise the dialog, so a change of the
// window title has to be made here too.
const QString kReturnTitle = QStringLiteral("Supplier Purchase Returns & Debit Notes (PRN-XXXX)");

// A failing QVERIFY ends this helper but not the calling slot, whose captured lists then stay
// empty and fail in the comparisons that follow.
void withReturns(AccountingFixture& f, const std::function<void(QDialog*)>& body)
{
    QVERIFY(f.withRegister(
        kReturnTitle, [&] { f.page().openPurchaseReturnsDialog(); }, body));
}

// The three numbers are stock, retail price and cost, in that order: 10, 1500, 900 is an item
// offered at a cost of KES 900.00. Without the last argument the item has no SKU, which the debit
// note test relies on.
void savedItem(AccountingFixture& f, const QString& id, const QString& name, double stock, double price, double cost,
               const QString& sku = QString())
{
    InventoryItem item = makeItem(AccountingFixture::kTenant, id, name, stock, price, cost);
    item.sku = sku;
    f.store().upsertInventoryItem(item, false);
}

// Fills the form and issues one return. Mode 0 sets the amount off against the supplier's bills
// and mode 1 takes it as a cash refund.
void issueReturn(QDialog* d, const QString& supplier, double qty, int mode = 0)
{
    auto* suppliers = d->findChild<QComboBox*>("ReturnSupplier");
    // A name found in the list is selected, and any other is typed. The search is exact and minds
    // upper and lower case. Typing changes the text but leaves the current index on its old entry,
    // which is the state the typed-name row wants to reach.
    const int at = suppliers->findText(supplier);
    if (at >= 0)
        suppliers->setCurrentIndex(at);
    else
        suppliers->setEditText(supplier);
    d->findChild<QComboBox*>("ReturnSettlement")->setCurrentIndex(mode);
    d->findChild<QDoubleSpinBox*>("ReturnQty")->setValue(qty);
    // The button is found by its raw text, in which a doubled ampersand stands for a single
    // visible one. The loop ends with the click, because the list was taken before it and the
    // click may rebuild the register's row buttons.
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->text() == QLatin1String("  + Issue Debit Note && Return Stock")) {
            b->click();
            return;
        }
}

// A code that is not in the chart yields 0, the same as an account without movement.
double balanceOf(AccountingFixture& f, const QString& code)
{
    for (const LedgerAccount& a : f.store().computeChartOfAccountsWithBalances(AccountingFixture::kTenant))
        if (a.code == code)
            return a.balance;
    return 0;
}

// Values the stock from the items themselves, independently of the ledger, so that it can be held
// against account 1200. Items that are untracked, out of stock or without a cost add nothing. In
// the settlement test 20 less 8 leaves 12 units at 500, which is 6,000.
double stockValue(AccountingFixture& f)
{
    double v = 0;
    for (const InventoryItem& i : f.store().getInventoryItems(AccountingFixture::kTenant, true))
        if (i.track_inventory && i.stock_qty > 0 && i.cost_price > 0)
            v += i.stock_qty * i.cost_price;
    return v;
}

// Every test here makes at most one return before asking, so the front entry is that one. With
// none stored a blank return comes back, and the caller's comparison fails on its fields instead
// of reading the front of an empty vector.
SupplierPurchaseReturn lastReturn(AccountingFixture& f)
{
    const std::vector<SupplierPurchaseReturn> all = f.store().getSupplierPurchaseReturns(AccountingFixture::kTenant);
    return all.empty() ? SupplierPurchaseReturn() : all.front();
}

} // namespace

// One object runs all the slots, so the temporary folder is shared between them and lives until
// the end of the run. Tests that write into it must use names of their own, as note.pdf and
// kept.pdf do.
class TstPurchaseReturnRegister : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void withoutItemsTheCatalogIsEmpty()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        // The page is created first and the toasts cleared after it, so that a message raised
        // during its creation is not counted with those of the register.
        f.page();
        f.clearToasts();
        bool shown = false;
        QObject watch;
        whenModalTitled(&watch, kReturnTitle, [&](QDialog*) { shown = true; });
        f.page().openPurchaseReturnsDialog();
        // That a dialog did not appear can be judged only after waiting, so the flag is read after
        // this call and not straight after the request.
        f.settle();
        QVERIFY(!shown);
        QCOMPARE(f.toasts(), QStringList({"Catalog Empty", "Add products to your inventory catalog first."}));
    }

    // The supplier a return names: an entry's own id, none for the stand-in or a typed name.
    void theSupplierItCarries_data()
    {
        QTest::addColumn<bool>("suppliers");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("hasId");
        QTest::newRow("no suppliers: the stand-in") << false << "Primary Wholesale Supplier" << false;
        QTest::newRow("a saved supplier") << true << "Bidco Kenya" << true;
        // No supplier of this name is saved, so the return must keep the text and carry no id.
        QTest::newRow("a typed name") << true << "Kapa Oil Refineries" << false;
    }
    void theSupplierItCarries()
    {
        QFETCH(bool, suppliers);
        QFETCH(QString, chosen);
        QFETCH(bool, hasId);
        AccountingFixture f;
        QVERIFY(f.open());
        QString id;
        if (suppliers) {
            id = f.vendor(QStringLiteral("Bidco Kenya")).id;
            // An id taken from the current index would wrongly tie the typed name to this
            // supplier, and the typed-name row would fail.
            f.vendor(QStringLiteral("aaa Traders")); // first in the list, current while a name is typed
        }
        savedItem(f, QStringLiteral("oil"), QStringLiteral("Cooking Oil 5L"), 10, 1500, 900);
        QStringList offered;
        QString item;
        withReturns(f, [&](QDialog* d) {
            // List and item label are read before the return is issued, while the item still has
            // its 10 units on hand.
            auto* box = d->findChild<QComboBox*>("ReturnSupplier");
            for (int i = 0; i < box->count(); ++i)
                offered << box->itemText(i);
            item = d->findChild<QComboBox*>("ReturnItem")->itemText(0);
            issueReturn(d, chosen, 1);
        });
        // The order ignores case and the order of saving: "aaa Traders" was saved second and would
        // also come second if capitals sorted first.
        QCOMPARE(offered,
                 suppliers ? QStringList({"aaa Traders", "Bidco Kenya"}) : QStringList({"Primary Wholesale Supplier"}));
        QCOMPARE(item, QString::fromUtf8("Cooking Oil 5L (10.0 pcs on hand · Cost KES 900.00)"));
        const SupplierPurchaseReturn r = lastReturn(f);
        QCOMPARE(r.vendor_name, chosen);
        // Both sides are negated: the id must be empty exactly when the row expects none.
        QCOMPARE(r.vendor_id.isEmpty(), !hasId);
        if (hasId)
            QCOMPARE(r.vendor_id, id);
    }

    void stockAndPrice_data()
    {
        QTest::addColumn<double>("held");
        QTest::addColumn<double>("cost");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<double>("unitCost");
        // Every row returns 5 units. Holding 4.9999995 falls short by 0.0000005, which is within
        // the tolerance of a millionth, whereas 4.99 falls short by 0.01 and is refused.
        QTest::newRow("within a millionth of the stock") << 4.9999995 << 200.0 << true << 200.0;
        // The last value is a filler, as the refused case returns before the unit cost is
        // compared.
        QTest::newRow("more than the stock") << 4.99 << 200.0 << false << 0.0;
        // The retail price is 1,000 in each row, so an item with a cost of 0 is returned at 700.
        QTest::newRow("no cost: 70% of the retail price") << 10.0 << 0.0 << true << 700.0;
    }
    void stockAndPrice()
    {
        QFETCH(double, held);
        QFETCH(double, cost);
        QFETCH(bool, taken);
        QFETCH(double, unitCost);
        AccountingFixture f;
        QVERIFY(f.open());
        savedItem(f, QStringLiteral("oil"), QStringLiteral("Cooking Oil 5L"), held, 1000, cost);
        QStringList seen;
        QString reasonAfter;
        withReturns(f, [&](QDialog* d) {
            // The reason is set to a text of its own so that its fate shows: it must survive a
            // refusal and be cleared after a return.
            d->findChild<QLineEdit*>("ReturnReason")->setText(QStringLiteral("Leaking"));
            issueReturn(d, QStringLiteral("Primary Wholesale Supplier"), 5);
            seen = toastTextsOn(d);
            reasonAfter = d->findChild<QLineEdit*>("ReturnReason")->text();
        });
        if (!taken) {
            QCOMPARE(seen, QStringList({"Purchase Return Blocked", "Return quantity exceeds current stock on hand."}));
            QCOMPARE(reasonAfter, QStringLiteral("Leaking"));
            // A refusal is more than a message: nothing may have been stored.
            QVERIFY(f.store().getSupplierPurchaseReturns(AccountingFixture::kTenant).empty());
            return;
        }
        const SupplierPurchaseReturn r = lastReturn(f);
        QCOMPARE(r.unit_cost, unitCost);
        QVERIFY(reasonAfter.isEmpty());
        // The expected amount is formatted with a fixed English locale, so the result does not
        // hang on the machine's settings. At 200 a unit it is 1,000.00, at 700 it is 3,500.00.
        QCOMPARE(seen,
                 QStringList({QString::fromUtf8("Supplier Debit Note Issued — PRN-0001"),
                              QString::fromUtf8("Primary Wholesale Supplier · KES %1")
                                  .arg(QLocale(QLocale::English).toString(5 * unitCost, 'f', 2))}));
    }

    // The offset walks the supplier's bills newest first; the refund changes none. Either way the
    // inventory account keeps to the stock value and only a refund moves money.
    void settlement_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("newer");
        QTest::addColumn<QString>("older");
        QTest::addColumn<QString>("debit");
        QTest::addColumn<double>("bank");
        QTest::addColumn<QString>("cell");
        // The return is worth 8 times 500, or 4,000. The newer bill of 3,000 takes its full amount
        // and becomes paid, and the 1,000 left over goes to the older bill of 5,000, which becomes
        // partial. Walking the other way would leave the newer one unpaid.
        QTest::newRow("offset") << 0 << "paid"
                                << "partial"
                                << "2000" << 0.0 << "A/P Credit \u00B7 ";
        // The supplier pays the money back, so 1010 grows by 4,000 and both bills stay as they
        // were.
        QTest::newRow("cash refund") << 1 << "unpaid"
                                     << "unpaid"
                                     << "1010" << 4000.0 << "Cash Refund \u00B7 ";
    }
    void settlement()
    {
        QFETCH(int, mode);
        QFETCH(QString, newer);
        QFETCH(QString, older);
        QFETCH(QString, debit);
        QFETCH(double, bank);
        QFETCH(QString, cell);
        AccountingFixture f;
        QVERIFY(f.open());
        const Vendor v = f.vendor(QStringLiteral("Bidco Kenya"));
        savedItem(f, QStringLiteral("oil"), QStringLiteral("Cooking Oil 5L"), 20, 900, 500);
        // Both bills are tied to the supplier by id and use 1200 and 2000, the same two accounts
        // that the journal of an offset touches.
        const auto goods = [&](ExpenseBill& b) {
            b.vendor_id = v.id;
            b.expense_account_code = QStringLiteral("1200");
            b.paid_from_account_code = QStringLiteral("2000");
        };
        // This bill is older both by its date and by being saved first. The other keeps the
        // fixture's own date, which has to stay later than this one for the expected order to
        // hold.
        const ExpenseBill olderBill = f.bill(v.name, 5000, QStringLiteral("unpaid"), [&](ExpenseBill& b) {
            goods(b);
            b.expense_date = QStringLiteral("2026-02-01");
        });
        const ExpenseBill newerBill = f.bill(v.name, 3000, QStringLiteral("unpaid"), goods);
        // The balances are noted before the return, so that the checks below see only what the
        // return itself moved.
        const double bankBefore = balanceOf(f, QStringLiteral("1010"));
        const double cashBefore = balanceOf(f, QStringLiteral("1000"));
        const double mobileBefore = balanceOf(f, QStringLiteral("1020"));
        QString row;
        withReturns(f, [&](QDialog* d) {
            issueReturn(d, v.name, 8, mode);
            // Column 4 shows how the return was settled, followed by the journal number, which is
            // known only once the return is stored.
            row = cellText(registerTable(d), 0, 4);
        });
        const SupplierPurchaseReturn r = lastReturn(f);
        QCOMPARE(r.total_return_amount, 4000.0);
        QCOMPARE(row, cell + r.journal_number);
        QCOMPARE(f.storedBill(newerBill.id).status, newer);
        QCOMPARE(f.storedBill(olderBill.id).status, older);
        if (mode == 0) {
            // The credit counts as payment as well: on the older bill the same 1,000 stands in
            // amount_paid and in credit_offset, so the two must not be added together.
            QCOMPARE(f.storedBill(newerBill.id).credit_offset, 3000.0);
            QCOMPARE(f.storedBill(olderBill.id).amount_paid, 1000.0);
            QCOMPARE(f.storedBill(olderBill.id).credit_offset, 1000.0);
        }
        // Finds the journal by the number kept on the return. If none matched, the comparison of
        // the line count would end the slot before a line is indexed.
        JournalEntry journal;
        for (const JournalEntry& j : f.store().getJournalEntries(AccountingFixture::kTenant))
            if (j.entry_number == r.journal_number)
                journal = j;
        QCOMPARE(journal.lines.size(), 2);
        QCOMPARE(journal.lines[0].account_code, debit);
        // The credit on 1200 is the same in both modes, as the goods leave the stock either way.
        // What differs is the debit: 2000 for the offset, 1010 for the refund.
        QCOMPARE(journal.lines[1].account_code, QStringLiteral("1200"));
        QCOMPARE(journal.lines[1].credit, 4000.0);
        // Ledger and stock are worked out separately and must agree after the return.
        QCOMPARE(balanceOf(f, QStringLiteral("1200")), stockValue(f));
        QCOMPARE(balanceOf(f, QStringLiteral("1010")) - bankBefore, bank);
        // The drawer and the mobile till stay untouched in both modes, so a refund posted to the
        // wrong money account would show here.
        QCOMPARE(balanceOf(f, QStringLiteral("1000")), cashBefore);
        QCOMPARE(balanceOf(f, QStringLiteral("1020")), mobileBefore);
    }

    // The note as written: the business, the number, the default reason, no SKU brackets for an
    // item without one, the date to the minute, an ampersand as it is.
    void theDebitNoteReadsBack()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        // The name holds an ampersand and angle brackets on purpose: read as markup, "<5L>" would
        // pass for a tag and vanish from the page.
        savedItem(f, QStringLiteral("oil"), QStringLiteral("Oil & Ghee <5L>"), 10, 1500, 900);
        // Catches the request to open the finished file, which makes it countable.
        RecordingUrlHandler opened({QStringLiteral("file")});
        const QString path = dir.filePath(QStringLiteral("note.pdf"));
        QString proposed;
        QStringList seen;
        withReturns(f, [&](QDialog* d) {
            issueReturn(d, QStringLiteral("Primary Wholesale Supplier"), 2);
            clearToastsOn(d);
            whenModalShows<QFileDialog>([&](QFileDialog* save) {
                // The suggested name has to be read before chooseFile puts the test's own path in
                // its place.
                proposed = QFileInfo(save->selectedFiles().value(0)).fileName();
                chooseFile(save, path);
                // QFileDialog declares done as protected, while in QDialog it is public, so the
                // call goes through the base class. It is virtual, so the file dialog's own
                // version still runs.
                static_cast<QDialog*>(save)->done(QDialog::Accepted);
            });
            cellWidget(registerTable(d), 0, 5)->findChild<QPushButton*>()->click();
            seen = toastTextsOn(d);
        });
        const SupplierPurchaseReturn r = lastReturn(f);
        QCOMPARE(proposed, QStringLiteral("PRN-0001_DebitNote.pdf"));
        QCOMPARE(seen, QStringList({QStringLiteral("Supplier Debit Note Exported"), path}));
        QCOMPARE(opened.urls().size(), 1);
        const QString text = pdfText(path);
        QVERIFY2(text.contains(QStringLiteral("OFFICIAL SUPPLIER DEBIT NOTE / PURCHASE RETURN (PRN-0001)")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Oil & Ghee <5L>")));
        // No opening bracket may stand anywhere in the note, so any other bracket added to its
        // layout would break this check too.
        QVERIFY(!text.contains(QStringLiteral("[")));
        // The helper leaves the reason field alone, so the note must fall back to this default
        // sentence.
        QVERIFY(text.contains(QStringLiteral("Defective / damaged / short-delivered goods returned to supplier.")));
        // The first 16 characters reach as far as the minutes, and the T becomes a blank:
        // 2026-03-10T08:15:30 would be looked for as 2026-03-10 08:15.
        QVERIFY(text.contains(r.created_at.left(16).replace(u'T', u' ')));
        QVERIFY(text.contains(QStringLiteral("Accounts Payable (A/P) Credit Offset")));
        // Two units at a cost of 900 make 1,800, so the note is priced at cost and not at the
        // retail price of 1,500.
        QVERIFY(text.contains(QStringLiteral("KES 1,800.00")));
        QVERIFY(text.contains(r.journal_number));
    }

    void anUnwritablePathSavesNothing()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        savedItem(f, QStringLiteral("oil"), QStringLiteral("Cooking Oil"), 10, 1500, 900);
        RecordingUrlHandler opened({QStringLiteral("file")});
        const QString path = dir.filePath(QStringLiteral("kept.pdf"));
        // The content need not be a real PDF. It serves as a known run of bytes to compare with
        // afterwards.
        const QByteArray earlier("%PDF-1.4 an earlier note, kept whole");
        {
            // The inner block closes the file at its end, so the bytes are on disk before the
            // export touches the path.
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(earlier);
        }
        // The export writes to this neighbouring name first. A folder holding the name makes that
        // step fail while the target itself stays writable, so the test reaches the failure
        // without changing permissions.
        QVERIFY(QDir().mkpath(path + QStringLiteral(".part")));
        QStringList seen;
        withReturns(f, [&](QDialog* d) {
            issueReturn(d, QStringLiteral("Primary Wholesale Supplier"), 1);
            clearToastsOn(d);
            whenModalShows<QFileDialog>([&](QFileDialog* save) {
                chooseFile(save, path);
                static_cast<QDialog*>(save)->done(QDialog::Accepted);
            });
            cellWidget(registerTable(d), 0, 5)->findChild<QPushButton*>()->click();
            seen = toastTextsOn(d);
        });
        QCOMPARE(seen, QStringList({QStringLiteral("File not saved"), path}));
        // A failed export must not go on to open the older file as if it were the new one.
        QVERIFY(opened.urls().isEmpty());
        // The same failure through the direct call, which reports it by its return value.
        QVERIFY(!f.page().exportPurchaseReturnPdf(lastReturn(f), path));
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), earlier);
    }

    void rightsOfTheSuppliers_data() { addRegisterRightsRows(); }
    void rightsOfTheSuppliers()
    {
        QFETCH(int, level);
        QFETCH(bool, opens);
        QFETCH(bool, writes);
        AccountingFixture f;
        QVERIFY(f.open());
        savedItem(f, QStringLiteral("oil"), QStringLiteral("Cooking Oil"), 10, 1500, 900);
        // The return is stored before the role is switched, so that the register has a row with a
        // print button even for a role that may not write.
        SupplierPurchaseReturn r;
        r.vendor_name = QStringLiteral("Bidco");
        r.item_id = QStringLiteral("oil");
        r.qty_returned = 1;
        QVERIFY(f.store().recordSupplierPurchaseReturn(AccountingFixture::kTenant, r, nullptr));
        // The chart of accounts is locked throughout, which shows that this register follows the
        // right on suppliers alone. The level travels through the test table as a number and is
        // turned back into its type here.
        QVERIFY(f.operateAs({{QStringLiteral("accounting.vendors"), AccessLevel(level)},
                             {QStringLiteral("accounting.coa"), AccessLevel::Locked}}));
        f.page();
        f.clearToasts();
        // The fixture is called directly and not through withReturns, because here a register that
        // stays shut is an expected result and must not fail the test.
        const bool shown = f.withRegister(
            kReturnTitle, [&] { f.page().openPurchaseReturnsDialog(); },
            [&](QDialog* d) {
                for (QPushButton* b : d->findChildren<QPushButton*>())
                    if (b->text() == QLatin1String("  + Issue Debit Note && Return Stock"))
                        QCOMPARE(b->isEnabled(), writes);
                // Its notes print for every role that sees them.
                QVERIFY(cellWidget(registerTable(d), 0, 5)->findChild<QPushButton*>()->isEnabled());
            });
        QCOMPARE(shown, opens);
        if (!opens)
            QCOMPARE(f.toasts(), QStringList({"Restricted", "Your current role cannot open this register."}));
    }
};

ZUVENIKA_TEST_MAIN(TstPurchaseReturnRegister)
#include "tst_purchasereturnregister.moc"
