// Cold-chain temperature logs: the band kept as typed, its ends inside it, one typed upside down
// refused, an excursion audited as a warning with the readings to one decimal, and the blank
// inspector taken from the sign-in.
#include "../../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/families/industry/warehouse/ColdChainTempLog.h"
#include "store/families/industry/warehouse/WarehouseVault.h"
#include "store/outbox/SecurityAuditEvent.h"
#include "store/settings/UserProfile.h"

#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Drives the cold-chain log through a real store: a test records through the WarehouseVault face,
// then reads back the stored record, the raw stored text or the audit events. Writes pass a blank
// tenant and reads name "t1", so the tests also rely on a blank tenant meaning the one opened in
// init().
class TstColdChainLogs : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    // Gives the core view of the same store that whole() exposes to the warehouse face, so audit
    // events and stored text seen here come from the recordings made there.
    VaultCore& db() { return t->store(); }

    // Sets only the unit and the three temperatures. Inspector, time and log number stay as the
    // record starts them, which lets the tests see what the store fills in.
    static ColdChainTempLog reading(double low, double high, double temp)
    {
        ColdChainTempLog l;
        l.unit_name = QStringLiteral("Vaccine Fridge #1");
        l.min_allowed_temp_c = low;
        l.max_allowed_temp_c = high;
        l.recorded_temp_c = temp;
        return l;
    }

private slots:
    // Qt Test runs this before each test function and each data row, so every row starts with an
    // empty log. The expected number COLD-LOG-0001 and the single audit event depend on that.
    void init()
    {
        // The fixture's time is fixed because a later test expects it, to the millisecond, as the
        // time of a reading that gives none.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    // Drops the store after each row, so nothing is carried into the next init().
    void cleanup() { t.reset(); }

    void aReadingIsTestedAgainstItsBand_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("temp");
        QTest::addColumn<double>("storedLow");
        QTest::addColumn<QString>("severity");
        QTest::addColumn<QString>("summary");
        // The summary opens with the log number and unit, the same for all rows since each records
        // the first log of a new store.
        const QString unit = QStringLiteral("Cold-Chain COLD-LOG-0001 (Vaccine Fridge #1): ");
        // Equal ends are a valid band: 4.0 to 4.0 is accepted and 4.0 lies inside it. Only a
        // minimum above the maximum is refused.
        QTest::newRow("a band of one degree") << 4.0 << 4.0 << 4.0 << 4.0 << "info"
                                              << unit + "4.0°C [Band 4.0°C..4.0°C] — COMPLIANT";
        QTest::newRow("the lower end") << 2.0 << 8.0 << 2.0 << 2.0 << "info"
                                       << unit + "2.0°C [Band 2.0°C..8.0°C] — COMPLIANT";
        QTest::newRow("the upper end") << 2.0 << 8.0 << 8.0 << 2.0 << "info"
                                       << unit + "8.0°C [Band 2.0°C..8.0°C] — COMPLIANT";
        // One tenth outside is enough to turn "info" into "warning", so the comparison must not
        // round to whole degrees.
        QTest::newRow("1.9 is below") << 2.0 << 8.0 << 1.9 << 2.0 << "warning"
                                      << unit + "1.9°C [Band 2.0°C..8.0°C] — EXCURSION ALERT";
        QTest::newRow("8.1 is above") << 2.0 << 8.0 << 8.1 << 2.0 << "warning"
                                      << unit + "8.1°C [Band 2.0°C..8.0°C] — EXCURSION ALERT";
        // Below zero the lower end is the colder one: -15 is above -18, so the reading is too warm
        // even though its digits are smaller.
        QTest::newRow("a thawing freezer") << -22.0 << -18.0 << -15.0 << -22.0 << "warning"
                                           << unit + "-15.0°C [Band -22.0°C..-18.0°C] — EXCURSION ALERT";
    }
    void aReadingIsTestedAgainstItsBand()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(double, temp);
        QFETCH(double, storedLow);
        QFETCH(QString, severity);
        QFETCH(QString, summary);
        ColdChainTempLog l = reading(low, high, temp);
        QString error;
        QVERIFY2(faceOf<WarehouseVault>(t->whole()).recordColdChainTempLog("", l, &error), qPrintable(error));
        const ColdChainTempLog stored = faceOf<WarehouseVault>(t->whole()).getColdChainTempLogs("t1").front();
        QCOMPARE(stored.min_allowed_temp_c, storedLow);
        // In these rows low never exceeds high, so the maximum is simply the upper end as typed.
        QCOMPARE(stored.max_allowed_temp_c, std::max(low, high));
        QCOMPARE(l.min_allowed_temp_c, storedLow);
        // The stored record, judged again by coldChainExcursion, must agree with the severity that
        // was audited.
        QCOMPARE(coldChainExcursion(stored), severity == "warning");
        const QList<SecurityAuditEvent> events = db().getSecurityAuditLog("t1", 10);
        // An excursion changes the severity of the one event and adds no second event.
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.front().event_type, QStringLiteral("cold_chain_temp_log"));
        QCOMPARE(events.front().severity, severity);
        QCOMPARE(events.front().summary, summary);
    }

    // The inspector is whoever is signed in when left blank; the number counts on; a given time stays.
    void theInspectorNumberAndTimeAreFilled()
    {
        UserProfile profile;
        profile.name = QStringLiteral("Neema Achieng");
        // The profile has to be saved before the first recording, as its name is what fills a
        // blank inspector.
        QVERIFY(db().saveUserProfile(profile));
        ColdChainTempLog blank = reading(2, 8, 4);
        // Spaces alone count as blank, so the name is replaced and not kept as typed.
        blank.inspector_name = QStringLiteral("   ");
        QVERIFY(faceOf<WarehouseVault>(t->whole()).recordColdChainTempLog("", blank, nullptr));
        QCOMPARE(blank.inspector_name, QStringLiteral("Neema Achieng"));
        // No time was given, so the fixture's 08:00 UTC is written back into the caller's record.
        QCOMPARE(blank.recorded_at, QStringLiteral("2026-03-02T08:00:00.000Z"));
        ColdChainTempLog named = reading(2, 8, 4);
        named.inspector_name = QStringLiteral("Otieno");
        QVERIFY(faceOf<WarehouseVault>(t->whole()).recordColdChainTempLog("", named, nullptr));
        QCOMPARE(named.inspector_name, QStringLiteral("Otieno"));
        ColdChainTempLog third = reading(2, 8, 4);
        // This time lies before the store's own and must survive unchanged.
        third.recorded_at = QStringLiteral("2026-03-01T22:15:00.000Z");
        QVERIFY(faceOf<WarehouseVault>(t->whole()).recordColdChainTempLog("", third, nullptr));
        // Two logs were saved before it, so the number is 0003; its earlier time does not affect
        // the count.
        QCOMPARE(third.log_number, QStringLiteral("COLD-LOG-0003"));
        // The front of the list must be the third log, the last one saved.
        QCOMPARE(faceOf<WarehouseVault>(t->whole()).getColdChainTempLogs("t1").front().recorded_at,
                 QStringLiteral("2026-03-01T22:15:00.000Z"));
        QCOMPARE(faceOf<WarehouseVault>(t->whole()).getColdChainTempLogs("t1").front().inspector_name,
                 QStringLiteral("Neema Achieng"));
    }

    // A minimum above the maximum is refused as typed, with both ends, and nothing is stored: a
    // +2..+8 fridge typed 10 and 2 would otherwise judge its readings by a 2..10 band.
    void anUpsideDownBandIsRefused_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<QString>("error");
        QTest::newRow("10 over 2") << 10.0 << 2.0
                                   << "Min 10.0°C is above Max 2.0°C: enter the lowest allowed reading as Min and the "
                                      "highest as Max. Nothing was saved.";
        // Signs make this easy to misread: -18 is the higher number, so as a minimum over -22 it
        // is upside down.
        QTest::newRow("a freezer's ends swapped")
            << -18.0 << -22.0
            << "Min -18.0°C is above Max -22.0°C: enter the lowest allowed reading as Min and the highest as Max. "
               "Nothing was saved.";
        // The smallest gap that one decimal can show, 8.1 over 8.0, is still refused.
        QTest::newRow("a tenth over") << 8.1 << 8.0
                                      << "Min 8.1°C is above Max 8.0°C: enter the lowest allowed reading as Min and "
                                         "the highest as Max. Nothing was saved.";
    }
    void anUpsideDownBandIsRefused()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(QString, error);
        // A valid log goes in first so that the comparison below has real stored text to protect,
        // not just an empty entry.
        ColdChainTempLog first = reading(2, 8, 4);
        QVERIFY(faceOf<WarehouseVault>(t->whole()).recordColdChainTempLog("", first, nullptr));
        // The key is the family prefix followed by the tenant. Comparing the whole text catches
        // any change to the log, not only an added record.
        const QString before = db().getSecret("cold_chain_temp_logs_t1");
        ColdChainTempLog l = reading(low, high, 5);
        QString why;
        QVERIFY(!faceOf<WarehouseVault>(t->whole()).recordColdChainTempLog("", l, &why));
        QCOMPARE(why, error);
        QCOMPARE(db().getSecret("cold_chain_temp_logs_t1"), before);
        // The one event belongs to the valid reading; the refusal adds none of this type.
        QCOMPARE(eventsOf(db(), "cold_chain_temp_log"), 1);
        // The caller's record is as it was given: nothing filled, nothing turned round.
        QCOMPARE(l.min_allowed_temp_c, low);
        QCOMPARE(l.max_allowed_temp_c, high);
        // An empty number shows that the refusal came before numbering, so the caller's record
        // holds no number that was never stored.
        QVERIFY(l.log_number.isEmpty());
    }

    // The other fields hold usable values, so the unit name of spaces is the only cause of the
    // refusal.
    void aBlankUnitIsRefused()
    {
        ColdChainTempLog l = reading(2, 8, 4);
        l.unit_name = QStringLiteral("   ");
        l.inspector_name = QStringLiteral("Otieno");
        l.corrective_action = QStringLiteral("Door closed");
        QString error;
        QVERIFY(!faceOf<WarehouseVault>(t->whole()).recordColdChainTempLog("", l, &error));
        QCOMPARE(error, QStringLiteral("Enter fridge, freezer, milk-cooler, or cold-room unit name."));
        // Nothing was saved earlier in this test, so the entry must still be empty after the
        // refusal.
        QVERIFY(db().getSecret("cold_chain_temp_logs_t1").isEmpty());
        QCOMPARE(eventsOf(db(), "cold_chain_temp_log"), 0);
    }
};

// The Q_OBJECT class lives in this source file, so its generated moc code has to be included below
// it for the test slots to be found.
ZUVENIKA_TEST_GUILESS_MAIN(TstColdChainLogs)
#include "tst_coldchainlogs.moc"
