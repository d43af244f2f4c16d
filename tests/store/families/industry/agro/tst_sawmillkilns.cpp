// Sawmill kiln batches: logged into the kiln, probed, and released to the yard as a new item of
// their sawn volume; a probe the kiln gate blocks keeps its reading with one warning event.
#include "../IntakeChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/VaultFaces.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/SawmillRecoveryKilnBatch.h"

#include <limits>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Sets the species alone. The tests count on the defaults for the rest: 6.2 m³ sawn, 22% moisture
// and a target of 12%.
SawmillRecoveryKilnBatch pineKilnBatch()
{
    SawmillRecoveryKilnBatch b;
    b.species_and_grade = QStringLiteral("Pine");
    return b;
}

} // namespace

// Takes kiln batches through logging, probing and release, and checks after each step the batch as
// stored, the audit events and the inventory. A batch has to be logged before it can be probed,
// because the log call gives it the id and number the later calls use. Stock may appear only at a
// release that succeeds; a blocked one still saves the reading. Each data row runs on its own
// store, so the first batch is always SAW-KIL-0001.
class TstSawmillKilns : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultDatabase& db() { return t->whole(); }
    // The list has the newest batch first, so this is the one logged last. It reads the store
    // again on each call and needs at least one batch.
    SawmillRecoveryKilnBatch batch() { return faceOf<AgroVault>(db()).getSawmillKilnBatches("").front(); }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    // An empty summary marks a row that must be refused; the other rows give the audit line
    // expected.
    void logging_data()
    {
        QTest::addColumn<QString>("species");
        QTest::addColumn<double>("roundwood");
        QTest::addColumn<double>("sawn");
        QTest::addColumn<QString>("summary");
        QTest::newRow("species of spaces") << "   " << 10.0 << 6.2 << "";
        // 0.005 is above zero and still counts as no volume, for roundwood here and for sawn
        // timber in the next row.
        QTest::newRow("roundwood 0.005") << "Pine" << 0.005 << 6.2 << "";
        QTest::newRow("sawn 0.005") << "Pine" << 10.0 << 0.005 << "";
        // Just over that limit both volumes are accepted: 0.006 / 0.006 is a recovery of 100.0%.
        QTest::newRow("0.006 each") << "Pine" << 0.006 << 0.006 << "Sawn SAW-KIL-0001 (Pine · 100.0% recovery · 22.0% MC)";
        // 6.2 / 10 = 0.62, shown as 62.0%.
        QTest::newRow("the defaults") << "Pine" << 10.0 << 6.2 << "Sawn SAW-KIL-0001 (Pine · 62.0% recovery · 22.0% MC)";
    }
    // Logs one batch and expects either the refusal with an empty list or a numbered batch in the
    // kiln.
    void logging()
    {
        QFETCH(QString, species);
        QFETCH(double, roundwood);
        QFETCH(double, sawn);
        QFETCH(QString, summary);
        SawmillRecoveryKilnBatch b = pineKilnBatch();
        b.species_and_grade = species;
        b.roundwood_input_cubic_m = roundwood;
        b.sawn_timber_output_cubic_m = sawn;
        // Logging has to overwrite this: a batch that came in as released would skip the moisture
        // gate.
        b.status = QStringLiteral("released_to_yard");
        QString error;
        QCOMPARE(faceOf<AgroVault>(db()).logSawmillRecoveryBatch("", b, &error), !summary.isEmpty());
        if (summary.isEmpty()) {
            QCOMPARE(error, QStringLiteral("Enter timber species/grade, roundwood input (m³), and sawn recovery (m³)."));
            QVERIFY(faceOf<AgroVault>(db()).getSawmillKilnBatches("").empty());
            return;
        }
        QCOMPARE(b.batch_number, QStringLiteral("SAW-KIL-0001"));
        QCOMPARE(b.status, QStringLiteral("in_kiln_seasoning"));
        QCOMPARE(summariesOf(db(), "sawmill_batch_logged"), QStringList{summary});
        // Logging alone adds no stock; the timber becomes an item only on release.
        QVERIFY(db().getInventoryItems("t1", false).isEmpty());
    }

    // Target 12: a probe at most 0.01 above it releases the sawn volume as a new item; one above
    // is refused with its reading kept, one warning event and one notice; without release only
    // the reading changes. A reading that is no number never releases: it is kept as none.
    void probing_data()
    {
        QTest::addColumn<double>("reading");
        QTest::addColumn<bool>("release");
        QTest::addColumn<bool>("done");
        QTest::addColumn<double>("kept");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("shown"); // the reading as a refusal says it
        const double none = std::numeric_limits<double>::quiet_NaN();
        // The highest reading that passes: the target 12 plus the allowance of 0.01.
        QTest::newRow("12.01 releases") << 12.01 << true << true << 12.01 << "released_to_yard" << "";
        // Kept as 12.02, while the refusal prints one decimal and so says 12.0%.
        QTest::newRow("12.02 is blocked") << 12.02 << true << false << 12.02 << "in_kiln_seasoning" << "12.0%";
        // Negative readings are raised to 0 before they are stored and compared.
        QTest::newRow("a negative reading is 0 and releases") << -3.0 << true << true << 0.0 << "released_to_yard" << "";
        // The gate guards the release and not the probe, so 30 is simply stored when no release is
        // asked for.
        QTest::newRow("30 without release") << 30.0 << false << true << 30.0 << "in_kiln_seasoning" << "";
        // Every ordered comparison with NaN is false, so a gate that only asked whether the
        // reading is above the target would let this one through.
        QTest::newRow("no number is blocked") << none << true << false << none << "in_kiln_seasoning" << "not measured";
    }
    // Probes one logged batch per row, then follows one of three ends: blocked, updated only, or
    // released with its item.
    void probing()
    {
        QFETCH(double, reading);
        QFETCH(bool, release);
        QFETCH(bool, done);
        QFETCH(double, kept);
        QFETCH(QString, status);
        QFETCH(QString, shown);
        SawmillRecoveryKilnBatch b = pineKilnBatch();
        QVERIFY(faceOf<AgroVault>(db()).logSawmillRecoveryBatch("", b, nullptr));
        // Set up after the logging, so it counts the probe's signal alone.
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QString error;
        QCOMPARE(faceOf<AgroVault>(db()).updateKilnMoistureOrReleaseToYard("", b.id, reading, release, &error), done);
        // One signal on a refusal too, because the reading kept has changed the stored batch.
        QCOMPARE(changed.count(), 1);
        const SawmillRecoveryKilnBatch after = batch();
        // QCOMPARE treats two NaN values as equal, so the row without a number needs no branch of
        // its own.
        QCOMPARE(after.current_moisture_percent, kept);
        QCOMPARE(after.status, status);
        const QList<InventoryItem> items = db().getInventoryItems("t1", false);
        if (!done) {
            const QString gate =
                QStringLiteral("Kiln Gate Blocked: Timber moisture is %1 vs target <= 12.0% — continue kiln seasoning!")
                    .arg(shown);
            QCOMPARE(error, gate);
            // A blocked release is recorded under this event in place of the usual update event,
            // whose absence is checked below.
            QCOMPARE(summariesOf(db(), "industry_refused_call_kept"),
                     QStringList{"SAW-KIL-0001 kept after refusal: " + gate});
            // With a limit of 1 the log returns its latest event, which has to be the refusal.
            QCOMPARE(db().getSecurityAuditLog("t1", 1).front().severity, QStringLiteral("warning"));
            QVERIFY(summariesOf(db(), "sawmill_kiln_updated").isEmpty());
            QVERIFY(items.isEmpty());
            return;
        }
        QCOMPARE(summariesOf(db(), "sawmill_kiln_updated"),
                 QStringList{QStringLiteral("Updated SAW-KIL-0001 -> %1 (%2% MC)").arg(status, QString::number(kept, 'f', 1))});
        QCOMPARE(items.size(), release ? 1 : 0);
        if (!release)
            return;
        // The batch keeps the id of the item it became, the link from the yard's stock back to the
        // kiln.
        QCOMPARE(after.released_item_id, items.front().id);
        // The item takes the batch number as its code and the sawn volume as its quantity, not the
        // roundwood. An empty result means no difference; otherwise the failure prints the text
        // returned.
        QCOMPARE(itemDiffers(db(), items.front().id, {"SAW-KIL-0001", "Pine [Kiln-Dried]", "m3", 6.2, 28000, 15400}),
                 QString());
    }

    // Two releases of one species make two items; a released batch takes no further probe.
    void releasesAreSeparateAndFinal()
    {
        SawmillRecoveryKilnBatch first = pineKilnBatch();
        SawmillRecoveryKilnBatch second = pineKilnBatch();
        // A volume other than the default 6.2, so that the two items can be told apart.
        second.sawn_timber_output_cubic_m = 4;
        QVERIFY(faceOf<AgroVault>(db()).logSawmillRecoveryBatch("", first, nullptr));
        QVERIFY(faceOf<AgroVault>(db()).logSawmillRecoveryBatch("", second, nullptr));
        QVERIFY(faceOf<AgroVault>(db()).updateKilnMoistureOrReleaseToYard("", first.id, 11.5, true, nullptr));
        QVERIFY(faceOf<AgroVault>(db()).updateKilnMoistureOrReleaseToYard("", second.id, 11.5, true, nullptr));
        // Newest first: at(1) is the first batch and at(0) the second, with its 4 m³.
        QCOMPARE(stored(db(), faceOf<AgroVault>(db()).getSawmillKilnBatches("").at(1).released_item_id).sku,
                 QStringLiteral("SAW-KIL-0001"));
        QCOMPARE(stored(db(), faceOf<AgroVault>(db()).getSawmillKilnBatches("").at(0).released_item_id).stock_qty, 4.0);
        QCOMPARE(db().getInventoryItems("t1", false).size(), 2);
        QString error;
        // Even a plain probe without release is refused now, and the reading stays at 11.5, as
        // checked below.
        QVERIFY(!faceOf<AgroVault>(db()).updateKilnMoistureOrReleaseToYard("", first.id, 30, false, &error));
        QCOMPARE(error, QStringLiteral("This seasoned timber batch is already in the retail yard."));
        QCOMPARE(faceOf<AgroVault>(db()).getSawmillKilnBatches("").at(1).current_moisture_percent, 11.5);
        // The id must match exactly, a leading space included. This batch is released too, so the
        // message shows that the lookup comes first.
        QVERIFY(!faceOf<AgroVault>(db()).updateKilnMoistureOrReleaseToYard("", " " + second.id, 30, false, &error));
        QCOMPARE(error, QStringLiteral("Sawmill kiln batch not found."));
    }

    // The batch is logged while the store still works, so the release in the lambda is the only
    // step that can fail. The shared helper gets the name of the stored list to check, and the
    // lambda passes on the error.
    void aFailedItemChangesNothing()
    {
        SawmillRecoveryKilnBatch b = pineKilnBatch();
        QVERIFY(faceOf<AgroVault>(db()).logSawmillRecoveryBatch("", b, nullptr));
        itemFailureChangesNothing(db(), t->dbPath(), "sawmill_kiln_batches_t1", [&](QString* error) {
            return faceOf<AgroVault>(db()).updateKilnMoistureOrReleaseToYard("", b.id, 11.5, true, error);
        });
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstSawmillKilns)
#include "tst_sawmillkilns.moc"
