// Service appointments: the clash rule of a specialist's day, numbering, the upsert in place and
// the status change.
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/families/counter/ServiceAppointment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Every booking falls on 2026-03-20, so only staff, start, duration and status decide whether two
// of them clash.
ServiceAppointment booking(const QString& client, const QString& staffId, const QString& staffName,
                           const QString& start, int minutes = 45)
{
    ServiceAppointment a;
    a.customer_name = client;
    a.service_title = QStringLiteral("Box braids");
    a.staff_id = staffId;
    a.staff_name = staffName;
    a.appointment_date = QStringLiteral("2026-03-20");
    a.start_time = start;
    a.duration_minutes = minutes;
    return a;
}

} // namespace

// Each test or data row gets a fresh store from init(). The clash check and the upsert are tested
// as a pair, because the upsert must refuse exactly what the check reports. Some tests write the
// stored JSON directly, to plant values the upsert would not produce.
class TstAppointments : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

private slots:
    void init()
    {
        // The clock stands at 2026-03-15, five days before the date booking() uses, so a date
        // filled in by the store can be told from one that was given.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void clockMinutes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("minutes");
        QTest::newRow("plain") << "10:30" << 630;
        // Text without a colon is not read as an hour: "7" gives 540, which is 09:00, and not 420.
        QTest::newRow("no colon") << "7" << 540;
        // Spaces are trimmed and each part is capped by itself, 25 to 23 and 75 to 59, which gives
        // 1439.
        QTest::newRow("held to the clock") << " 25:75 " << 23 * 60 + 59;
        // The colon is there, so the 09:00 fallback does not apply; each part that is not a number
        // counts as 0.
        QTest::newRow("not numbers") << "ab:cd" << 0;
    }
    void clockMinutes()
    {
        QFETCH(QString, text);
        QFETCH(int, minutes);
        QCOMPARE(appointmentClockMinutes(text), minutes);
    }

    // A stored 10:00 booking of Aisha (45 minutes) against new slots.
    void clashes_data()
    {
        QTest::addColumn<QString>("staffId");
        QTest::addColumn<QString>("staffName");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("storedStatus");
        QTest::addColumn<bool>("clash");
        // The stored slot runs from minute 600 to 645 with its end left out, so a start at 645
        // only touches it.
        QTest::newRow("touching at 10:45") << "s1" << "Aisha" << "10:45" << 45 << "booked" << false;
        // 630 lies before 645, so the slots share 15 minutes.
        QTest::newRow("overlapping at 10:30") << "s1" << "Aisha" << "10:30" << 45 << "booked" << true;
        // 555 + 45 = 600: the new slot ends exactly where the stored one starts.
        QTest::newRow("ending as it starts") << "s1" << "Aisha" << "09:15" << 45 << "booked" << false;
        // The name alone is enough to match a specialist, ignoring case, even when the ids differ.
        QTest::newRow("name in another case, other id") << "s9" << "AISHA" << "10:15" << 30 << "booked" << true;
        // With a blank id and a blank name there is no specialist to compare, so the same hour
        // stays free.
        QTest::newRow("any available specialist") << "" << " " << "10:00" << 45 << "booked" << false;
        QTest::newRow("another specialist") << "s2" << "Brian" << "10:00" << 45 << "checked_in" << false;
        // The status is compared exactly: only lower-case "cancelled" frees the slot, so this
        // spelling still blocks it.
        QTest::newRow("Cancelled with a capital blocks") << "s1" << "Aisha" << "10:00" << 45 << "Cancelled" << true;
        QTest::newRow("cancelled frees it") << "s1" << "Aisha" << "10:00" << 45 << "cancelled" << false;
        QTest::newRow("completed frees it") << "s1" << "Aisha" << "10:00" << 45 << "completed" << false;
        // The start is taken as 540, and 540 + 60 = 600 just touches the stored booking.
        QTest::newRow("no colon counts as 09:00") << "s1" << "Aisha" << "7" << 60 << "booked" << false;
        QTest::newRow("25:75 counts as 23:59") << "s1" << "Aisha" << "25:75" << 15 << "booked" << false;
    }
    void clashes()
    {
        QFETCH(QString, staffId);
        QFETCH(QString, staffName);
        QFETCH(QString, start);
        QFETCH(int, minutes);
        QFETCH(QString, storedStatus);
        QFETCH(bool, clash);
        ServiceAppointment first = booking("Wanjiku", "s1", "Aisha", "10:00");
        QVERIFY(db().upsertServiceAppointment("t1", first, nullptr));
        // The status is set in a second step, since the booking needs the id the upsert gives it.
        // The text is stored as passed, capital included.
        QVERIFY(db().markAppointmentStatus("t1", first.id, storedStatus));
        ServiceAppointment next = booking("Zawadi", staffId, staffName, start, minutes);
        QString why;
        QCOMPARE(db().hasAppointmentConflict("t1", next, &why), clash);
        // The upsert applies the same rule as the check, so a clash leaves one stored booking and
        // a free slot gives two.
        QCOMPARE(db().upsertServiceAppointment("t1", next, &why), !clash);
        QCOMPARE(int(db().getServiceAppointments("t1").size()), clash ? 1 : 2);
        // The message describes the stored booking that is in the way, not the new one.
        if (clash)
            QCOMPARE(why, QStringLiteral("Aisha is already booked with Wanjiku at 10:00 (APT-0001)"));
    }

    void shortStoredDurationCountsAsTen()
    {
        // Written straight into the stored list, so a duration of 5 reaches storage without
        // passing through the upsert. The id and number must be added by hand for the same reason.
        QJsonObject stored = serviceAppointmentToJson(booking("Wanjiku", "s1", "Aisha", "10:00"));
        stored["id"] = "a1";
        stored["appointment_number"] = "APT-0001";
        stored["duration_minutes"] = 5;
        QVERIFY(db().setSecret("service_appointments_t1",
                               QString::fromUtf8(QJsonDocument(QJsonArray{stored}).toJson(QJsonDocument::Compact))));
        // The duration is raised to 10 on reading, and the clash rule uses the raised value: the
        // slot ends at 10:10, so 10:09 clashes and 10:10 does not.
        QCOMPARE(db().getServiceAppointments("t1")[0].duration_minutes, 10);
        QVERIFY(db().hasAppointmentConflict("t1", booking("Zawadi", "s1", "Aisha", "10:09", 15), nullptr));
        QVERIFY(!db().hasAppointmentConflict("t1", booking("Zawadi", "s1", "Aisha", "10:10", 15), nullptr));
    }

    void numbersAndResaveInPlace()
    {
        ServiceAppointment first = booking("Wanjiku", "s1", "Aisha", "08:00");
        // The cleared fields are filled by the store: the date from the clock, the start as 09:00
        // and the currency as KES.
        first.appointment_date.clear();
        first.start_time.clear();
        first.currency.clear();
        QVERIFY(db().upsertServiceAppointment("", first, nullptr));
        QCOMPARE(first.appointment_number, QStringLiteral("APT-0001"));
        QCOMPARE(first.appointment_date, QStringLiteral("2026-03-15"));
        QCOMPARE(first.start_time, QStringLiteral("09:00"));
        QCOMPARE(first.currency, QStringLiteral("KES"));
        QCOMPARE(first.status, QStringLiteral("booked"));
        ServiceAppointment last;
        // These ten have no specialist, so they can all share 09:00 on the same day. With the
        // first booking they make eleven, hence APT-0011; passing 9 also shows that the number
        // grows past one digit.
        for (int i = 0; i < 10; ++i) {
            last = booking("Client", QString(), QString(), "09:00");
            QVERIFY(db().upsertServiceAppointment("t1", last, nullptr));
        }
        QCOMPARE(last.appointment_number, QStringLiteral("APT-0011"));
        // Its own id does not clash with itself, and it keeps its place.
        first.notes = "Bring the hair";
        QString why;
        // Without leaving out its own id, this booking would overlap its own stored slot and be
        // refused.
        QVERIFY2(db().upsertServiceAppointment("t1", first, &why), qPrintable(why));
        const std::vector<ServiceAppointment> list = db().getServiceAppointments("t1");
        QCOMPARE(list.size(), std::size_t(11));
        // New bookings go to the front, so the first one stands last. Saving it again must not
        // move it up.
        QCOMPARE(list.back().id, first.id);
        QCOMPARE(list.back().notes, QStringLiteral("Bring the hair"));
    }

    void refusals()
    {
        ServiceAppointment noService = booking("Wanjiku", "s1", "Aisha", "10:00");
        noService.service_title = "  ";
        QVERIFY(!db().upsertServiceAppointment("t1", noService, nullptr));
        // A refused booking is handed back without an id, so a caller cannot take it for a stored
        // one.
        QVERIFY(noService.id.isEmpty());
        QVERIFY(!db().markAppointmentStatus("t1", "missing", "completed"));
        // Neither the refused booking nor the unknown id caused a write, not even of an empty
        // list.
        QVERIFY(db().getSecret("service_appointments_t1").isEmpty());
        // Unreadable bookings are never written over.
        QVERIFY(db().setSecret("service_appointments_t1", "{\"oops\":1}"));
        ServiceAppointment a = booking("Wanjiku", "s1", "Aisha", "10:00");
        QString why;
        QVERIFY(!db().upsertServiceAppointment("t1", a, &why));
        // The message names the key without its tenant part.
        QCOMPARE(why, QStringLiteral("Stored records could not be read (service_appointments_); nothing was changed."));
        QCOMPARE(db().getSecret("service_appointments_t1"), QStringLiteral("{\"oops\":1}"));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstAppointments)
#include "tst_appointments.moc"
