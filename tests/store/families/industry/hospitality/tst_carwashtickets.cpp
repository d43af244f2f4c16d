// The car-wash ticket list as its readers get it: the stored order kept, each tenant its own list,
// missing fields read with their defaults, and a stored text that is no list read as none; the
// intake that queues a vehicle and the checkout that receipts it and pays the washer.
#include "../../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/hospitality/CarWashBayQueueTicket.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/ledger/ExpenseBill.h"

#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Follows a wash ticket from intake to checkout through HospitalityVault, and checks the list
// reader separately on JSON written straight into the store. Intake must come first, since
// checkout finds the ticket by the id that intake leaves in it. Checkout then ties three records
// together: the receipt, an expense bill for the washer when there is a commission, and the ticket
// marked completed with its receipt number. If the bill fails, all three must stay as they were.
// The fixture in t is rebuilt for every test and data row.
class TstCarWashTickets : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

    // Takes in a ticket and returns it as the vault filled it in. QVERIFY cannot be used here
    // because it returns no value on failure, so a refused intake hands back a default ticket and
    // the caller's own checks fail instead.
    CarWashBayQueueTicket queued(double price = 1500, double percent = 20)
    {
        CarWashBayQueueTicket w;
        // Typed in lower case with outer spaces, so every test using this helper also depends on
        // the plate being normalised to KDA 123A.
        w.vehicle_plate_number = QStringLiteral(" kda 123a ");
        w.bay_label = QStringLiteral("Bay 2");
        w.washer_staff_name = QStringLiteral("Juma");
        w.package_price = price;
        w.washer_commission_percent = percent;
        return faceOf<HospitalityVault>(t->whole()).intakeCarWashBayTicket("", w, nullptr) ? w : CarWashBayQueueTicket();
    }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void listKeepsItsOrderPerTenant()
    {
        // Number 0002 is stored ahead of 0001, so a reader that sorted by ticket number would
        // fail. The tenant is part of the key, which keeps the t2 list apart.
        QVERIFY(db().setSecret("car_wash_bay_tickets_t1",
                               R"([{"ticket_number":"CAR-WSH-0002","vehicle_plate_number":"KDA 123B",)"
                               R"("status":"completed","washer_staff_name":"Juma"},)"
                               R"({"ticket_number":"CAR-WSH-0001","bay_label":"Bay 3"}])"));
        QVERIFY(db().setSecret("car_wash_bay_tickets_t2", R"([{"ticket_number":"CAR-WSH-0009"}])"));
        // The empty tenant reads the list of t1, the one opened in init; t2 has to be named below.
        const std::vector<CarWashBayQueueTicket> mine = faceOf<HospitalityVault>(t->whole()).getCarWashBayTickets("");
        QCOMPARE(mine.size(), std::size_t(2));
        QCOMPARE(mine[0].ticket_number, QStringLiteral("CAR-WSH-0002"));
        QCOMPARE(mine[0].status, QStringLiteral("completed"));
        QCOMPARE(mine[0].washer_staff_name, QStringLiteral("Juma"));
        QCOMPARE(mine[1].ticket_number, QStringLiteral("CAR-WSH-0001"));
        QCOMPARE(mine[1].bay_label, QStringLiteral("Bay 3"));
        QCOMPARE(faceOf<HospitalityVault>(t->whole()).getCarWashBayTickets("t2").front().ticket_number,
                 QStringLiteral("CAR-WSH-0009"));
    }

    void missingFieldsTakeDefaults()
    {
        QVERIFY(db().setSecret("car_wash_bay_tickets_t1", R"([{"vehicle_plate_number":"KCZ 900A"}])"));
        const CarWashBayQueueTicket ticket = faceOf<HospitalityVault>(t->whole()).getCarWashBayTickets("t1").front();
        QCOMPARE(ticket.vehicle_plate_number, QStringLiteral("KCZ 900A"));
        QCOMPARE(ticket.bay_label, QStringLiteral("Bay 1"));
        QCOMPARE(ticket.package_title, QStringLiteral("Executive Full Wash & Vacuum"));
        QCOMPARE(ticket.status, QStringLiteral("in_bay"));
        QCOMPARE(ticket.washer_commission_percent, 20.0);
        // A missing price reads as 0, unlike the title and commission, which take usable defaults.
        // Such a ticket lists normally, though intake would refuse that price.
        QCOMPARE(ticket.package_price, 0.0);
        QCOMPARE(ticket.currency, QStringLiteral("KES"));
        QVERIFY(ticket.washer_staff_name.isEmpty());
    }

    void storedTextThatIsNoListReadsAsNone_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("nothing stored") << QString();
        // The closing bracket is missing, so the whole text fails to parse and the ticket inside
        // it is not salvaged.
        QTest::newRow("not JSON") << R"([{"ticket_number":"CAR-WSH-0001")";
        // Valid JSON, but a single object is not taken as a list of one.
        QTest::newRow("an object") << R"({"ticket_number":"CAR-WSH-0001"})";
    }
    void storedTextThatIsNoListReadsAsNone()
    {
        QFETCH(QString, stored);
        // The empty row skips the write, so it covers a key that was never set rather than one
        // holding empty text.
        if (!stored.isEmpty())
            QVERIFY(db().setSecret("car_wash_bay_tickets_t1", stored));
        QVERIFY(faceOf<HospitalityVault>(t->whole()).getCarWashBayTickets("").empty());
    }

    // The plate is kept trimmed and in upper case, the blank customer named after it; what the
    // kiosk, the status board and the LAN board read comes back as they rely on it.
    void intakeNormalisesThePlate()
    {
        const CarWashBayQueueTicket w = queued();
        QCOMPARE(w.vehicle_plate_number, QStringLiteral("KDA 123A"));
        QCOMPARE(w.customer_name, QStringLiteral("Motorist (KDA 123A)"));
        QCOMPARE(w.ticket_number, QStringLiteral("CAR-WSH-0001"));
        // Reads through the shared list, not the copying getter used elsewhere. The ticket is
        // copied out at once, so the checks do not depend on how long the returned handle lives.
        const CarWashBayQueueTicket read = faceOf<HospitalityVault>(t->whole()).sharedCarWashBayTickets("")->front();
        QCOMPARE(read.ticket_number, QStringLiteral("CAR-WSH-0001"));
        QCOMPARE(read.vehicle_plate_number, QStringLiteral("KDA 123A"));
        QCOMPARE(read.bay_label, QStringLiteral("Bay 2"));
        QCOMPARE(read.package_title, QStringLiteral("Executive Full Wash & Vacuum"));
        QCOMPARE(read.washer_staff_name, QStringLiteral("Juma"));
        QCOMPARE(read.status, QStringLiteral("in_bay"));
        CarWashBayQueueTicket cheap;
        cheap.vehicle_plate_number = QStringLiteral("KCA 1");
        // Half a cent is refused and 0.01 accepted, so the smallest whole cent is a valid price.
        // The same ticket is used for both calls, which shows that a refusal does not spoil it for
        // a retry.
        cheap.package_price = 0.005;
        QString error;
        QVERIFY(!faceOf<HospitalityVault>(t->whole()).intakeCarWashBayTicket("", cheap, &error));
        QCOMPARE(error, QStringLiteral("Enter vehicle registration plate and wash/detailing package price."));
        cheap.package_price = 0.01;
        QVERIFY(faceOf<HospitalityVault>(t->whole()).intakeCarWashBayTicket("", cheap, &error));
    }

    void checkoutReceiptsAndPaysTheWasher_data()
    {
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("percent");
        QTest::addColumn<QString>("method");
        QTest::addColumn<double>("commission"); // 0: no bill
        // The commission is a share of the price: 1500 × 20 / 100 = 300. Paying by card also shows
        // that the receipt's method does not carry over to the bill, which stays Cash.
        QTest::newRow("1,500 at 20 %") << 1500.0 << 20.0 << "Card" << 300.0;
        // The commission is capped at the price: 150 % would come to 2250, but only 1500 is
        // billed.
        QTest::newRow("150 % bills the whole price") << 1500.0 << 150.0 << "Cash" << 1500.0;
        // A negative percentage is treated as no commission, so checkout succeeds without a bill.
        QTest::newRow("-10 % bills nothing") << 1500.0 << -10.0 << "Cash" << 0.0;
        // Here 0.04 × 20 / 100 = 0.008, less than a cent, so no bill is made although the price
        // itself is accepted. The empty method makes the receipt fall back to M-Pesa.
        QTest::newRow("0.04 at 20 % bills nothing") << 0.04 << 20.0 << "" << 0.0;
    }
    void checkoutReceiptsAndPaysTheWasher()
    {
        QFETCH(double, price);
        QFETCH(double, percent);
        QFETCH(QString, method);
        QFETCH(double, commission);
        const CarWashBayQueueTicket w = queued(price, percent);
        FinancialDocument receipt;
        ExpenseBill bill;
        QString error;
        // Created after the intake so that its signal is not counted. Receipt, bill and ticket are
        // saved together and must announce one change.
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY2(faceOf<HospitalityVault>(t->whole()).completeCarWashBayCheckout("", w.id, method, &receipt, &bill, &error),
                 qPrintable(error));
        QCOMPARE(changed.count(), 1);
        // The customer pays the full package price; the commission is booked as a separate expense
        // and never taken off the receipt.
        QCOMPARE(receipt.grand_total, price);
        QCOMPARE(receipt.payment_method, method.isEmpty() ? QStringLiteral("M-Pesa") : method);
        QCOMPARE(receipt.line_items.size(), 1);
        QCOMPARE(receipt.line_items.front().unit, QStringLiteral("wash"));
        QCOMPARE(receipt.line_items.front().name, QStringLiteral("KDA 123A — Executive Full Wash & Vacuum"));
        QCOMPARE(receipt.line_items.front().tax_rate, 0.0);
        const QList<ExpenseBill> bills = db().getExpensesAndBills("t1", QString());
        // Counting the bills covers both directions: one for a commission, none for zero, so a
        // bill of 0 would fail too.
        QCOMPARE(bills.size(), commission > 0 ? 1 : 0);
        if (commission > 0) {
            QCOMPARE(bills.front().total_amount, commission);
            // A commission paid to staff is wages, under the chart's name of the account.
            QCOMPARE(bills.front().expense_account_code, QStringLiteral("6200"));
            QCOMPARE(bills.front().expense_account_name, QStringLiteral("Staff Salaries & Wages"));
            QCOMPARE(bills.front().paid_from_account_code, QStringLiteral("1000"));
            QCOMPARE(bills.front().payment_method, QStringLiteral("Cash"));
            QCOMPARE(bills.front().vendor_name, QStringLiteral("Juma"));
            // The note prints the percentage as entered, not as capped: the second row reads 150%
            // beside a bill of 1500.
            QCOMPARE(bills.front().notes,
                     QStringLiteral("Washer Commission (%1%) on CAR-WSH-0001 (KDA 123A)").arg(percent, 0, 'f', 0));
            // The bill handed back to the caller must be the stored one, matched by its reference
            // number.
            QCOMPARE(bill.ref_number, bills.front().ref_number);
        } else {
            // With no commission the caller's bill stays unfilled, so an empty id is how a caller
            // can tell that nothing was booked.
            QVERIFY(bill.id.isEmpty());
        }
        const CarWashBayQueueTicket done = faceOf<HospitalityVault>(t->whole()).getCarWashBayTickets("").front();
        QCOMPARE(done.status, QStringLiteral("completed"));
        QCOMPARE(done.receipt_doc_number, receipt.doc_number);
        // Repeating the checkout must be refused by the stored status, otherwise the customer
        // would be receipted and the washer paid twice. Null receipt and bill pointers are
        // accepted here.
        QVERIFY(!faceOf<HospitalityVault>(t->whole()).completeCarWashBayCheckout("", w.id, method, nullptr, nullptr, &error));
        QCOMPARE(error, QStringLiteral("This vehicle wash bay ticket is already completed."));
        QCOMPARE(db().getDocuments("t1", QString()).size(), 1);
    }

    // A commission bill that cannot be saved leaves the ticket in its bay, with no receipt.
    void aFailedBillChangesNothing()
    {
        const CarWashBayQueueTicket w = queued();
        // Only the bills table is broken, after intake, so the receipt could be saved on its own.
        // The empty document list below shows that it is not kept when the bill fails.
        QVERIFY(breakTable(t->dbPath(), "expenses_bills"));
        FinancialDocument receipt;
        QString error;
        QVERIFY(
            !faceOf<HospitalityVault>(t->whole()).completeCarWashBayCheckout("", w.id, "Cash", &receipt, nullptr, &error));
        QCOMPARE(error, QStringLiteral("Could not save the bill; nothing was changed."));
        // The caller's receipt must be empty as well, or it would show a sale that the store does
        // not hold.
        QVERIFY(receipt.id.isEmpty());
        QVERIFY(db().getDocuments("t1", QString()).isEmpty());
        QCOMPARE(faceOf<HospitalityVault>(t->whole()).getCarWashBayTickets("").front().status, QStringLiteral("in_bay"));
        // An unknown id is reported as not found even while the bills table is broken, so the
        // lookup comes before any bill is saved.
        QVERIFY(
            !faceOf<HospitalityVault>(t->whole()).completeCarWashBayCheckout("", "nobody", "Cash", nullptr, nullptr, &error));
        QCOMPARE(error, QStringLiteral("Car wash bay ticket not found."));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstCarWashTickets)
#include "tst_carwashtickets.moc"
