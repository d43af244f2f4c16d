// The hire-out register: the worked hire and its receipt, check-in charges against the deposit
// (late days, damage, a deduction above the deposit), a contract checked in twice, a listed name
// with a bracket, an untracked item whose stock never moves, and a view-only role.
#include "TestRegistry.h"
#include "InventoryFixture.h"
#include "StockDialogDriver.h"

#include "core/Clock.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/contracts/EquipmentRentalContract.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The money boxes in form order: daily rate, deposit, late fee a day.
QDoubleSpinBox* money(QDialog* d, int which)
{
    return d->findChildren<QDoubleSpinBox*>().value(which);
}

QPushButton* checkInButton(QTableView* t, int row)
{
    QWidget* cell = cellWidget(t, row, 5);
    return cell ? cell->findChild<QPushButton*>() : nullptr;
}

// Fills the form: the client, the equipment entry that starts with `item`, quantity and days.
void hire(QDialog* d, const QString& client, const QString& item, int qty, int days)
{
    d->findChildren<QLineEdit*>().value(0)->setText(client);
    auto* equipment = d->findChildren<QComboBox*>().value(0);
    for (int i = 0; i < equipment->count(); ++i)
        if (equipment->itemText(i).startsWith(item))
            equipment->setCurrentIndex(i);
    const QList<QSpinBox*> whole = d->findChildren<QSpinBox*>();
    whole.value(0)->setValue(qty);
    whole.value(1)->setValue(days);
}

// Answers the deduction question with `deduction`.
void answerDeduction(double deduction, QString* label = nullptr)
{
    answerWhen<QInputDialog>([=](QInputDialog* ask) {
        if (label)
            *label = ask->windowTitle() + " | " + ask->labelText();
        ask->setDoubleValue(deduction);
        ask->done(QDialog::Accepted);
    });
}

} // namespace

class TstEquipmentRentals : public QObject
{
    Q_OBJECT

    std::unique_ptr<InventoryFixture> f;

    void withDialog(const std::function<void(QDialog*, QTableView*)>& body)
    {
        QVERIFY(whileRegisterShows([this] { f->page().openEquipmentRentalsDialog(); }, body));
    }
    InventoryItem tent(double stock = 10, bool tracked = true)
    {
        return f->item("Tent (Large)", 100, [&](InventoryItem& it) {
            it.stock_qty = stock;
            it.track_inventory = tracked;
        });
    }
    EquipmentRentalContract first() { return f->store().getEquipmentRentals(InventoryFixture::kTenant).front(); }

private slots:
    void init()
    {
        f = std::make_unique<InventoryFixture>();
        QVERIFY(f->open());
    }
    void cleanup()
    {
        dropDeskAnswers();
        f.reset();
    }

    // 2 at 1500 for 3 days with 5000 deposit; a deposit of 0 leaves the hire line alone.
    void workedCheckOut_data()
    {
        QTest::addColumn<double>("deposit");
        QTest::addColumn<QString>("feeCell");
        QTest::addColumn<double>("receiptTotal");
        QTest::addColumn<int>("receiptLines");
        QTest::newRow("with deposit") << 5000.0 << "Hire KES 9,000\nDep KES 5,000" << 14000.0 << 2;
        QTest::newRow("no deposit") << 0.0 << "Hire KES 9,000\nDep KES 0" << 9000.0 << 1;
    }
    void workedCheckOut()
    {
        QFETCH(double, deposit);
        QFETCH(QString, feeCell);
        QFETCH(double, receiptTotal);
        QFETCH(int, receiptLines);
        const InventoryItem item = tent();
        withDialog([&](QDialog* d, QTableView* t) {
            hire(d, "  Amani Events ", "Tent", 2, 3);
            money(d, 1)->setValue(deposit);
            buttonWith(d, "Check-Out Rental")->click();
            const QList<FinancialDocument> receipts = f->store().getDocuments(InventoryFixture::kTenant, "receipt");
            QCOMPARE(receipts.size(), 1);
            QCOMPARE(toastTextsOn(d), (QStringList{"Rental Checked Out \u2014 RNT-0001",
                                                   "Receipt " + receipts[0].doc_number + " \u00B7 Due 2026-03-13"}));
            QCOMPARE(receipts[0].grand_total, receiptTotal);
            QCOMPARE(receipts[0].line_items.size(), receiptLines);
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(cellText(t, 0, 0), QStringLiteral("RNT-0001"));
            // The listed name up to its first " (": the item's name before its bracket.
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("Amani Events \u00B7 2 Tent (3d)"));
            QCOMPARE(cellText(t, 0, 2), feeCell);
            QCOMPARE(cellText(t, 0, 3), QStringLiteral("2026-03-13"));
            QCOMPARE(cellText(t, 0, 4), "CHECKED OUT \u00B7 " + receipts[0].doc_number);
            QVERIFY(checkInButton(t, 0));
            QVERIFY(d->findChildren<QLineEdit*>().value(0)->text().isEmpty());
        });
        QCOMPARE(first().item_name, QStringLiteral("Tent"));
        // Hired tents stay the shop's: the stock keeps all 10.
        QCOMPARE(f->stored(item.id).stock_qty, 10.0);
    }

    // Back on the returned day (the due date is 2026-03-13) with a damage deduction.
    void checkInCharges_data()
    {
        QTest::addColumn<int>("returnDay");
        QTest::addColumn<double>("deposit");
        QTest::addColumn<double>("damage");
        QTest::addColumn<double>("deduction");
        QTest::addColumn<QString>("refund");
        QTest::newRow("two days late") << 15 << 5000.0 << 300.0 << 2300.0 << "2,700.00";
        QTest::newRow("on the due date") << 13 << 5000.0 << 300.0 << 300.0 << "4,700.00";
        QTest::newRow("early") << 11 << 5000.0 << 0.0 << 0.0 << "5,000.00";
        QTest::newRow("deduction above the deposit") << 13 << 1000.0 << 5000.0 << 5000.0 << "0.00";
    }
    void checkInCharges()
    {
        QFETCH(int, returnDay);
        QFETCH(double, deposit);
        QFETCH(double, damage);
        QFETCH(double, deduction);
        QFETCH(QString, refund);
        const InventoryItem item = tent();
        withDialog([&](QDialog* d, QTableView* t) {
            hire(d, "Amani Events", "Tent", 2, 3);
            money(d, 1)->setValue(deposit);
            buttonWith(d, "Check-Out Rental")->click();
            Clock::setFixedNow(QDateTime(QDate(2026, 3, returnDay), QTime(6, 0), Qt::UTC));
            QString asked;
            answerDeduction(damage, &asked);
            clearToastsOn(d);
            checkInButton(t, 0)->click();
            QCOMPARE(asked, QStringLiteral("Equipment Return & Inspection | Damage / cleaning deduction (if any) for "
                                           "RNT-0001 (Tent):"));
            QCOMPARE(toastTextsOn(d), (QStringList{"Equipment Returned \u2014 RNT-0001", "Refund Deposit: KES " + refund}));
            QCOMPARE(cellText(t, 0, 4), "RETURNED \u00B7 Refund KES " + refund.section('.', 0, 0));
            QCOMPARE(cellText(t, 0, 5), QStringLiteral("Closed"));
            QVERIFY(!checkInButton(t, 0));
        });
        QCOMPARE(first().damage_or_late_deduction, deduction);
        QCOMPARE(f->stored(item.id).stock_qty, 10.0);
    }

    // A row not yet refreshed: the contract was checked in elsewhere meanwhile; its button says the
    // record changed, and the row shows it closed.
    void checkedInTwice()
    {
        tent();
        withDialog([&](QDialog* d, QTableView* t) {
            hire(d, "Amani Events", "Tent", 1, 1);
            buttonWith(d, "Check-Out Rental")->click();
            QVERIFY(f->store().checkinEquipmentRental(InventoryFixture::kTenant, first().id, 0, QString()));
            answerDeduction(0);
            clearToastsOn(d);
            checkInButton(t, 0)->click();
            QCOMPARE(toastTextsOn(d), recordChangedToast());
            QCOMPARE(cellText(t, 0, 5), QStringLiteral("Closed"));
        });
    }

    // More than the stock of an untracked item is hired out, and its stock never moves.
    void untrackedItemKeepsItsStock_data()
    {
        QTest::addColumn<bool>("tracked");
        QTest::addColumn<QStringList>("toast");
        QTest::addColumn<double>("stockOut");
        QTest::newRow("untracked") << false << QStringList{"Rental Checked Out \u2014 RNT-0001"} << 3.0;
        QTest::newRow("tracked, refused")
            << true << QStringList{"Rental Checkout Blocked", "Insufficient available stock to hire out requested quantity."}
            << 3.0;
    }
    void untrackedItemKeepsItsStock()
    {
        QFETCH(bool, tracked);
        QFETCH(QStringList, toast);
        QFETCH(double, stockOut);
        const InventoryItem item = tent(3, tracked);
        withDialog([&](QDialog* d, QTableView* t) {
            hire(d, "Amani Events", "Tent", 5, 2);
            buttonWith(d, "Check-Out Rental")->click();
            QCOMPARE(toastTextsOn(d).mid(0, toast.size()), toast);
            QCOMPARE(f->stored(item.id).stock_qty, stockOut);
            if (tracked) {
                QCOMPARE(rowCount(t), 0);
                QCOMPARE(d->findChildren<QLineEdit*>().value(0)->text(), QStringLiteral("Amani Events"));
                return;
            }
            answerDeduction(0);
            checkInButton(t, 0)->click();
        });
        QCOMPARE(f->stored(item.id).stock_qty, 3.0);
    }

    void viewOnlyChecksNothingOut()
    {
        const InventoryItem item = tent();
        EquipmentRentalContract out;
        out.customer_name = "Amani Events";
        out.item_id = item.id;
        out.daily_rate = 100;
        QVERIFY(f->store().checkoutEquipmentRental(InventoryFixture::kTenant, out, "Cash"));
        QVERIFY(f->operateAs({{"inventory.stock_adjust", AccessLevel::ViewOnly}}));
        withDialog([&](QDialog* d, QTableView* t) {
            for (QPushButton* b : {buttonWith(d, "Check-Out Rental"), checkInButton(t, 0)}) {
                QVERIFY(!b->isEnabled());
                QCOMPARE(b->toolTip(), QStringLiteral("View-only access for your current role"));
                b->setEnabled(true);
                clearToastsOn(d);
                hire(d, "Baraka", "Tent", 1, 1);
                b->click();
                QCOMPARE(toastTextsOn(d).value(0), QStringLiteral("Restricted"));
            }
        });
        QCOMPARE(f->store().getEquipmentRentals(InventoryFixture::kTenant).size(), size_t(1));
        QCOMPARE(first().status, QStringLiteral("checked_out"));
        QCOMPARE(f->stored(item.id).stock_qty, 10.0); // a hire never moves the stock
    }
};

ZUVENIKA_TEST_MAIN(TstEquipmentRentals)
#include "tst_equipmentrentals.moc"
