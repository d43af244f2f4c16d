// The changes phones make, applied to the store: check-ins (with the opening float), check-outs
// and whole attendance records, whose upsert never moves a check-in; stock adjustments through
// the audited adjustment (an item kept by variant refused, a delta that is no finite number
// skipped); other kinds skipped; the count of what the store wrote; a closed store left alone. A
// batch is one transaction: a crash between two of its changes leaves none, and the phone's
// resend of a named batch is applied once.
#include "ChildKill.h"
#include "RecordBuilders.h"
#include "StoreFixture.h"
#include "TestRegistry.h"
#include "VaultDatabaseTestAccess.h"

#include "services/lan/LanSyncServer.h"
#include "store/staff/AttendanceRecord.h"
#include "store/VaultDatabase.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <cstdio>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <memory>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// 10:00 in the shop (UTC+3).
const QDateTime kPhoneMorning(QDate(2026, 3, 15), QTime(7, 0), Qt::UTC);
const QString kPhoneTenant = QStringLiteral("t1");
// JSON text has no way to write infinity, so the rows that use this build the value in memory
// instead of parsing it.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A null operation leaves the key out altogether, which is not the same as an empty one; stock
// changes and the attendance row without operation rely on that.
QJsonObject phoneChange(const char* kind, const char* operation, const QJsonObject& payload)
{
    QJsonObject m{{"entity_type", kind}, {"payload", payload}};
    if (operation)
        m.insert("operation", operation);
    return m;
}

// The delta is a QJsonValue, not a double, so that rows can also send a text or an infinity.
QJsonObject stockChange(const QString& itemId, const QJsonValue& delta)
{
    return phoneChange("inventory_adjustment", nullptr, QJsonObject{{"item_id", itemId}, {"delta", delta}});
}

// The child's batch and the parent's resend must carry this same id: it is what lets the resend be
// recognised as the batch already sent.
const QString kCrashBatchId = QStringLiteral("phone-7-batch-42");

// Two different deltas on one item, so the stock alone tells what was applied. From 10: neither
// leaves 10, the first alone 9, the second alone 8, both 7, and both twice 4.
QJsonArray crashBatch()
{
    return QJsonArray{stockChange("maziwa", -1), stockChange("maziwa", -2)};
}

// Counts the audit rows written in the child. It sits at file level because the insert hook below
// captures nothing.
int gAudited = 0;

// Child: applies the batch to the store at dataDir and dies, as a power cut would, the moment the
// second change begins to write: after the first change was written in full.
int runCrashChild(const QString& dataDir)
{
    useThrowawayStretching();
    VaultDatabase db;
    QString error;
    // On a failed open the child prints no CRASH, so the parent's check fails and shows this line
    // with its reason.
    if (!db.open(dataDir, &error)) {
        std::printf("OPENFAIL %s\n", qPrintable(error));
        return 2;
    }
    // Hooked in after the store is open, so audit rows written while opening do not count. The
    // test takes each stock change to write one audit row, which makes the second insert the start
    // of the second change.
    onEachInsert(VaultDatabaseTestAccess::connection(db), "security_audit_log",
                 [](sqlite3_context*, int, sqlite3_value**) {
                     if (++gAudited == 2) {
                         std::printf("CRASH\n");
                         // _exit flushes no stdio buffers, so without this the parent would read
                         // nothing from the pipe. It runs no destructors either, so the open
                         // transaction is neither committed nor tidily rolled back.
                         std::fflush(stdout);
                         ::_exit(9);
                     }
                 });
    const int applied = LanSyncServer::applyMobileMutationBatch(&db, crashBatch(), kCrashBatchId);
    // Reached only if the hook never saw a second insert; the parent takes DONE as a failure.
    std::printf("DONE %d\n", applied);
    std::fflush(stdout);
    return 0;
}

} // namespace

// Qt Test calls init and cleanup around every test function and every data row, so each row starts
// from the same seeded store and no row sees another's writes.
class TstMobileMutations : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> f;
    // Not owned: it points into the store that f holds, and is fetched again after each reopen.
    VaultDatabase* db = nullptr;

    // An item that is not found gives -1, so it cannot be mistaken for one whose stock is 0.
    double stockOf(const QString& id)
    {
        InventoryItem item;
        return db->findInventoryItem(kPhoneTenant, id, &item) ? item.stock_qty : -1;
    }

    // "id staff check_in check_out status approval", by id.
    QStringList attendanceLines()
    {
        QStringList out;
        for (const AttendanceRecord& r : db->getAttendances(kPhoneTenant))
            out << QStringList{r.id, r.staff_name, r.check_in, r.check_out, r.status, r.approval_status}.join(u'|');
        // Each line begins with the record's id, so sorting the lines frees the tests from the
        // order in which the store returns them.
        std::sort(out.begin(), out.end());
        return out;
    }

private slots:
    void init()
    {
        // The fixture gets 07:00 UTC, so a time the applier fills in itself is expected as
        // 10:00:00, the shop's local time.
        f = std::make_unique<StoreFixture>(kPhoneMorning);
        QVERIFY(f->openAs(kPhoneTenant));
        db = &f->whole();
        QVERIFY(db->upsertInventoryItem(makeItem(kPhoneTenant, "maziwa", "Maziwa 500ml", 10, 60, 45), false));
        QVERIFY(db->upsertInventoryItem(makeVariantItem(kPhoneTenant, "shirt", "Shirt", "shirt-s", "Small", 4), false));
        AttendanceRecord shift;
        shift.id = QStringLiteral("att-1");
        shift.tenant_id = kPhoneTenant;
        shift.staff_member_id = QStringLiteral("s-1");
        shift.staff_name = QStringLiteral("Wanjiru");
        shift.check_in = QStringLiteral("2026-03-15 08:00:00");
        // The shift has no check_out and is thus still open; status and approval are not set here
        // either, so the values the tests expect for them are defaults.
        QVERIFY(db->upsertAttendance(shift, false));
        // A float other than 0 lets the tests tell one left alone (100) from one that was cleared.
        QVERIFY(db->setOpeningFloatAmount(100));
    }
    void cleanup()
    {
        // Cleared first, since the reset destroys the store it points into.
        db = nullptr;
        f.reset();
    }

    // Each row gives a batch, the count the call must return, the stock of "maziwa" afterwards (10
    // before), and the complete set of attendance lines, so a stray record fails the row too.
    void batches_data()
    {
        QTest::addColumn<QJsonArray>("mutations");
        QTest::addColumn<int>("applied");
        QTest::addColumn<double>("milk");
        QTest::addColumn<QStringList>("attendances");
        const QString open = QStringLiteral("att-1|Wanjiru|2026-03-15 08:00:00||present|approved");
        // Only the check-in counts. The check-out of an id not in the store and the adjustment
        // with an empty item id write nothing, yet neither stops the batch.
        QTest::newRow("check-in, unknown check-out, adjustment without item")
            << QJsonArray{phoneChange("attendance", "check_in", {{"id", "att-2"}, {"staff_name", "Amina"}}),
                          phoneChange("attendance", "check_out", {{"id", "att-9"}}), stockChange("", 5)}
            << 1 << 10.0 << QStringList{open, "att-2|Amina|2026-03-15 10:00:00||present|approved"};
        // With an empty payload the applier makes up the id, the name and the time. The id differs
        // on each run, so batches() replaces it with <new>.
        QTest::newRow("a check-in with nothing but defaults")
            << QJsonArray{phoneChange("attendance", "check_in", {})} << 1 << 10.0
            << QStringList{open, "<new>|Staff Member|2026-03-15 10:00:00||present|approved"};
        QTest::newRow("check-out at the phone's time")
            << QJsonArray{phoneChange("attendance", "check_out",
                                      {{"id", "att-1"}, {"check_out", "2026-03-15 17:30:00"}})}
            << 1 << 10.0 << QStringList{"att-1|Wanjiru|2026-03-15 08:00:00|2026-03-15 17:30:00|present|approved"};
        QTest::newRow("check-out now") << QJsonArray{phoneChange("attendance", "check_out", {{"id", "att-1"}})} << 1
                                       << 10.0
                                       << QStringList{
                                              "att-1|Wanjiru|2026-03-15 08:00:00|2026-03-15 10:00:00|present|approved"};
        QTest::newRow("check-out without id")
            << QJsonArray{phoneChange("attendance", "check_out", {})} << 0 << 10.0 << QStringList{open};
        QTest::newRow("check-out of an id of another letter case")
            << QJsonArray{phoneChange("attendance", "check_out", {{"id", "ATT-1"}})} << 0 << 10.0 << QStringList{open};
        // The 06:00 check-in is ignored and 08:00 stays, while the check-out and status are taken.
        // The name and approval, which were not sent, keep their stored values.
        QTest::newRow("the record form cannot move a check-in")
            << QJsonArray{phoneChange("attendance", "upsert",
                                      {{"id", "att-1"},
                                       {"check_in", "2026-03-15 06:00:00"},
                                       {"check_out", "2026-03-15 12:00:00"},
                                       {"status", "late"}})}
            << 1 << 10.0 << QStringList{"att-1|Wanjiru|2026-03-15 08:00:00|2026-03-15 12:00:00|late|approved"};
        // A missing operation is handled as the record form. As att-3 is new, its own check_in of
        // 07:00 is kept: only an existing check-in is protected.
        QTest::newRow("a new record without operation")
            << QJsonArray{phoneChange("attendance", nullptr,
                                      {{"id", "att-3"},
                                       {"staff_name", "Otieno"},
                                       {"check_in", "2026-03-15 07:00:00"},
                                       {"approval_status", "pending"}})}
            << 1 << 10.0 << QStringList{open, "att-3|Otieno|2026-03-15 07:00:00||present|pending"};
        // 10 - 3 + 0.5 = 7.5: both changes add to the same stock, and fractions are allowed.
        QTest::newRow("stock adjustments")
            << QJsonArray{stockChange("maziwa", -3), stockChange("maziwa", 0.5)} << 2 << 7.5 << QStringList{open};
        // The text "3" is read as 0, not as 3: the change still counts as applied but the stock
        // stays at 10. An infinite delta, by contrast, is skipped and not counted.
        QTest::newRow("a delta that is no number counts as none")
            << QJsonArray{stockChange("maziwa", "3")} << 1 << 10.0 << QStringList{open};
        QTest::newRow("an infinite delta")
            << QJsonArray{stockChange("maziwa", kInfinity)} << 0 << 10.0 << QStringList{open};
        QTest::newRow("a negative infinite delta")
            << QJsonArray{stockChange("maziwa", -kInfinity)} << 0 << 10.0 << QStringList{open};
        // The shirt is refused because its stock lies with its variant; the milk change after it
        // still goes through, 10 + 1 = 11.
        QTest::newRow("an item kept by variant")
            << QJsonArray{stockChange("shirt", 2), stockChange("maziwa", 1)} << 1 << 11.0 << QStringList{open};
        QTest::newRow("an unknown item") << QJsonArray{stockChange("mkate", 2)} << 0 << 10.0 << QStringList{open};
        // In turn: no entity_type, a kind in capitals, a kind that is not handled, and two
        // elements that are not objects. Kinds are matched by exact case, and each mismatch is
        // passed over.
        QTest::newRow("other kinds") << QJsonArray{QJsonObject{
                                                       {"payload", QJsonObject{{"item_id", "maziwa"}, {"delta", 1}}}},
                                                   phoneChange("ATTENDANCE", "check_in", {{"id", "att-4"}}),
                                                   phoneChange("queue_ticket", "upsert", {{"id", "att-5"}}),
                                                   QJsonValue(5), QJsonValue("x")}
                                     << 0 << 10.0 << QStringList{open};
    }
    void batches()
    {
        QFETCH(QJsonArray, mutations);
        QFETCH(int, applied);
        QFETCH(double, milk);
        QFETCH(QStringList, attendances);
        QCOMPARE(LanSyncServer::applyMobileMutations(db, mutations), applied);
        QCOMPARE(stockOf("maziwa"), milk);
        QCOMPARE(stockOf("shirt"), 4.0); // its variant's stock
        QStringList lines = attendanceLines();
        // A record the applier named itself: its id is a new UUID.
        for (QString& line : lines) {
            const QString id = line.section(u'|', 0, 0);
            if (!id.startsWith(QLatin1String("att-"))) {
                // A UUID without braces has 32 hex digits and 4 hyphens, 36 characters.
                QCOMPARE(id.size(), 36);
                line = QStringLiteral("<new>") + line.mid(id.size());
            }
        }
        // Both lists are sorted after the replacement, since <new> sorts before att- while the
        // expected list names it last.
        std::sort(attendances.begin(), attendances.end());
        std::sort(lines.begin(), lines.end());
        QCOMPARE(lines, attendances);
        QCOMPARE(db->openingFloatAmount(), 100.0);
    }

    void openingFloat_data()
    {
        QTest::addColumn<QJsonValue>("openingFloat");
        QTest::addColumn<double>("stored");
        QTest::newRow("an amount") << QJsonValue(250.5) << 250.5;
        // Undefined stands for a payload without the key; the test then leaves opening_float out.
        QTest::newRow("none") << QJsonValue(QJsonValue::Undefined) << 100.0;
        QTest::newRow("0") << QJsonValue(0) << 100.0;
        QTest::newRow("negative") << QJsonValue(-50) << 100.0;
        QTest::newRow("a text") << QJsonValue("250") << 100.0;
        QTest::newRow("infinite, handed over directly") << QJsonValue(kInfinity) << 100.0;
    }
    void openingFloat()
    {
        QFETCH(QJsonValue, openingFloat);
        QFETCH(double, stored);
        QJsonObject payload{{"id", "att-2"}, {"staff_member_id", "s-2"}};
        if (!openingFloat.isUndefined())
            payload.insert("opening_float", openingFloat);
        // The check-in itself counts as 1 in every row: an unusable float is dropped without
        // refusing the check-in, and a good one adds nothing to the count.
        QCOMPARE(LanSyncServer::applyMobileMutations(db, {phoneChange("attendance", "check_in", payload)}), 1);
        QCOMPARE(db->openingFloatAmount(), stored);
    }

    // In the batch's one transaction, an element the store refuses does not undo the others.
    void refusedElementLeavesTheOthers()
    {
        const QJsonArray batch{stockChange("maziwa", 2), stockChange("shirt", 1),
                               phoneChange("attendance", "check_in", {{"id", "att-2"}})};
        // Two of three: the refused shirt sits in the middle, so the changes before and after it
        // are both shown to survive.
        QCOMPARE(LanSyncServer::applyMobileMutations(db, batch), 2);
        QCOMPARE(stockOf("maziwa"), 12.0);
        QCOMPARE(attendanceLines().size(), 2);
    }

    // The till dies between the two changes of a batch: the store holds neither. The phone, without
    // an answer, sends the batch again: it is applied once; sent once more, it is answered from
    // what was applied and changes nothing.
    void crashBetweenTwoChangesThenResend()
    {
        const QString dir = f->dataDir();
        // Closed before the child starts, so that the child alone has the store's files open.
        f->store().close();
        QProcess child;
        // The child is this same program; runMutationsArea sees the option and goes to
        // runCrashChild.
        child.start(QCoreApplication::applicationFilePath(), selfArguments({"--crash-child", dir}));
        QVERIFY(child.waitForFinished(60000));
        const QByteArray said = child.readAllStandardOutput();
        // CRASH shows that the hook fired, the absence of DONE that the batch call never returned.
        // Without both, the stock check below would prove nothing.
        QVERIFY2(said.contains("CRASH") && !said.contains("DONE"), said.constData());
        QVERIFY(f->reopen());
        db = &f->whole();
        QCOMPARE(stockOf("maziwa"), 10.0); // the first change died with the batch

        // Starts as true so that the check for false shows the call really sets it.
        bool repeated = true;
        QCOMPARE(LanSyncServer::applyMobileMutationBatch(db, crashBatch(), kCrashBatchId, &repeated), 2);
        QVERIFY(!repeated);
        QCOMPARE(stockOf("maziwa"), 7.0);
        // The repeat returns the earlier count of 2, not 0, so the phone gets the same answer as
        // if the first one had reached it.
        QCOMPARE(LanSyncServer::applyMobileMutationBatch(db, crashBatch(), kCrashBatchId, &repeated), 2);
        QVERIFY(repeated);
        QCOMPARE(stockOf("maziwa"), 7.0);
        // A batch of another id, or one sent without an id, is a batch of its own.
        QCOMPARE(LanSyncServer::applyMobileMutationBatch(db, crashBatch(), QStringLiteral("phone-7-batch-43")), 2);
        QCOMPARE(LanSyncServer::applyMobileMutations(db, crashBatch()), 2);
        // 7 - 3 for the new id - 3 for the call without an id = 1.
        QCOMPARE(stockOf("maziwa"), 1.0);
    }

    void closedStore()
    {
        const QJsonArray batch{stockChange("maziwa", 2),
                               phoneChange("attendance", "check_in", {{"id", "att-2"}, {"opening_float", 300}})};
        QCOMPARE(LanSyncServer::applyMobileMutations(nullptr, batch), 0);
        f->store().close();
        // Here db is not null but points to a store that is closed; both cases must return 0.
        QCOMPARE(LanSyncServer::applyMobileMutations(db, batch), 0);
        QVERIFY(f->reopen());
        db = &f->whole();
        // Read after reopening, the seeded values show that nothing was written or kept for later,
        // the float of 300 included.
        QCOMPARE(stockOf("maziwa"), 10.0);
        QCOMPARE(attendanceLines().size(), 1);
        QCOMPARE(db->openingFloatAmount(), 100.0);
    }
};

static int runMutationsArea(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Tested before qExec, which would take the option for one of its own arguments. The child's
    // return value becomes the exit code of the process.
    if (argc >= 3 && qstrcmp(argv[1], "--crash-child") == 0)
        return runCrashChild(QString::fromLocal8Bit(argv[2]));
    TstMobileMutations tc;
    return QTest::qExec(&tc, argc, argv);
}

ZUVENIKA_TEST_REGISTER(runMutationsArea)
#include "tst_mobilemutations.moc"
