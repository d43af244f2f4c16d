// Money taken above what a record still owes is on a record: refused with both figures, or paid
// back at once, so the money account and the books agree with what the till holds.
#include "LedgerBalances.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/health/MedicalWardAdmissionStay.h"
#include "store/families/industry/health/OpticalRefractionLabOrder.h"
#include "store/families/industry/hospitality/HotelGuestRoomFolio.h"

#include <QTest>

#include <functional>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Runs a record's steps to the one that takes the money; false with its refusal.
using TakeMoney = std::function<bool(VaultDatabase&, QString*)>;

} // namespace

Q_DECLARE_METATYPE(TakeMoney)

class TstOverpayments : public QObject
{
    Q_OBJECT

private slots:
    void moneyAboveWhatIsOwed_data()
    {
        QTest::addColumn<TakeMoney>("take");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("balances");
        QTest::addColumn<QString>("creditNotes");

        // Spectacles of 12,000 with 5,000 down: 8,000 offered for the 7,000 left is refused, and
        // only the deposit is on the books (goods revenue, in the drawer).
        QTest::newRow("optical dispense") << TakeMoney([](VaultDatabase& store, QString* error) {
            OpticalRefractionLabOrder order;
            order.patient_name = QStringLiteral("Achieng Odhiambo");
            order.pupillary_distance_mm = 62;
            order.total_order_price = 12000;
            order.deposit_paid = 5000;
            if (!store.openOpticalRefractionLabOrder(QString(), order, QStringLiteral("Cash"), nullptr, error))
                return false;
            return store.verifyLensQcAndDispenseEyewear(QString(), order.id, true, 8000, QStringLiteral("Cash"),
                                                        nullptr, error);
        }) << QStringLiteral("The payment of KES 8000.00 is more than the KES 7000.00 still owed")
           << QStringLiteral("1000=5000.00 4000=5000.00") << QString();
        // One night at 4,500 on a deposit of 10,000 held in cash: the stay is earned from the
        // deposit and the 5,500 above it is paid back in cash at checkout; nothing stays held.
        QTest::newRow("hotel deposit larger than the stay") << TakeMoney([](VaultDatabase& store, QString* error) {
            HotelGuestRoomFolio stay;
            stay.room_number = QStringLiteral("RM-201");
            stay.guest_full_name = QStringLiteral("Peter Kamau");
            stay.nightly_room_rate = 4500;
            stay.deposit_paid = 10000;
            return store.checkInHotelGuestFolio(QString(), stay, QStringLiteral("Cash"), error)
                && store.checkoutHotelGuestFolio(QString(), stay.id, QStringLiteral("Cash"), nullptr, error);
        }) << QString() << QStringLiteral("1000=4500.00 4100=4500.00") << QStringLiteral("5500.00 Cash");
        // Two bed-days at 3,000 on an interim deposit of 10,000 receipted by M-Pesa: the 4,000
        // above the stay goes back on the method chosen at discharge (cash), out of the revenue.
        QTest::newRow("ward deposit larger than the stay") << TakeMoney([](VaultDatabase& store, QString* error) {
            MedicalWardAdmissionStay stay;
            stay.patient_name = QStringLiteral("Mary Wanjiru");
            stay.ward_and_bed_label = QStringLiteral("Ward B · Bed 4");
            stay.daily_bed_rate = 3000;
            stay.interim_deposit_paid = 10000;
            return store.admitWardPatientWithDeposit(QString(), stay, QStringLiteral("M-Pesa"), nullptr, error)
                && store.dischargeWardPatientAndClearBill(QString(), stay.id, 2, 0, 0, QStringLiteral("Dr. Otieno"),
                                                          QStringLiteral("patient_receipt"), QStringLiteral("Cash"),
                                                          nullptr, error);
        }) << QString() << QStringLiteral("1000=-4000.00 1020=10000.00 4100=6000.00") << QStringLiteral("4000.00 Cash");
    }
    void moneyAboveWhatIsOwed()
    {
        QFETCH(TakeMoney, take);
        QFETCH(QString, refusal);
        StoreFixture f(QDateTime(QDate(2026, 3, 12), QTime(8, 0), Qt::UTC));
        QVERIFY(f.openAs(QStringLiteral("t1")));
        QVERIFY(f->ensureDefaultChartOfAccounts(QStringLiteral("t1")));
        QString error;
        const bool taken = take(f.whole(), &error);
        if (refusal.isEmpty())
            QVERIFY2(taken, qPrintable(error));
        else
            QVERIFY2(!taken && error.startsWith(refusal), qPrintable(error));
        QTEST(nonZeroBalances(f.whole(), QStringLiteral("t1")), "balances");
        QStringList notes;
        for (const FinancialDocument& d : f->getDocuments(QStringLiteral("t1"), QStringLiteral("credit_note")))
            notes << QString::number(d.grand_total, 'f', 2) + u' ' + d.payment_method;
        QTEST(notes.join(QStringLiteral(", ")), "creditNotes");
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstOverpayments)
#include "tst_overpayments.moc"
