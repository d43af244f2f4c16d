// The returnable containers desk driven as a cashier drives it: a deposit, a swap and a loan as
// logged and shown, empties brought back with their deposit paid out of the drawer, and a role
// that may only look.
#include "DeskAnswers.h"
#include "PosFixture.h"
#include "RecordDeskDriver.h"
#include "RegisterCells.h"
#include "TestRegistry.h"
#include "ToastReader.h"

#include "store/families/counter/CashDrawerMovement.h"
#include "store/families/counter/ReturnableContainerRecord.h"
#include "ui/UiKit.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QSpinBox>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Each test opens a PosFixture of its own, so the first container logged is expected as DEP-0001
// and a swap or loan must leave the drawer without movements.
class TstPosContainersDesk : public QObject
{
    Q_OBJECT

    static void inDesk(PosFixture& f, const std::function<void(QDialog*)>& act)
    {
        // The full name is needed: inside the class the plain name finds this two-argument member
        // first and hides the shared helper.
        zuvenika::test::inDesk(f, &PosPage::openReturnableContainersDialog, act);
    }
    // Boxes are told apart by their order among the dialog's children: 0 is the container kind, 1
    // the terms. An index past the end gives null, so a combo box added in front of these shifts
    // what log() fills.
    static QComboBox* combo(QDialog* d, int index) { return d->findChildren<QComboBox*>().value(index); }
    // Fills the form and presses the button without checking the outcome, so callers read the
    // toast or table themselves. Terms are 0 for a deposit, 1 for a swap, 2 for a loan. The
    // deposit per container is left as the desk offers it.
    static void log(QDialog* d, const QString& kind, int terms, int count)
    {
        fieldNamed(d, "Customer Name *")->setText("Mama Njeri");
        combo(d, 0)->setEditText(kind);
        combo(d, 1)->setCurrentIndex(terms);
        // A QDoubleSpinBox is not a QSpinBox, so this search cannot land on the deposit box.
        d->findChild<QSpinBox*>()->setValue(count);
        buttonNamed(d, "  + Log Container / Shell")->click();
    }
    static std::vector<CashDrawerMovement> drawer(PosFixture& f)
    {
        return f.store().getCashDrawerMovements(PosFixture::kTenant);
    }

private slots:
    // Qt Test runs this after every test function and every data row, failed ones included.
    void cleanup() { dropDeskAnswers(); }

    void logging_data()
    {
        QTest::addColumn<int>("terms");
        QTest::addColumn<QString>("issuedOut");
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("action");
        QTest::addColumn<double>("drawerIn");
        // Two containers at the default deposit of 2,500 make the 5,000 held, and the same sum
        // goes into the drawer.
        QTest::newRow("deposit") << 0 << "2 issued · 2 out" << "KES 5,000.00" << "OUTSTANDING"
                                 << QStringList{"Return Empty"} << 5000.0;
        // A swap leaves nothing out and nothing held, so there is no button and the action cell
        // reads as settled.
        QTest::newRow("swap") << 1 << "2 issued · 0 out" << "KES 0.00" << "SWAPPED" << QStringList() << 0.0;
        // A loan counts as out like a deposit but holds no money, so it can be returned while the
        // drawer stays untouched.
        QTest::newRow("loan") << 2 << "2 issued · 2 out" << "KES 0.00" << "OUTSTANDING"
                              << QStringList{"Return Empty"} << 0.0;
    }
    void logging()
    {
        QFETCH(int, terms);
        QFETCH(QString, issuedOut);
        QFETCH(QString, held);
        QFETCH(QString, status);
        QFETCH(QStringList, action);
        QFETCH(double, drawerIn);
        PosFixture f;
        QVERIFY(f.open());
        // A failed check in here leaves only the lambda; the drawer checks below still run.
        inDesk(f, [&](QDialog* d) {
            // Checked before logging, because log() never sets the deposit and the expected sums
            // rest on it.
            QCOMPARE(boxWithPrefix<QDoubleSpinBox>(d, "Deposit ")->value(), 2500.0);
            log(d, "6kg LPG Gas Cylinder Shell", terms, 2);
            QTableView* t = deskTable(d);
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(cellText(t, 0, 0), QStringLiteral("DEP-0001"));
            QCOMPARE(cellText(t, 0, 2), QStringLiteral("6kg LPG Gas Cylinder Shell"));
            QCOMPARE(cellText(t, 0, 3), issuedOut);
            QCOMPARE(cellText(t, 0, 4), held);
            QCOMPARE(cellText(t, 0, 5), status);
            QCOMPARE(rowActions(t, 0, 6), action);
            if (action.isEmpty())
                QCOMPARE(cellText(t, 0, 6), QStringLiteral("Settled"));
            QVERIFY(toastTextsOn(d).contains("Logged DEP-0001"));
        });
        const auto moved = drawer(f);
        // A swap or loan must write no movement at all, not one of zero. The cast gives both sides
        // the same type, as QCOMPARE requires.
        QCOMPARE(moved.size(), std::size_t(drawerIn > 0 ? 1 : 0));
        if (drawerIn > 0) {
            QCOMPARE(moved[0].movement_type, QStringLiteral("cash_in"));
            QCOMPARE(moved[0].amount, drawerIn);
        }
    }

    void missingDetailsAndTypedKind()
    {
        PosFixture f;
        QVERIFY(f.open());
        inDesk(f, [&](QDialog* d) {
            fieldNamed(d, "Customer Name *")->setText("Mutua");
            // A kind of blanks only counts as missing, even with a customer named.
            combo(d, 0)->setEditText("  ");
            buttonNamed(d, "  + Log Container / Shell")->click();
            QVERIFY(toastTextsOn(d).contains("Missing Details"));
            QCOMPARE(rowCount(deskTable(d)), 0);
            log(d, "  50L Honey Drum  ", 0, 1);
            QCOMPARE(cellText(deskTable(d), 0, 2), QStringLiteral("50L Honey Drum"));
        });
        // The store is read as well, to show that the trimmed kind was saved and not just
        // displayed.
        QCOMPARE(f.store().getReturnableContainers(PosFixture::kTenant)[0].container_type,
                 QStringLiteral("50L Honey Drum"));
    }

    void returningOneOfTwo()
    {
        PosFixture f;
        QVERIFY(f.open());
        inDesk(f, [&](QDialog* d) {
            log(d, "6kg LPG Gas Cylinder Shell", 0, 2);
            QCOMPARE(f.a().emptiesButton()->text(), QStringLiteral(" Empties / Gas (2)"));
            // The answer is set up before the click, since the lines after the click already read
            // the finished return.
            answerWhen<QInputDialog>([](QInputDialog* ask) {
                QCOMPARE(ask->windowTitle(), QStringLiteral("Return Empty Cylinders / Crates"));
                QCOMPARE(ask->labelText(), QStringLiteral("How many empty 6kg LPG Gas Cylinder Shell returned by "
                                                          "Mama Njeri? (Outstanding: 2)"));
                // The prompt proposes all that is outstanding; taking 1 instead leaves 1 out and
                // half of the 5,000 held.
                QCOMPARE(ask->intValue(), 2);
                ask->setIntValue(1);
                ask->accept();
            }, d);
            rowAction(deskTable(d), 0, 6, "Return Empty")->click();
            QCOMPARE(cellText(deskTable(d), 0, 3), QStringLiteral("2 issued · 1 out"));
            QCOMPARE(cellText(deskTable(d), 0, 4), QStringLiteral("KES 2,500.00"));
            QVERIFY(toastTextsOn(d).contains("Empties Returned — DEP-0001"));
        });
        QCOMPARE(f.a().emptiesButton()->text(), QStringLiteral(" Empties / Gas (1)"));
        const auto moved = drawer(f);
        QCOMPARE(moved.size(), std::size_t(2));
        // The newest movement comes first: the 2,500 payout stands ahead of the 5,000 deposit
        // taken earlier.
        QCOMPARE(moved[0].movement_type, QStringLiteral("petty_payout"));
        QCOMPARE(moved[0].amount, 2500.0);
    }

    // The row was shown with containers out; they came back elsewhere before the click.
    void staleRowIsRefused()
    {
        PosFixture f;
        QVERIFY(f.open());
        inDesk(f, [&](QDialog* d) {
            log(d, "Crate", 2, 1);
            const QString id = f.store().getReturnableContainers(PosFixture::kTenant)[0].id;
            // Returned through the store directly, so the open desk still shows the row's button
            // when it is clicked.
            QVERIFY(f.store().returnEmptyContainers(PosFixture::kTenant, id, 1, false, "Cash"));
            rowAction(deskTable(d), 0, 6, "Return Empty")->click();
            QVERIFY(toastTextsOn(d).contains("Record changed"));
            QCOMPARE(cellText(deskTable(d), 0, 6), QStringLiteral("Settled"));
        });
    }

    void viewOnlyLooks()
    {
        PosFixture f;
        QVERIFY(f.open());
        ReturnableContainerRecord r;
        r.customer_name = "Mutua";
        r.container_type = "Crate";
        r.mode = "loaned_shell";
        // The record goes in through the store before the role changes, as this role's log button
        // is disabled. Being on loan, it gives the row a return button to look at.
        QVERIFY(f.store().issueReturnableContainer(PosFixture::kTenant, r));
        QVERIFY(f.operateAs({{"pos.checkout", AccessLevel::ViewOnly}}));
        inDesk(f, [&](QDialog* d) {
            QVERIFY(!buttonNamed(d, "  + Log Container / Shell")->isEnabled());
            QPushButton* back = rowAction(deskTable(d), 0, 6, "Return Empty");
            QVERIFY(!back->isEnabled());
            QCOMPARE(back->toolTip(), QStringLiteral("View-only access for your current role"));
            QVERIFY(buttonNamed(d, "Close")->isEnabled());
        });
    }
};

ZUVENIKA_TEST_MAIN(TstPosContainersDesk)
#include "tst_poscontainersdesk.moc"
