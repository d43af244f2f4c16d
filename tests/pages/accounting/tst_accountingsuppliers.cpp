// The suppliers tab driven as a user would: the search over its five fields, each supplier's
// payable balance by name, the row actions each right leaves, and the supplier form keeping what
// it does not show.
#include "AccountingFixture.h"
#include "TestRegistry.h"

#include "pages/pos/PaintedButtonRow.h"
#include "pages/pos/PosCellDelegate.h"

#include <QColor>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Reads the names from the model in row order, so a test that compares the list checks the sorting
// as well as which suppliers are there.
QStringList suppliersShown(AccountingFixture& f)
{
    QStringList out;
    for (int r = 0; r < f.a().vendorsModel()->rowCount(); ++r)
        out << f.a().vendorsModel()->index(r, VendorTableModel::NameColumn).data().toString();
    return out;
}

QString supplierCell(AccountingFixture& f, int row, int column, int role = Qt::DisplayRole)
{
    // A cell without data for the role comes back as an empty string, which no test here mistakes
    // for the dash that the table shows for a blank field.
    return f.a().vendorsModel()->index(row, column).data(role).toString();
}

} // namespace

// Each test stores its suppliers through a fresh fixture, acts on the tab or its form, then reads
// back either the model's cells or the stored suppliers. The rows are in name order, which is why
// tests can click or read by row number. Where a form is driven, the last argument names the
// button that ends it, and the result tells whether the form was still open after that.
class TstAccountingSuppliers : public QObject
{
    Q_OBJECT

private slots:
    void searchLooksAtFiveFields_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("names");
        // In name order, although the test stores Mombasa first.
        const QStringList everyone{"Kisumu Supplies", "Mombasa Traders", "Nairobi Landlords"};
        QTest::newRow("blank") << "" << everyone;
        // A search of blanks only must count as no search. Taken literally, three spaces would
        // match none of these suppliers.
        QTest::newRow("blanks list everyone") << "   " << everyone;
        QTest::newRow("name, any case") << "MOMBASA" << QStringList{"Mombasa Traders"};
        QTest::newRow("contact person") << "otieno" << QStringList{"Kisumu Supplies"};
        QTest::newRow("phone") << "0722" << QStringList{"Nairobi Landlords"};
        QTest::newRow("e-mail") << "@kisumu" << QStringList{"Kisumu Supplies"};
        QTest::newRow("tax id") << "p051" << QStringList{"Mombasa Traders"};
        // Mombasa Traders is stored with the terms "Net 60", so the empty result shows that the
        // field is left out of the search and not that the text is missing.
        QTest::newRow("terms are not searched") << "net 60" << QStringList();
    }
    void searchLooksAtFiveFields()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, names);
        AccountingFixture f;
        QVERIFY(f.open());
        // Each searched value belongs to one supplier only: the tax id to Mombasa, the contact and
        // e-mail to Kisumu, the phone to Nairobi. A hit in a row can then come from just one
        // field. Keep the values apart when adding more.
        f.vendor("Mombasa Traders", [](Vendor& v) {
            v.tax_id = QStringLiteral("P051234567X");
            v.payment_terms = QStringLiteral("Net 60");
        });
        f.vendor("Kisumu Supplies", [](Vendor& v) {
            v.contact_person = QStringLiteral("Peter Otieno");
            v.email = QStringLiteral("orders@kisumu.example");
        });
        f.vendor("Nairobi Landlords", [](Vendor& v) { v.phone = QStringLiteral("0722 100 200"); });
        f.a().vendorSearch()->setText(search);
        QCOMPARE(suppliersShown(f), names);
        // Compares two yes-or-no answers, so it holds both ways: the empty state has to appear
        // when nothing matches and has to stay away when something does.
        QCOMPARE(f.a().vendorsStack()->currentWidget() == f.a().vendorsStack()->emptyStateWidget(), names.isEmpty());
    }

    void contactCells()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        f.vendor("A Traders", [](Vendor& v) {
            v.phone = QStringLiteral("0711");
            v.email = QStringLiteral("a@t.example");
        });
        // With no phone the e-mail must stand alone, without the dot that joins the two in the
        // first row. The third supplier has neither and gets the dash. The names A, B and C fix
        // which row each one lands in.
        f.vendor("B Traders", [](Vendor& v) { v.email = QStringLiteral("b@t.example"); });
        f.vendor("C Traders");
        f.page();
        QCOMPARE(supplierCell(f, 0, VendorTableModel::PhoneEmailColumn), QStringLiteral("0711 \u00B7 a@t.example"));
        QCOMPARE(supplierCell(f, 1, VendorTableModel::PhoneEmailColumn), QStringLiteral("b@t.example"));
        QCOMPARE(supplierCell(f, 2, VendorTableModel::PhoneEmailColumn), QStringLiteral("\u2014"));
        QCOMPARE(supplierCell(f, 2, VendorTableModel::ContactColumn), QStringLiteral("\u2014"));
        QCOMPARE(supplierCell(f, 2, VendorTableModel::TaxIdColumn), QStringLiteral("\u2014"));
    }

    void payableBalanceByName_data()
    {
        QTest::addColumn<double>("opening");
        QTest::addColumn<QString>("billName");
        QTest::addColumn<QString>("status");
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("paid");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<bool>("amber");
        // An empty status means that no bill is stored at all. In the other rows the balance is
        // the opening balance plus what is left of the bill, total less paid.
        QTest::newRow("nothing owed") << 0.0 << ""
                                      << "" << 0.0 << 0.0 << "KES 0.00" << false;
        QTest::newRow("opening balance alone") << 12000.0 << ""
                                               << "" << 0.0 << 0.0 << "KES 12,000.00" << true;
        QTest::newRow("a bill under another case") << 0.0 << "MOMBASA traders"
                                                   << "unpaid" << 5800.0 << 0.0 << "KES 5,800.00" << true;
        // Names are compared without regard to case but not trimmed, so the leading blank here
        // makes the bill someone else's and the balance stays at zero.
        QTest::newRow("surrounding blanks are another name") << 0.0 << " Mombasa Traders"
                                                             << "unpaid" << 5800.0 << 0.0 << "KES 0.00" << false;
        // This row and the next mark the edge of a settled bill: 100 less 99.995 leaves 0.005,
        // which counts as nothing and gets no colour, while 100 less 99.994 leaves 0.006, shown as
        // 0.01 and coloured.
        QTest::newRow("part paid, 0.005 left") << 0.0 << "Mombasa Traders"
                                               << "partial" << 100.0 << 99.995 << "KES 0.00" << false;
        QTest::newRow("part paid, 0.006 left") << 0.0 << "Mombasa Traders"
                                               << "partial" << 100.0 << 99.994 << "KES 0.01" << true;
        QTest::newRow("paid") << 0.0 << "Mombasa Traders"
                              << "paid" << 900.0 << 900.0 << "KES 0.00" << false;
        // The void bill of 900 adds nothing, and the opening balance of 500 is still owed.
        QTest::newRow("void") << 500.0 << "Mombasa Traders"
                              << "void" << 900.0 << 0.0 << "KES 500.00" << true;
        QTest::newRow("a direct expense counts like a bill") << 0.0 << "Mombasa Traders"
                                                             << "unpaid" << 300.0 << 100.0 << "KES 200.00" << true;
    }
    void payableBalanceByName()
    {
        QFETCH(double, opening);
        QFETCH(QString, billName);
        QFETCH(QString, status);
        QFETCH(double, total);
        QFETCH(double, paid);
        QFETCH(QString, balance);
        QFETCH(bool, amber);
        AccountingFixture f;
        QVERIFY(f.open());
        f.vendor("Mombasa Traders", [&](Vendor& v) { v.opening_balance = opening; });
        if (!status.isEmpty())
            f.bill(billName, total, status, [&](ExpenseBill& b) {
                b.amount_paid = paid;
                // The record type has no column of its own and is chosen by the row's name, so
                // this text and the name in the data function must stay the same. Comparing with a
                // QByteArray compares the characters; two plain char pointers would compare
                // addresses.
                if (QTest::currentDataTag() == QByteArray("a direct expense counts like a bill"))
                    b.record_type = QStringLiteral("expense");
            });
        f.page();
        QCOMPARE(supplierCell(f, 0, VendorTableModel::PayableColumn), balance);
        // Read as a QVariant and not through supplierCell, because the question is whether the
        // cell gives a colour at all. An invalid value means that the cell keeps the usual text
        // colour.
        const QVariant colour =
            f.a().vendorsModel()->index(0, VendorTableModel::PayableColumn).data(Qt::ForegroundRole);
        QCOMPARE(colour.isValid(), amber);
    }

    void rowActionsFollowTheRights_data()
    {
        QTest::addColumn<int>("expenses");
        QTest::addColumn<int>("suppliers");
        QTest::addColumn<QStringList>("buttons");
        // Level 2 is full access and 1 is view-only. The Bill button follows the expenses right
        // and the edit button the suppliers right, while Statement stays in all four rows.
        QTest::newRow("full") << 2 << 2 << QStringList{" Statement", " Bill", "edit"};
        QTest::newRow("bills view-only") << 1 << 2 << QStringList{" Statement", "edit"};
        QTest::newRow("suppliers view-only") << 2 << 1 << QStringList{" Statement", " Bill"};
        QTest::newRow("both view-only") << 1 << 1 << QStringList{" Statement"};
    }
    void rowActionsFollowTheRights()
    {
        QFETCH(int, expenses);
        QFETCH(int, suppliers);
        QFETCH(QStringList, buttons);
        AccountingFixture f;
        QVERIFY(f.open());
        QVERIFY(f.operateAs({{QStringLiteral("accounting.expenses"), AccessLevel(expenses)},
                             {QStringLiteral("accounting.vendors"), AccessLevel(suppliers)}}));
        f.vendor("Mombasa Traders");
        const auto row = f.a()
                             .vendorsModel()
                             ->index(0, VendorTableModel::ActionsColumn)
                             .data(PosCellDelegate::ButtonRowRole)
                             .value<PaintedButtonRow>();
        QStringList shown;
        for (const PaintedButton& b : row.buttons)
            shown << (b.text.isEmpty() ? QStringLiteral("edit") : b.text);
        QCOMPARE(shown, buttons);
        // Asks whether the button itself was hidden. Its visibility would also be false merely
        // because the page or its tab is not on screen.
        QCOMPARE(f.a().addSupplierButton()->isHidden(), suppliers < 2);
    }

    void aNewBillFromASupplierRow()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        f.vendor("Kisumu Supplies");
        f.vendor("Mombasa Traders");
        f.page();
        QString supplier;
        QString type;
        // Row 1 is the second supplier by name, so a form that simply started on the first one
        // would be caught. The values are copied out while the dialog is up, and Cancel keeps the
        // bill from being stored.
        f.driveForm([&] { f.a().clickVendorButton(1, VendorTableModel::BillButton); },
                    [&](QDialog* d) {
                        supplier = d->findChild<QComboBox*>("supplier")->currentText();
                        type = d->findChild<QComboBox*>("recordType")->currentData().toString();
                    },
                    "Cancel");
        QCOMPARE(supplier, QStringLiteral("Mombasa Traders"));
        QCOMPARE(type, QStringLiteral("bill"));
    }

    void theFormKeepsWhatItDoesNotShow_data()
    {
        QTest::addColumn<QString>("storedTerms");
        QTest::addColumn<QString>("terms");
        // "Net 45" is not among the form's own four choices. Opening and saving the form must
        // still leave it as it was, not replace it with one of them.
        QTest::newRow("terms of an import") << "Net 45"
                                            << "Net 45";
        QTest::newRow("one of the four") << "Net 15"
                                         << "Net 15";
    }
    void theFormKeepsWhatItDoesNotShow()
    {
        QFETCH(QString, storedTerms);
        QFETCH(QString, terms);
        AccountingFixture f;
        QVERIFY(f.open());
        const Vendor stored = f.vendor("Mombasa Traders", [&](Vendor& v) {
            v.payment_terms = storedTerms;
            v.default_expense_code = QStringLiteral("6300");
            v.notes = QStringLiteral("Delivers on Tuesdays");
        });
        f.page();
        // A false result means that the save closed the form. Only the phone is edited, with
        // blanks around it that the save has to trim; the code and the notes are not on the form
        // and must come through from the stored supplier.
        QVERIFY(!f.driveForm(
            [&] { f.a().clickVendorButton(0, VendorTableModel::EditButton); },
            [](QDialog* d) { d->findChild<QLineEdit*>("phone")->setText(QStringLiteral(" 0733 555 000 ")); },
            "  Save Supplier"));
        // If the list were empty, value(0) would give a blank Vendor and the id comparison would
        // fail, where indexing would be out of range.
        const Vendor after = f.store().getVendors(AccountingFixture::kTenant).value(0);
        QCOMPARE(after.id, stored.id);
        QCOMPARE(after.payment_terms, terms);
        QCOMPARE(after.phone, QStringLiteral("0733 555 000"));
        QCOMPARE(after.notes, QStringLiteral("Delivers on Tuesdays"));
        QCOMPARE(after.default_expense_code, QStringLiteral("6300"));
    }

    void aNewSupplierUnderAStoredNameIsThatSupplier()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        const Vendor stored = f.vendor("Mombasa Traders", [](Vendor& v) {
            v.default_expense_code = QStringLiteral("6300");
            v.notes = QStringLiteral("Delivers on Tuesdays");
            v.contact_person = QStringLiteral("Asha");
        });
        f.page();
        QVERIFY(!f.driveForm([&] { f.page().openVendorDialog(); },
                             [](QDialog* d) {
                                 QCOMPARE(d->findChild<QComboBox*>("terms")->currentText(), QStringLiteral("Net 30"));
                                 // The stored name in another case. Saving from the new-supplier
                                 // form must then update that supplier: same id, the contact
                                 // changed from Asha to Hassan, and the notes and expense code,
                                 // which the form does not show, kept.
                                 d->findChild<QLineEdit*>("name")->setText(QStringLiteral("mombasa traders"));
                                 d->findChild<QLineEdit*>("contact")->setText(QStringLiteral("Hassan"));
                             },
                             "  Save Supplier"));
        const QList<Vendor> all = f.store().getVendors(AccountingFixture::kTenant);
        // Has to come before the indexing below, which needs at least one supplier. A count of 2
        // would mean that the save had made a duplicate.
        QCOMPARE(all.size(), 1);
        QCOMPARE(all[0].id, stored.id);
        QCOMPARE(all[0].contact_person, QStringLiteral("Hassan"));
        QCOMPARE(all[0].notes, QStringLiteral("Delivers on Tuesdays"));
        QCOMPARE(all[0].default_expense_code, QStringLiteral("6300"));
    }

    void aBlankNameKeepsTheFormOpen()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        f.page();
        // Here the result must be true: the save is refused and the form is still open. Three
        // blanks count as no name, and the check that follows makes sure nothing was stored on the
        // way.
        QVERIFY(f.driveForm([&] { f.page().openVendorDialog(); },
                            [](QDialog* d) { d->findChild<QLineEdit*>("name")->setText(QStringLiteral("   ")); },
                            "  Save Supplier"));
        QVERIFY(f.store().getVendors(AccountingFixture::kTenant).isEmpty());
    }

    void theFormRefusesNegativeOpeningBalances()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        f.page();
        // Starts at a value that cannot pass, so the test also fails if the form never opens and
        // the minimum is never read.
        double minimum = -1;
        f.driveForm([&] { f.page().openVendorDialog(); },
                    [&](QDialog* d) { minimum = d->findChild<QDoubleSpinBox*>("openingBalance")->minimum(); },
                    "Cancel");
        QCOMPARE(minimum, 0.0);
    }
};

ZUVENIKA_TEST_MAIN(TstAccountingSuppliers)
#include "tst_accountingsuppliers.moc"
