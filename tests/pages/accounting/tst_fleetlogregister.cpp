// The fleet log opened from the accounting page and driven as a user would: the form's defaults
// for a new plate, the next fill-up's economy, a service entry's reading, a refused plate, the
// account a fill-up is paid from, and the rights of the expenses.
#include "PayoutAnswers.h"
#include "AccountingFixture.h"
#include "LedgerBalances.h"
#include "RegisterCells.h"
#include "TestRegistry.h"

#include "store/families/suppliers/FleetVehicleLogEntry.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Matched as a whole by the helper below and by the rights test, so a change to the dialog's title
// has to be made here too.
const QString kFleetTitle = QStringLiteral("Fleet, Delivery Vehicle Fuel & Service Maintenance Log (FLT)");

// Opens the register from the page and runs the body on its dialog. QVERIFY here leaves this
// helper alone: a register that does not show fails the test, yet the caller goes on to its own
// comparisons with whatever its variables held before.
void withFleetLog(AccountingFixture& f, const std::function<void(QDialog*)>& body)
{
    QVERIFY(f.withRegister(
        kFleetTitle, [&] { f.page().openFleetFuelLogsDialog(); }, body));
}

void recordEntry(QDialog* d)
{
    // The button is found by its exact text. The two leading spaces belong to it, and the doubled
    // ampersand is how Qt writes a plain "&" in a label, which text() returns undoubled by
    // nothing.
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->text() == QLatin1String("  Record Fleet Log && Expense")) {
            b->click();
            return;
        }
    // Marks the test failed but returns from this function only, so the caller's next lines still
    // run.
    QFAIL("no record button");
}

} // namespace

// Each test builds its own AccountingFixture, so numbering starts at FLT-0001 and the balances
// hold nothing but what that test posted.
class TstFleetLogRegister : public QObject
{
    Q_OBJECT

private slots:
    // The defaults for a plate never logged: no distance to measure, so the litres alone, and no
    // km/L on the bill. The next fill-up of the plate, typed in lower case, is measured from it; a
    // service entry has no economy but its reading counts for the next.
    void economyFromThePlatesReadings()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        // What the dialog shows is copied into these lists while it is at hand and compared after
        // the helper returns, in the order the cells were read.
        QStringList firstToasts;
        QStringList cells;
        withFleetLog(f, [&](QDialog* d) {
            QCOMPARE(d->findChild<QDateEdit*>("FleetNextDue")->date(), QDate(2026, 6, 10));
            // Typed with a space at each end; the row, the toast and the bill's notes are all
            // expected with the plate trimmed. Odometer, litres and cost are left at the form's
            // defaults: 45,200 km, 35 L and KES 6,300.
            d->findChild<QLineEdit*>("FleetPlate")->setText(QStringLiteral(" KDM 412T "));
            d->findChild<QLineEdit*>("FleetVehicle")->setText(QStringLiteral("Isuzu NQR"));
            recordEntry(d);
            firstToasts = toastTextsOn(d);
            QTableView* t = registerTable(d);
            cells << cellText(t, 0, 1) << cellText(t, 0, 2) << cellText(t, 0, 3) << cellText(t, 0, 5);
            d->findChild<QLineEdit*>("FleetPlate")->setText(QStringLiteral("kdm 412t"));
            // Measured from the default reading of the first entry: 45,700 - 45,200 = 500 km, so
            // 500 / 40 L = 12.5 km/L and 7,000 / 500 = KES 14.0/km.
            d->findChild<QDoubleSpinBox*>("FleetOdometer")->setValue(45700);
            d->findChild<QDoubleSpinBox*>("FleetLitres")->setValue(40);
            d->findChild<QDoubleSpinBox*>("FleetCost")->setValue(7000);
            recordEntry(d);
            // Row 0 is read after each record because the newest entry is listed first.
            cells << cellText(t, 0, 3);
            QVERIFY(cellBold(t, 0, 3));
            QCOMPARE(cellColour(t, 0, 3), QColor(QStringLiteral("#059669")));
            // Index 1 is a service entry. The plate is not typed again for this entry or the next,
            // so both rely on the form still holding it after a record.
            d->findChild<QComboBox*>("FleetType")->setCurrentIndex(1);
            d->findChild<QDoubleSpinBox*>("FleetOdometer")->setValue(46000);
            recordEntry(d);
            cells << cellText(t, 0, 2) << cellText(t, 0, 3);
            d->findChild<QComboBox*>("FleetType")->setCurrentIndex(0);
            // Measured from the service reading: 46,300 - 46,000 = 300 km, so 300 / 30 L = 10.0
            // km/L and 3,000 / 300 = KES 10.0/km. Measured from the last fuel entry at 45,700 it
            // would be 600 km and 20.0 km/L.
            d->findChild<QDoubleSpinBox*>("FleetOdometer")->setValue(46300);
            d->findChild<QDoubleSpinBox*>("FleetLitres")->setValue(30);
            d->findChild<QDoubleSpinBox*>("FleetCost")->setValue(3000);
            recordEntry(d);
            cells << cellText(t, 0, 3) << cellText(t, 0, 4).section(u'\n', 0, 0);
        });
        const std::vector<FleetVehicleLogEntry> logs = f.store().getFleetVehicleLogs(AccountingFixture::kTenant);
        QCOMPARE(int(logs.size()), 4);
        // The store lists the newest first, so the last element is the first entry recorded, the
        // one whose toasts were kept.
        const FleetVehicleLogEntry& first = logs.back();
        QCOMPARE(firstToasts,
                 QStringList({QString::fromUtf8("Fleet Log Recorded — FLT-0001"),
                              QString::fromUtf8("KDM 412T · Posted Expense ") + first.expense_ref_number
                                  + PayoutAnswers::belowZero("M-Pesa / Mobile Money Till", -6300)}));
        QCOMPARE(cells,
                 QStringList({QString::fromUtf8("KDM 412T · Isuzu NQR"), "FUEL\n45,200 km", "35.0 L", "2026-06-10",
                              "12.5 km/L\nKES 14.0/km", "SERVICE\n46,000 km", QString::fromUtf8("—"),
                              "10.0 km/L\nKES 10.0/km", "KES 3,000.00"}));
        // The bill is looked up by the reference the log entry carries, which proves the two are
        // linked; with no match the id is empty.
        const ExpenseBill bill = f.storedBill([&] {
            for (const ExpenseBill& b : f.store().getExpensesAndBills(AccountingFixture::kTenant, "expense"))
                if (b.ref_number == first.expense_ref_number)
                    return b.id;
            return QString();
        }());
        QCOMPARE(bill.notes, QStringLiteral("FLT-0001 [FUEL] KDM 412T"));
    }

    void paidFromItsMethodsAccount_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("balances");
        // Each pair is an account code and its balance, credits being negative. In 6300=6300.00
        // the first number is the expense account and the second the form's default cost, alike by
        // chance.
        QTest::newRow("M-Pesa") << 0 << "1020=-6300.00 6300=6300.00";
        QTest::newRow("Cash") << 1 << "1000=-6300.00 6300=6300.00";
    }
    void paidFromItsMethodsAccount()
    {
        QFETCH(int, method);
        AccountingFixture f;
        QVERIFY(f.open());
        withFleetLog(f, [&](QDialog* d) {
            d->findChild<QLineEdit*>("FleetPlate")->setText(QStringLiteral("KDM 412T"));
            d->findChild<QComboBox*>("FleetPayment")->setCurrentIndex(method);
            recordEntry(d);
        });
        // QTEST compares with the data column of that name, so balances needs no QFETCH.
        QTEST(nonZeroBalances(f.store(), AccountingFixture::kTenant), "balances");
    }

    void aPlateOfSpacesIsBlocked()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        QStringList seen;
        QString plateAfter;
        withFleetLog(f, [&](QDialog* d) {
            d->findChild<QLineEdit*>("FleetPlate")->setText(QStringLiteral("   "));
            recordEntry(d);
            seen = toastTextsOn(d);
            plateAfter = d->findChild<QLineEdit*>("FleetPlate")->text();
        });
        QCOMPARE(seen,
                 QStringList(
                     {"Fleet Log Blocked", "Enter vehicle registration plate and positive fuel / maintenance cost."}));
        // The refused text is still in the field as typed, spaces included, so a refusal does not
        // clear the form.
        QCOMPARE(plateAfter, QStringLiteral("   "));
        QVERIFY(f.store().getFleetVehicleLogs(AccountingFixture::kTenant).empty());
    }

    void rightsOfTheExpenses_data() { addRegisterRightsRows(); }
    void rightsOfTheExpenses()
    {
        QFETCH(int, level);
        QFETCH(bool, opens);
        QFETCH(bool, writes);
        AccountingFixture f;
        QVERIFY(f.open());
        // The chart's right is not the fleet log's.
        QVERIFY(f.operateAs({{QStringLiteral("accounting.expenses"), AccessLevel(level)},
                             {QStringLiteral("accounting.coa"), AccessLevel::Locked}}));
        // The page is fetched before the toasts are cleared, so that anything shown up to then
        // stays out of the comparison at the end.
        f.page();
        f.clearToasts();
        // Stays false when the body does not run, so a level that cannot open the register also
        // counts as one that cannot write.
        bool enabled = false;
        // Called on the fixture directly, not through withFleetLog, because a register that does
        // not open is a right result for some levels and must not fail the test here.
        const bool shown = f.withRegister(
            kFleetTitle, [&] { f.page().openFleetFuelLogsDialog(); },
            [&](QDialog* d) {
                for (QPushButton* b : d->findChildren<QPushButton*>())
                    if (b->text() == QLatin1String("  Record Fleet Log && Expense"))
                        enabled = b->isEnabled();
            });
        QCOMPARE(shown, opens);
        QCOMPARE(enabled, writes);
        if (!opens)
            QCOMPARE(f.toasts(), QStringList({"Restricted", "Your current role cannot open this register."}));
    }
};

ZUVENIKA_TEST_MAIN(TstFleetLogRegister)
#include "tst_fleetlogregister.moc"
