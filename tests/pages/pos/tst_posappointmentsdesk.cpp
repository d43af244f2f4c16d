// The appointments desk driven as a cashier drives it: booking a slot (and a clash), the WhatsApp
// confirmation to a loopback stand-in, and a booking loaded into the cart, which stays open until
// the sale that carries its line completes it.
#include "DeskAnswers.h"
#include "LoopbackHttpServer.h"
#include "PosFixture.h"
#include "RecordDeskDriver.h"
#include "RecordingUrlHandler.h"
#include "RegisterCells.h"
#include "TestRegistry.h"
#include "ToastReader.h"

#include "services/integrations/IntegrationGateway.h"
#include "store/documents/FinancialDocument.h"
#include "services/integrations/WhatsAppChannelConfig.h"
#include "store/families/counter/ServiceAppointment.h"
#include "store/staff/StaffMember.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Drives the bookings dialog over a real page and store, then compares what the screen shows with
// what the store holds. Each test opens its own PosFixture; addStylist and booked write straight
// to the store, inDesk opens the dialog and runs the test's steps on it, and stored reads a
// booking back. The path under test runs from a booked row through its Checkout POS button to a
// cart line, and from the paid cart back to the booking's status. Stylists and bookings have to be
// stored before the dialog that shows them is opened.
class TstPosAppointmentsDesk : public QObject
{
    Q_OBJECT

    static void inDesk(PosFixture& f, const std::function<void(QDialog*)>& act)
    {
        // The full qualification is needed: a plain inDesk would find this three-argument member
        // first and never reach the namespace function.
        zuvenika::test::inDesk(f, &PosPage::openAppointmentsDialog, act);
    }
    // A failed write only logs a warning, because QVERIFY expands to a bare return and cannot be
    // used in a function that returns a value. The id comes back either way.
    static QString addStylist(PosFixture& f, const QString& name)
    {
        StaffMember m;
        m.id = VaultCore::newUuid();
        m.tenant_id = PosFixture::kTenant;
        m.name = name;
        m.phone = "0711000111";
        if (!f.store().upsertStaffMember(m, false))
            qWarning("the stylist was not stored");
        return m.id;
    }
    static ServiceAppointment stored(PosFixture& f, const QString& id)
    {
        // Reads the list afresh on each call, so a status changed by a checkout is seen. An id
        // that is not found yields a default-constructed appointment, not a failure.
        for (const ServiceAppointment& a : f.store().getServiceAppointments(PosFixture::kTenant))
            if (a.id == id)
                return a;
        return ServiceAppointment();
    }
    // Sets no id, date, time or status, yet callers read id and appointment_date from the returned
    // record, and the WhatsApp test relies on the time being 09:00.
    static ServiceAppointment booked(PosFixture& f, const QString& staffId, double fee, double deposit,
                                     const QString& phone = "0712 345678")
    {
        ServiceAppointment a;
        a.customer_name = "Zawadi";
        a.customer_phone = phone;
        a.service_title = "Box braids";
        a.staff_id = staffId;
        // The name is fixed for any non-empty id, so pass only the id of a stylist added as Aisha.
        a.staff_name = staffId.isEmpty() ? QString() : QStringLiteral("Aisha");
        a.service_price = fee;
        a.deposit_paid = deposit;
        if (!f.store().upsertServiceAppointment(PosFixture::kTenant, a, nullptr))
            qWarning("the booking was not stored");
        return a;
    }

private slots:
    // Qt Test runs this after each test function and each data row, including failed ones.
    void cleanup() { dropDeskAnswers(); }

    // Four presses of the book button in one open dialog: service missing, booked, clash with the
    // same specialist, then booked without a chosen specialist. Two rows must result.
    void bookingAndClash()
    {
        PosFixture f;
        QVERIFY(f.open());
        addStylist(f, "Aisha");
        f.a().customerNameEdit()->setText("Wanjiku");
        inDesk(f, [&](QDialog* d) {
            QCOMPARE(fieldNamed(d, "Client Name *")->text(), QStringLiteral("Wanjiku"));
            buttonNamed(d, "  + Book Slot")->click();
            QVERIFY(toastTextsOn(d).contains("Missing Details"));
            // Takes the first combo box found in the dialog, so another combo placed ahead of it
            // would be picked instead.
            auto* specialist = d->findChildren<QComboBox*>().value(0);
            QCOMPARE(specialist->itemText(0), QStringLiteral("Any Available Specialist"));
            QCOMPARE(specialist->itemText(1), QStringLiteral("Aisha"));
            specialist->setCurrentIndex(1);
            // The service is typed again each round because a successful booking empties it;
            // otherwise the second press would stop at the missing details and never reach the
            // clash.
            for (int i = 0; i < 2; ++i) {
                fieldNamed(d, "Service / Treatment / Consultation *")->setText("Box braids");
                buttonNamed(d, "  + Book Slot")->click();
            }
            const QStringList shown = toastTextsOn(d);
            QVERIFY(shown.contains("Appointment Booked — APT-0001"));
            QVERIFY(shown.contains("Double-Booking Conflict"));
            QVERIFY(shown.contains("Aisha is already booked with Wanjiku at 10:00 (APT-0001)"));
            // The refused booking keeps its service; a free specialist takes the same slot.
            specialist->setCurrentIndex(0);
            buttonNamed(d, "  + Book Slot")->click();
            QVERIFY(fieldNamed(d, "Service / Treatment / Consultation *")->text().isEmpty());
            QCOMPARE(fieldNamed(d, "Client Name *")->text(), QStringLiteral("Wanjiku"));
            QTableView* t = deskTable(d);
            QCOMPARE(rowCount(t), 2);
            // Row 1 is the earlier booking, the one given to Aisha, so the later one stands above
            // it. Matching only the end of the cell keeps the test independent of the day.
            QVERIFY(cellText(t, 1, 1).endsWith(QStringLiteral(" 10:00 (45m)")));
            QCOMPARE(cellText(t, 1, 3), QStringLiteral("Box braids · Aisha"));
            QCOMPARE(cellText(t, 1, 4), QStringLiteral("KES 1,500.00"));
        });
        QCOMPARE(f.a().bookingsButton()->text(), QStringLiteral(" Bookings (2)"));
    }

    // The sent column is both the exact number of requests expected and the choice of how to wait
    // for them.
    void whatsAppConfirmation_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<int>("sent");
        QTest::newRow("a usable phone") << "0712 345678" << 1;
        QTest::newRow("a phone the gateway cannot use") << "n/a" << 0;
    }
    void whatsAppConfirmation()
    {
        QFETCH(QString, phone);
        QFETCH(int, sent);
        PosFixture f;
        QVERIFY(f.open());
        LoopbackHttpServer channel;
        QVERIFY(channel.listen());
        // Both base addresses point at the loopback server before the gateway is built, so the
        // message stays on this machine.
        QVERIFY(f.store().setSecret("whatsapp_api_base_url", channel.baseUrl()));
        QVERIFY(f.store().setSecret("whatsapp_chat_base_url", channel.baseUrl() + "/chat"));
        // The path contains the phoneNumberId configured below; change the two together or the
        // request will not meet this reply.
        channel.setReply("/v19.0/1055667788/messages",
                         LoopbackHttpServer::Reply::json(200, {{"messages", QJsonArray{QJsonObject{{"id", "wamid.1"}}}}}));
        IntegrationGateway gateway(&f.store(), nullptr);
        WhatsAppChannelConfig c;
        c.enabled = true;
        c.phoneNumberId = "1055667788";
        c.accessToken = "EAAGtoken9b1c";
        gateway.saveWhatsAppConfig(c);
        f.useServices({nullptr, nullptr, &gateway, nullptr});
        RecordingUrlHandler desktop;
        const ServiceAppointment a = booked(f, QString(), 1500, 0, phone);
        // Taken after the booking and before the press, to show that sending a confirmation leaves
        // the stored list unchanged.
        const QString before = f.store().getSecret("service_appointments_" + PosFixture::kTenant);
        inDesk(f, [&](QDialog* d) {
            rowAction(deskTable(d), 0, 6, "WhatsApp")->click();
            // A expected request ends the wait as soon as it arrives, within 5 seconds. An absent
            // one gives nothing to wait for, so a fixed 200 ms lets an unwanted request show
            // itself.
            if (sent)
                QVERIFY(QTest::qWaitFor([&] { return channel.requestCount() >= 1; }, 5000));
            else
                QTest::qWait(200);
        });
        QCOMPARE(channel.requestCount(), sent);
        QVERIFY(desktop.urls().isEmpty());
        QCOMPARE(f.store().getSecret("service_appointments_" + PosFixture::kTenant), before);
        // With nothing sent the request list is empty, and first() below must not be called on it.
        if (!sent)
            return;
        const QJsonObject body = QJsonDocument::fromJson(channel.requests().first().body).object();
        QCOMPARE(body.value("text").toObject().value("body").toString(),
                 QStringLiteral("Hello Zawadi, your appointment (APT-0001 — Box braids) with %1 is confirmed for %2 at "
                                "09:00.")
                     .arg(f.store().tenantConfig().name, a.appointment_date));
    }

    // The price is the fee less the deposit, never below zero: 1500 - 500 gives 1000, while 1500 -
    // 2000 would be -500 and gives 0.
    void checkoutLoadsTheBalance_data()
    {
        QTest::addColumn<double>("deposit");
        QTest::addColumn<double>("price");
        QTest::newRow("fee less deposit") << 500.0 << 1000.0;
        QTest::newRow("deposit above the fee") << 2000.0 << 0.0;
    }
    void checkoutLoadsTheBalance()
    {
        QFETCH(double, deposit);
        QFETCH(double, price);
        PosFixture f;
        QVERIFY(f.open());
        const QString aisha = addStylist(f, "Aisha");
        // The stylist was stored after the page opened, so the page reloads before its sales rep
        // list is expected to hold her.
        f.page().reloadCatalog();
        const ServiceAppointment a = booked(f, aisha, 1500, deposit);
        // Each round opens the dialog anew; the button is still there the second time because
        // loading leaves the booking open.
        for (int i = 0; i < 2; ++i)
            inDesk(f, [&](QDialog* d) { rowAction(deskTable(d), 0, 6, "Checkout POS")->click(); });
        QCOMPARE(f.a().cartLines().size(), std::size_t(1)); // loading it twice adds one line
        const PosCartItem& line = f.a().cartLines()[0];
        QCOMPARE(line.item.id, QStringLiteral("apt_") + a.id);
        QCOMPARE(line.item.name, QStringLiteral("Box braids [APT-0001]"));
        QCOMPARE(line.item.unit_price, price);
        QVERIFY(!line.item.is_taxable && !line.item.track_inventory);
        QCOMPARE(f.a().customerNameEdit()->text(), QStringLiteral("Zawadi"));
        QCOMPARE(f.a().salesRepCombo()->currentData().toString(), aisha);
        QCOMPARE(stored(f, a.id).status, QStringLiteral("booked"));
        QVERIFY(f.toasts().contains("Appointment Loaded to POS"));
        // The sale that carries the line completes the booking.
        f.page().setPaymentMethod("Card");
        f.page().completeCheckout(false);
        // An emptied cart shows the sale went through, which must hold even in the row where the
        // line costs 0.
        QVERIFY(f.a().cartLines().empty());
        QCOMPARE(stored(f, a.id).status, QStringLiteral("completed"));
        // Polled, unlike the stored status above, so the button's count may catch up after
        // checkout returns.
        QTRY_COMPARE(f.a().bookingsButton()->text(), QStringLiteral(" Bookings (0)"));
    }

    void clearedCartLeavesTheBookingOpen()
    {
        PosFixture f;
        QVERIFY(f.open());
        const ServiceAppointment a = booked(f, QString(), 1500, 0);
        inDesk(f, [&](QDialog* d) { rowAction(deskTable(d), 0, 6, "Checkout POS")->click(); });
        QCOMPARE(f.a().cartLines().size(), std::size_t(1));
        f.page().clearCart();
        QCOMPARE(stored(f, a.id).status, QStringLiteral("booked"));
        // A completed booking offers no checkout; its WhatsApp stays while it has a phone.
        QVERIFY(f.store().markAppointmentStatus(PosFixture::kTenant, a.id, "completed"));
        inDesk(f, [&](QDialog* d) { QVERIFY(rowActions(deskTable(d), 0, 6).isEmpty()); });
    }

    // A booking completed elsewhere after the cart took its line: the sale is refused whole.
    void saleRefusedWhenTheBookingClosed()
    {
        PosFixture f;
        QVERIFY(f.open());
        const InventoryItem comb = f.item("Wide-tooth comb", 200);
        const ServiceAppointment a = booked(f, QString(), 1500, 0);
        inDesk(f, [&](QDialog* d) { rowAction(deskTable(d), 0, 6, "Checkout POS")->click(); });
        QVERIFY(f.page().addProductToCart(comb, nullptr, QString()));
        // Changes the store directly while the line sits in the cart, so checkout meets a booking
        // that is no longer open.
        QVERIFY(f.store().markAppointmentStatus(PosFixture::kTenant, a.id, "cancelled"));
        f.page().setPaymentMethod("Card");
        f.page().completeCheckout(false);
        // The comb alone could have been sold, but both lines must stay in the cart and no receipt
        // may exist.
        QCOMPARE(f.a().cartLines().size(), std::size_t(2));
        QVERIFY(f.store().getDocuments(PosFixture::kTenant, "receipt").isEmpty());
        // Joined into one string because contains on a list matches whole entries only, and this
        // sentence may be part of a longer toast.
        QVERIFY(f.toasts().join('|').contains("Booking APT-0001 could not be completed; nothing was sold."));
        QCOMPARE(stored(f, a.id).status, QStringLiteral("cancelled"));
    }
};

ZUVENIKA_TEST_MAIN(TstPosAppointmentsDesk)
#include "tst_posappointmentsdesk.moc"
