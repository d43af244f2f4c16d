// Regulated prescriptions: the counts held to what was authorised, the first fill counted when a
// prescription is registered, refills given one at a time until the fills are used up, and a
// stored count read within its bounds.
#include "../../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/RegulatedPrescriptionRecord.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Registers prescriptions through the health vault, gives refills against them and compares the
// record, the event summaries and the stored text after each stage. Registration changes the
// record passed to it, filling in its id, times and corrected counts, and the later refill calls
// depend on that id. Calls with an empty tenant act for t1, the tenant that init opens, which is
// why the results are then found under t1. The fixture is built anew for each test and data row,
// so numbering starts again at RX-DISP-0001 and no counts carry over.
class TstPrescriptions : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    // Valid only between init and cleanup, since the fixture behind the reference is destroyed
    // after each test.
    VaultCore& db() { return t->store(); }

    // The name, reference and medication reappear word for word in the expected summaries, so a
    // change here must be made there too. The id, number and times are left for registration or
    // the test to set.
    static RegulatedPrescriptionRecord rx(int authorised, int dispensed)
    {
        RegulatedPrescriptionRecord r;
        r.patient_or_buyer_name = QStringLiteral("Wanjiru Kamau");
        r.prescriber_or_permit_ref = QStringLiteral("KMPDC-4471");
        r.medication_or_spec_summary = QStringLiteral("Amoxicillin 500mg TDS x7");
        r.authorized_refills = authorised;
        r.dispenses_completed = dispensed;
        return r;
    }
    static const QString& exhausted()
    {
        // Being static, the text outlives the call, which makes returning it by reference sound.
        static const QString text = QStringLiteral(
            "All authorized prescription refills have been exhausted — new clinician Rx required.");
        return text;
    }

private slots:
    void init()
    {
        // The fixed clock is what lets aRefillStampsItsTime expect exactly 08:00:00.000Z on 2
        // March.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    // The counts as registered, and the refills they then allow.
    void refillsFollowTheAuthorisedFills_data()
    {
        QTest::addColumn<int>("authorised");
        QTest::addColumn<int>("dispensed");
        QTest::addColumn<int>("storedAuthorised");
        QTest::addColumn<int>("storedDispensed");
        QTest::addColumn<QStringList>("refills"); // the summaries of the refills given, in turn
        // Registration raises the authorised count to at least 1, then holds the dispensed count
        // between 1 and that number. So 0 and 1 become 1 and 1, 2 and 0 become 2 and 1, and 3 and
        // 5 become 3 and 3. Only the difference is left for refills.
        QTest::newRow("none authorised: one, and used")
            << 0 << 1 << 1 << 1 << QStringList{};
        QTest::newRow("a negative authorisation: one, and used") << -4 << 1 << 1 << 1 << QStringList{};
        // The first fill is number 1 of 3, so the refills are numbered from 2: 2/3 leaves 1 and
        // 3/3 leaves 0.
        QTest::newRow("3 authorised, 1 dispensed: two refills")
            << 3 << 1 << 3 << 1
            << QStringList{"Dispensed Refill 2/3 on RX-DISP-0001 (Wanjiru Kamau · Remaining: 1)",
                           "Dispensed Refill 3/3 on RX-DISP-0001 (Wanjiru Kamau · Remaining: 0)"};
        QTest::newRow("none dispensed counts the first fill") << 2 << 0 << 2 << 1
            << QStringList{"Dispensed Refill 2/2 on RX-DISP-0001 (Wanjiru Kamau · Remaining: 0)"};
        QTest::newRow("more dispensed than authorised") << 3 << 5 << 3 << 3 << QStringList{};
    }
    void refillsFollowTheAuthorisedFills()
    {
        QFETCH(int, authorised);
        QFETCH(int, dispensed);
        QFETCH(QStringList, refills);
        RegulatedPrescriptionRecord r = rx(authorised, dispensed);
        // An old time is set beforehand to show that registration replaces it with the creation
        // time instead of keeping what the caller sent.
        r.last_dispensed_at = QStringLiteral("2020-01-01T00:00:00.000Z");
        QString error;
        QVERIFY2(faceOf<HealthVault>(t->whole()).registerPrescriptionDispense("", r, &error), qPrintable(error));
        QTEST(r.authorized_refills, "storedAuthorised");
        QTEST(r.dispenses_completed, "storedDispensed");
        QCOMPARE(r.last_dispensed_at, r.created_at);
        // The number left is worked out from the corrected counts: the row with 3 and 1 shows 2,
        // and the row with 3 and 5 shows 0, not -2.
        QCOMPARE(summariesOf(db(), "regulated_rx_dispensed"),
                 QStringList{QStringLiteral("Dispensed RX-DISP-0001 (Wanjiru Kamau · Amoxicillin 500mg TDS x7 · "
                                            "Prescriber/Permit: KMPDC-4471 · Refills left: %1)")
                                 .arg(r.authorized_refills - r.dispenses_completed)});
        for (const QString& summary : refills) {
            QVERIFY2(faceOf<HealthVault>(t->whole()).dispensePrescriptionRefill("", r.id, &error), qPrintable(error));
            // The summaries come newest first, so the refill just given is at the front on each
            // pass.
            QCOMPARE(summariesOf(db(), "regulated_rx_refill").front(), summary);
        }
        // One more is refused, with nothing changed and no event.
        const QString before = db().getSecret("regulated_prescriptions_t1");
        // Created only after the allowed refills, so that the signals they send are not counted
        // against the refused one.
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY(!faceOf<HealthVault>(t->whole()).dispensePrescriptionRefill("", r.id, &error));
        QCOMPARE(error, exhausted());
        // Comparing the whole stored text catches a change to any field of the record, the time
        // stamp included, and not just to the count.
        QCOMPARE(db().getSecret("regulated_prescriptions_t1"), before);
        QCOMPARE(qsizetype(summariesOf(db(), "regulated_rx_refill").size()), refills.size());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(faceOf<HealthVault>(t->whole()).getRegulatedPrescriptions("t1").front().dispenses_completed,
                 r.authorized_refills);
    }

    void aRefillStampsItsTime()
    {
        RegulatedPrescriptionRecord r = rx(2, 1);
        r.rx_number = QStringLiteral("RX-OWN-9");
        // With a creation time supplied, the first fill takes that time and not the clock's, so
        // the later refill's stamp of 2 March can be told apart from it.
        r.created_at = QStringLiteral("2026-02-01T10:00:00.000Z");
        QVERIFY(faceOf<HealthVault>(t->whole()).registerPrescriptionDispense("", r, nullptr));
        QCOMPARE(r.rx_number, QStringLiteral("RX-OWN-9"));
        QCOMPARE(r.last_dispensed_at, QStringLiteral("2026-02-01T10:00:00.000Z"));
        QVERIFY(faceOf<HealthVault>(t->whole()).dispensePrescriptionRefill("", r.id, nullptr));
        QCOMPARE(faceOf<HealthVault>(t->whole()).getRegulatedPrescriptions("t1").front().last_dispensed_at,
                 QStringLiteral("2026-03-02T08:00:00.000Z"));
        QString error;
        // Ids match by exact case. Both fills are used by now, so had the upper-case id matched,
        // the error would be the exhausted text instead of this one.
        QVERIFY(!faceOf<HealthVault>(t->whole()).dispensePrescriptionRefill("", r.id.toUpper(), &error));
        QCOMPARE(error, QStringLiteral("Prescription record not found."));
    }

    void registrationNeedsItsTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("error");
        const QString first = "Enter patient/buyer name and prescription dosage, diopter spec, or agro-permit details.";
        // Name and reference are both blank here, and the error is the one for the name: the name
        // and summary are tested before the reference.
        QTest::newRow("a blank name, before the reference") << "   " << "" << "Dose" << first;
        QTest::newRow("a blank summary") << "Wanjiru" << "KMPDC-1" << " " << first;
        QTest::newRow("a blank reference") << "Wanjiru" << "  " << "Dose"
                                           << "Enter licensed prescriber registration # or agro-chemical permit #.";
    }
    void registrationNeedsItsTexts()
    {
        RegulatedPrescriptionRecord r = rx(1, 1);
        QFETCH(QString, name);
        QFETCH(QString, reference);
        QFETCH(QString, summary);
        r.patient_or_buyer_name = name;
        r.prescriber_or_permit_ref = reference;
        r.medication_or_spec_summary = summary;
        QString error;
        QVERIFY(!faceOf<HealthVault>(t->whole()).registerPrescriptionDispense("", r, &error));
        QTEST(error, "error");
        // A refused registration must leave neither a stored list nor an event behind.
        QVERIFY(db().getSecret("regulated_prescriptions_t1").isEmpty());
        QCOMPARE(eventsOf(db(), "regulated_rx_dispensed"), 0);
    }

    // Counts stored out of bounds read within them: -2 authorised and -1 dispensed allow one refill.
    void storedCountsReadWithinBounds()
    {
        // Written straight into the store, because registration would correct these counts before
        // saving them. The fields left out must not stop the record from being read.
        const QJsonObject stored{{"id", "rx-1"}, {"tenant_id", "t1"}, {"rx_number", "RX-DISP-0001"},
                                 {"patient_or_buyer_name", "Wanjiru"}, {"authorized_refills", -2},
                                 {"dispenses_completed", -1}};
        QVERIFY(db().setSecret("regulated_prescriptions_t1",
                               QString::fromUtf8(QJsonDocument(QJsonArray{stored}).toJson(QJsonDocument::Compact))));
        const RegulatedPrescriptionRecord r = faceOf<HealthVault>(t->whole()).getRegulatedPrescriptions("t1").front();
        // On reading, authorised is raised to 1 but dispensed only to 0, unlike registration,
        // which counts a first fill. With 0 of 1 used, a single refill is allowed and the second
        // is refused.
        QCOMPARE(r.authorized_refills, 1);
        QCOMPARE(r.dispenses_completed, 0);
        QVERIFY(faceOf<HealthVault>(t->whole()).dispensePrescriptionRefill("", "rx-1", nullptr));
        QString error;
        QVERIFY(!faceOf<HealthVault>(t->whole()).dispensePrescriptionRefill("", "rx-1", &error));
        QCOMPARE(error, exhausted());
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstPrescriptions)
#include "tst_prescriptions.moc"
