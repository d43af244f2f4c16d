// The serialised cylinder fleet: the serial kept trimmed in capitals, a test date five years on
// when none is given, and the custody moves: a dispatch refused once the test date has passed or
// when it cannot be read, a re-certification that names its certificate, a return to the depot.
#include "../../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/SerializedCylinderAssetRecord.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Checks how gas cylinders are registered and how they change hands, with the hydrostatic test
// date deciding whether one may leave. Registration sets the serial, date and status; later moves
// find the vessel by its id and rewrite the stored fleet. The tests therefore compare the stored
// record and the event log, not just the return value. Each test and data row starts with an empty
// store whose clock stands at 29 February 2024, so the expected dates and statuses all depend on
// that day. The two texts here are templates that take the offending date.
const QString kUnreadable = QStringLiteral("Safety Block: Hydrostatic test date unreadable (%1) — re-certify before "
                                           "dispatch!");
// Used for a date that can be read but has passed; the test day itself does not count as expired.
const QString kExpired = QStringLiteral("Safety Block: Hydrostatic pressure test expired on %1 — quarantine for "
                                        "re-certification before dispatch!");

} // namespace

class TstCylinderFleet : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

    // Registers a vessel and returns it with the id and status that registration filled in. On
    // failure it returns a blank record, so callers that go on to use the id should first check
    // that it is not empty.
    SerializedCylinderAssetRecord registered(const QString& testDate)
    {
        SerializedCylinderAssetRecord v;
        v.stamped_serial_number = QStringLiteral("cyl-77");
        v.next_hydro_test_date = testDate;
        return faceOf<EnergyVault>(t->whole()).registerSerializedCylinderVessel("", v, nullptr)
            ? v
            : SerializedCylinderAssetRecord();
    }
    // Reads the fleet afresh on each call, so it shows what was saved and not a caller's copy. It
    // takes the first vessel, so at least one must be stored.
    SerializedCylinderAssetRecord stored()
    {
        return faceOf<EnergyVault>(t->whole()).getSerializedCylinderFleet("t1").front();
    }

private slots:
    void init()
    {
        // 29 February, and the clock's local date the same day.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2024, 2, 29), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void registrationNormalisesAndDates_data()
    {
        QTest::addColumn<QString>("testDate");
        QTest::addColumn<QString>("storedDate");
        QTest::addColumn<QString>("status");
        // Five years from 29 February 2024 falls in 2029, which is not a leap year, so the date
        // moves back to the 28th.
        QTest::newRow("none: five years on, 29 February to 28 February") << "" << "2029-02-28" << "at_depot_full";
        QTest::newRow("yesterday") << "2024-02-28" << "2024-02-28" << "hydro_quarantine";
        // A test due today is still valid: quarantine begins the day after.
        QTest::newRow("today") << "2024-02-29" << "2024-02-29" << "at_depot_full";
        // A date in another form is kept as written and does not lead to quarantine here; it is
        // the dispatch that refuses it.
        QTest::newRow("written day/month/year") << "28/02/2024" << "28/02/2024" << "at_depot_full";
    }
    void registrationNormalisesAndDates()
    {
        QFETCH(QString, testDate);
        SerializedCylinderAssetRecord v;
        v.stamped_serial_number = QStringLiteral(" cyl-9 ");
        v.next_hydro_test_date = testDate;
        // Set on purpose to a status that registration must replace: a new vessel is at the depot
        // or in quarantine, whatever the caller says.
        v.status = QStringLiteral("with_customer");
        QString error;
        QVERIFY2(faceOf<EnergyVault>(t->whole()).registerSerializedCylinderVessel("", v, &error), qPrintable(error));
        // The caller's record is changed too: " cyl-9 " comes back trimmed and in capitals, the
        // same as the stored one.
        QCOMPARE(v.stamped_serial_number, QStringLiteral("CYL-9"));
        QTEST(v.next_hydro_test_date, "storedDate");
        QTEST(v.status, "status");
        QCOMPARE(stored().stamped_serial_number, QStringLiteral("CYL-9"));
        QCOMPARE(summariesOf(db(), "serialized_cylinder_registered"),
                 QStringList{"Registered CYL-FLT-0001 (CYL-9 · Hydro Due " + v.next_hydro_test_date + ")"});
        // A serial of spaces is empty once trimmed, so it is refused.
        SerializedCylinderAssetRecord blank;
        blank.stamped_serial_number = QStringLiteral("   ");
        QVERIFY(!faceOf<EnergyVault>(t->whole()).registerSerializedCylinderVessel("", blank, &error));
        QCOMPARE(error, QStringLiteral("Enter the stamped cylinder / keg / IBC serial number."));
    }

    // A custody action on a vessel with this test date: refused with its text, or the holder and
    // status it leaves.
    void custodyFollowsTheTestDate_data()
    {
        QTest::addColumn<QString>("testDate");
        QTest::addColumn<QString>("action");
        // Carries the customer for a dispatch, but the certificate reference for a
        // re-certification.
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("storedHolder");
        QTest::addColumn<QString>("status");
        // The last valid day still allows a dispatch, and the spaces around the holder are
        // trimmed.
        QTest::newRow("dispatch on the test day") << "2024-02-29" << "dispatch_customer" << " Kamau Gas "
                                                  << "" << "Kamau Gas" << "with_customer";
        // Refused rows leave the last two columns blank, because the test returns before it reads
        // them.
        QTest::newRow("dispatch the day after") << "2024-02-28" << "dispatch_customer" << "Kamau Gas"
                                                << kExpired.arg("2024-02-28") << "" << "";
        // A blank holder does not stop the dispatch; a general customer name is stored instead.
        QTest::newRow("dispatch to a blank holder") << "2025-06-01" << "dispatch_customer" << "  " << ""
                                                    << "Commercial Account Client" << "with_customer";
        // The form is right but there is no month 13, so the date counts as unreadable, not as
        // expired.
        QTest::newRow("dispatch on an unreadable date") << "2025-13-45" << "dispatch_customer" << "Kamau Gas"
                                                        << kUnreadable.arg("2025-13-45") << "" << "";
        QTest::newRow("dispatch on a date in another form") << "28/02/2030" << "dispatch_customer" << "Kamau Gas"
                                                            << kUnreadable.arg("28/02/2030") << "" << "";
        // A return is accepted whatever the date, but an expired vessel goes to quarantine. The
        // given holder is ignored in favour of the depot.
        QTest::newRow("return of a vessel due yesterday") << "2024-02-28" << "return_depot" << "Kamau Gas" << ""
                                                          << "Depot Refill Floor" << "hydro_quarantine";
        // Only a readable date in the past leads to quarantine, so this vessel is listed as full
        // at the depot.
        QTest::newRow("return of an unreadable one") << "2025-13-45" << "return_depot" << "" << ""
                                                     << "Depot Refill Floor" << "at_depot_full";
        // Action names are matched with their exact case, and one that is not recognised is
        // handled as a return.
        QTest::newRow("another case is a return") << "2025-06-01" << "Dispatch_Customer" << "Kamau Gas" << ""
                                                  << "Depot Refill Floor" << "at_depot_full";
        QTest::newRow("re-certifying without a certificate") << "2024-02-28" << "recertify_hydro" << "   "
            << "Enter the hydrostatic test certificate reference." << "" << "";
    }
    void custodyFollowsTheTestDate()
    {
        QFETCH(QString, testDate);
        QFETCH(QString, action);
        QFETCH(QString, holder);
        QFETCH(QString, refusal);
        const SerializedCylinderAssetRecord v = registered(testDate);
        QVERIFY(!v.id.isEmpty());
        // The stored text is kept whole, so that a refusal can be shown to leave every field of
        // the fleet as it was.
        const QString before = db().getSecret("serialized_cylinder_fleet_t1");
        // Created after the registration, so that its change signal is not counted against the
        // move under test.
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QString error;
        const bool done = faceOf<EnergyVault>(t->whole()).dispatchOrReturnCylinderVessel("", v.id, action, holder, &error);
        QCOMPARE(done, refusal.isEmpty());
        // A refusal must be silent as well as unsaved: no event is logged and no signal is sent.
        if (!done) {
            QCOMPARE(error, refusal);
            QCOMPARE(db().getSecret("serialized_cylinder_fleet_t1"), before);
            QCOMPARE(eventsOf(db(), "serialized_cylinder_custody"), 0);
            QCOMPARE(changed.count(), 0);
            return;
        }
        QTEST(stored().current_custody_holder, "storedHolder");
        QTEST(stored().status, "status");
        QCOMPARE(summariesOf(db(), "serialized_cylinder_custody"),
                 QStringList{QStringLiteral("Updated CYL-FLT-0001 (CYL-77) -> %1 (%2)")
                                 .arg(stored().status, stored().current_custody_holder)});
    }

    // A stored test date that is empty cannot be read either; the depot still takes the vessel back.
    void anEmptyStoredDateBlocksADispatch()
    {
        // Written straight into storage, because registration would fill an empty date with one
        // five years ahead.
        const QJsonObject vessel{{"id", "v-1"}, {"tenant_id", "t1"}, {"cylinder_code", "CYL-FLT-0001"},
                                 {"stamped_serial_number", "CYL-1"}, {"next_hydro_test_date", ""},
                                 {"status", "at_depot_full"}};
        QVERIFY(db().setSecret("serialized_cylinder_fleet_t1",
                               QString::fromUtf8(QJsonDocument(QJsonArray{vessel}).toJson(QJsonDocument::Compact))));
        QString error;
        QVERIFY(!faceOf<EnergyVault>(t->whole()).dispatchOrReturnCylinderVessel("", "v-1", "dispatch_customer", "Kamau Gas",
                                                                          &error));
        // The message says "empty" where the date would stand, so it never shows a bare pair of
        // brackets.
        QCOMPARE(error, kUnreadable.arg("empty"));
        QVERIFY(faceOf<EnergyVault>(t->whole()).dispatchOrReturnCylinderVessel("", "v-1", "return_depot", "", &error));
        QCOMPARE(stored().status, QStringLiteral("at_depot_full"));
        // Ids are compared with their case, so V-1 does not find v-1.
        QVERIFY(!faceOf<EnergyVault>(t->whole()).dispatchOrReturnCylinderVessel("", "V-1", "return_depot", "", &error));
        QCOMPARE(error, QStringLiteral("Serialized cylinder vessel not found."));
    }

    // A quarantined vessel re-certified with its certificate: five years on, at the depot, and free
    // to leave.
    void aRecertifiedVesselMayLeave()
    {
        const SerializedCylinderAssetRecord v = registered("2023-12-31");
        QCOMPARE(v.status, QStringLiteral("hydro_quarantine"));
        QString error;
        // Confirms that the vessel is blocked first, so that the later dispatch is known to
        // succeed because of the re-certification.
        QVERIFY(!faceOf<EnergyVault>(t->whole()).dispatchOrReturnCylinderVessel("", v.id, "dispatch_customer", "Kamau Gas",
                                                                          &error));
        QCOMPARE(error, kExpired.arg("2023-12-31"));
        // The fourth argument is the certificate reference here, and it is trimmed before it is
        // stored.
        QVERIFY2(faceOf<EnergyVault>(t->whole()).dispatchOrReturnCylinderVessel("", v.id, "recertify_hydro", " HT-2031-77 ",
                                                                          &error),
                 qPrintable(error));
        QCOMPARE(stored().last_hydro_cert_ref, QStringLiteral("HT-2031-77"));
        // Counted from today and not from the old due date, which would have given 2028-12-31.
        QCOMPARE(stored().next_hydro_test_date, QStringLiteral("2029-02-28"));
        QCOMPARE(stored().current_custody_holder, QStringLiteral("Depot Refill Floor"));
        QCOMPARE(stored().status, QStringLiteral("at_depot_full"));
        QVERIFY2(faceOf<EnergyVault>(t->whole()).dispatchOrReturnCylinderVessel("", v.id, "dispatch_customer", "Kamau Gas",
                                                                          &error),
                 qPrintable(error));
        QCOMPARE(stored().status, QStringLiteral("with_customer"));
        // Sending the vessel out must not clear the certificate that allowed it to leave.
        QCOMPARE(stored().last_hydro_cert_ref, QStringLiteral("HT-2031-77"));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstCylinderFleet)
#include "tst_cylinderfleet.moc"
