// The host's side of the shop's cluster: client terminals registering and sending heartbeats
// (their names, the bound of 200, approval and revocation), commits applied once per operation
// id and numbered in a sequence that never goes back, the log of the newest 250, pulls of what a
// terminal misses, the payload bound, the checkpoint after each commit, and the edge lock let go
// around the queue's own operations only, with commits and issues from two threads at once.
#include "EdgeStoreLockTestAccess.h"
#include "RecordBuilders.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "core/Clock.h"
#include "services/edge/EdgeEcosystemStore.h"
#include "store/staff/AttendanceRecord.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QTest>

#include <functional>
#include <memory>
#include <thread>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// 10:00 in the shop (UTC+3).
const QDateTime kClusterMorning(QDate(2026, 3, 15), QTime(7, 0), Qt::UTC);
const QString kClusterTenant = QStringLiteral("t1");
// The tests read, overwrite and remove these two stored values directly: the log is a JSON array
// of entries, the number plain decimal text. That is how they reach states that commits alone
// would not leave behind.
const QString kLogKey = QStringLiteral("edge_cluster_commit_log");
const QString kSeqKey = QStringLiteral("edge_cluster_seq");

// Comparing the full key list makes an extra key fail a test as surely as a missing one. Expected
// lists have to be written in alphabetical order.
QStringList sortedKeys(const QJsonObject& o)
{
    QStringList keys = o.keys();
    keys.sort();
    return keys;
}

// A payload whose compact JSON is exactly `bytes` long.
QJsonObject paddedPayload(int bytes)
{
    QJsonObject payload{{"department", "General"}, {"note", ""}};
    // The frame is measured with an empty note, so its quotes are already counted:
    // {"department":"General","note":""} is 34 bytes. For 16385 the note becomes 16351 letters,
    // each one byte in UTF-8 and none needing an escape. A request below 34 would still give the
    // 34 bytes.
    const int frame = int(QJsonDocument(payload).toJson(QJsonDocument::Compact).size());
    payload.insert("note", QString(bytes - frame, u'x'));
    return payload;
}

// One commit as "terminal|op|kind|payload", the payload as compact JSON or "pad:N" for N bytes.
QJsonObject commitLine(VaultCore* db, const QString& line, QString* error)
{
    // Empty parts are kept, so a line starting with the separator means an empty terminal id. The
    // payload must not contain the separator itself, or there would be more than four parts.
    const QStringList p = line.split(u'|');
    Q_ASSERT(p.size() == 4);
    // Text that does not parse as a JSON object turns into an empty payload without any message,
    // so a mistyped row commits {}.
    const QJsonObject payload = p[3].startsWith(QLatin1String("pad:"))
        ? paddedPayload(p[3].mid(4).toInt())
        : QJsonDocument::fromJson(p[3].toUtf8()).object();
    return EdgeEcosystemStore::commitClusterMutation(db, p[0], p[1], p[2], payload, error);
}

// What a test compares of a commit's answer.
QString answerLine(const QJsonObject& r, const QString& error)
{
    // A refusal shows both texts, the one in the answer and the one written to the caller's
    // string, because they differ in wording. On success the string is left out here.
    if (!r.value("ok").toBool())
        return QStringLiteral("refused %1 / %2").arg(r.value("error").toString(), error);
    if (r.value("duplicate_ignored").toBool())
        return QStringLiteral("duplicate seq %1").arg(r.value("cluster_seq").toInteger());
    return QStringLiteral("applied %1 seq %2").arg(r.value("applied").toInt()).arg(r.value("cluster_seq").toInteger());
}

// Reads the stored log and not a pull's answer, so it shows what was really kept and in which
// order. A missing log gives an empty list, and a seq that is no number reads as 0.
QList<qint64> logSeqs(VaultCore* db)
{
    QList<qint64> out;
    for (const QJsonValue& e : QJsonDocument::fromJson(db->getSecret(kLogKey).toUtf8()).array())
        out << e.toObject().value("seq").toInteger();
    return out;
}

// Both ends are included; an upper end below the lower gives an empty list.
QList<qint64> seqRange(qint64 from, qint64 to)
{
    QList<qint64> out;
    for (qint64 n = from; n <= to; ++n)
        out << n;
    return out;
}

// Ids run from till-0 to till-(n-1) in list order, so till-7 stands at index 7, which
// terminalBound relies on. The fields not set here are written with the record's own defaults.
QString storedTerminals(int n)
{
    QJsonArray terminals;
    for (int i = 0; i < n; ++i) {
        LanTerminalRecord t;
        t.terminal_id = QStringLiteral("till-%1").arg(i);
        t.terminal_name = t.terminal_id;
        terminals.append(lanTerminalToJson(t));
    }
    return QString::fromUtf8(QJsonDocument(terminals).toJson(QJsonDocument::Compact));
}

} // namespace

// Every test function, and every data row of one, works on its own store: init() builds it with
// two items, an approved terminal till-1 and a revoked one till-r, and cleanup() drops it.
// Expected counts, numbers and list positions all start from that state. The expected numbers
// therefore begin at 1 in each row, and no test may depend on what another left behind.
class TstCluster : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> f;
    // Not owned: it points at the store inside the fixture and is valid only as long as that is.
    // It has to be taken again after the fixture reopens the store.
    VaultCore* db = nullptr;

    // Gives -1 when the item is not found, so a lost item is not mistaken for one sold down to 0.
    double milk()
    {
        InventoryItem item;
        return db->findInventoryItem(kClusterTenant, "maziwa", &item) ? item.stock_qty : -1;
    }
    // Gives -1 when till-1 is not listed, so an expected 0 also proves that the terminal is still
    // there.
    int tillCommits()
    {
        for (const LanTerminalRecord& t : EdgeEcosystemStore::getTerminals(db))
            if (t.terminal_id == QLatin1String("till-1"))
                return t.commits_count;
        return -1;
    }
    // No service point is ever passed, so a new terminal gets the default one, and a heartbeat
    // sent this way leaves the stored one alone.
    LanTerminalRecord registerTill(const QString& id, const QString& name = QString(),
                                   const QString& ip = QStringLiteral("192.168.1.21"))
    {
        return EdgeEcosystemStore::registerOrHeartbeatTerminal(db, id, name, QString(), "Amina", "cashier", ip);
    }
    // SQLite keeps its write-ahead log beside the database under this suffix. The size is 0 both
    // for an emptied file and for one that does not exist. A new QFileInfo each time avoids
    // reading a remembered size.
    qint64 walBytes() { return QFileInfo(f->store().databasePath() + QStringLiteral("-wal")).size(); }

private slots:
    void init()
    {
        f = std::make_unique<StoreFixture>(kClusterMorning);
        QVERIFY(f->openAs(kClusterTenant));
        db = &f->store();
        // The stock of 10 is the figure that rows without a stock change expect to find again.
        QVERIFY(db->upsertInventoryItem(makeItem(kClusterTenant, "maziwa", "Maziwa 500ml", 10, 60, 45), false));
        QVERIFY(
            db->upsertInventoryItem(makeVariantItem(kClusterTenant, "shirt", "Shirt", "shirt-s", "Small", 4), false));
        // The order matters: heartbeat() expects till-1 at the front of the list, and
        // registration() expects its own terminal third, after these two.
        registerTill("till-1", "Till 1");
        registerTill("till-r", "Back till");
        // Revoking comes after registering, because setting the status of a terminal that is not
        // listed fails.
        QVERIFY(EdgeEcosystemStore::setTerminalStatus(db, "till-r", "revoked"));
    }
    void cleanup()
    {
        // Cleared before the store goes, so that the pointer never refers to a destroyed one.
        db = nullptr;
        f.reset();
    }

    // The commits of a row run in order on one store, and the other columns describe the state
    // after the last of them. A row that sends an id twice therefore checks both the second answer
    // and that its effect happened once.
    void commits_data()
    {
        QTest::addColumn<QStringList>("commits");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("tickets");
        QTest::addColumn<double>("stock");
        QTest::addColumn<int>("attendances");
        QTest::addColumn<int>("tillCount"); // commits counted on till-1
        // The three templates take only the operation id, so rows can repeat an id or change it
        // while the rest of the commit stays the same.
        const QString issue = QStringLiteral("till-1|%1|queue_issue|{\"department\":\"Pharmacy\"}");
        const QString stock = QStringLiteral("till-1|%1|inventory_adjustment|{\"item_id\":\"maziwa\",\"delta\":-2}");
        const QString checkIn = QStringLiteral("till-1|%1|attendance|{\"id\":\"att-7\",\"staff_name\":\"Amina\"}");
        QTest::newRow("the first commit 1, the next 2")
            << QStringList{issue.arg("op-1"), issue.arg("op-2")} << QStringList{"applied 1 seq 1", "applied 1 seq 2"}
            << 2 << 10.0 << 0 << 2;
        QTest::newRow("an operation sent twice: one ticket")
            << QStringList{issue.arg("op-1"), issue.arg("op-1")} << QStringList{"applied 1 seq 1", "duplicate seq 1"}
            << 1 << 10.0 << 0 << 1;
        // The stock goes from 10 to 8; a second application would show as 6.
        QTest::newRow("an operation sent twice: one stock change")
            << QStringList{stock.arg("op-1"), stock.arg("op-1")} << QStringList{"applied 1 seq 1", "duplicate seq 1"}
            << 0 << 8.0 << 0 << 1;
        QTest::newRow("an operation sent twice: one attendance")
            << QStringList{checkIn.arg("op-1"), checkIn.arg("op-1")}
            << QStringList{"applied 1 seq 1", "duplicate seq 1"} << 0 << 10.0 << 1 << 1;
        // The first id arrives with blanks and is stored without them, so the bare op-1 that
        // follows finds it and gets number 1 back.
        QTest::newRow("ids compared trimmed")
            << QStringList{issue.arg("  op-1 "), issue.arg("op-1")} << QStringList{"applied 1 seq 1", "duplicate seq 1"}
            << 1 << 10.0 << 0 << 1;
        // Both ids are blank after trimming. Each commit is given a new id of its own, so two
        // tickets are issued and two numbers used.
        QTest::newRow("an empty id is never a duplicate")
            << QStringList{issue.arg(""), issue.arg("  ")} << QStringList{"applied 1 seq 1", "applied 1 seq 2"} << 2
            << 10.0 << 0 << 2;
        // Applied 0 is not a refusal: the call changes nothing but still takes number 1 and counts
        // on till-1, so the issue after it gets 2 and the count ends at 2.
        QTest::newRow("a call with nothing waiting still advances")
            << QStringList{"till-1|op-1|queue_call|{}", issue.arg("op-2")}
            << QStringList{"applied 0 seq 1", "applied 1 seq 2"} << 1 << 10.0 << 0 << 2;
        // The ticket count stays 1 because a called ticket remains in the list.
        QTest::newRow("a call of the waiting ticket")
            << QStringList{issue.arg("op-1"), "till-1|op-2|queue_call|{\"service_point\":\"Till 1\"}"}
            << QStringList{"applied 1 seq 1", "applied 1 seq 2"} << 1 << 10.0 << 0 << 2;
        QTest::newRow("a kind nobody applies is numbered") << QStringList{"till-1|op-1|loyalty_points|{\"points\":5}"}
                                                           << QStringList{"applied 0 seq 1"} << 0 << 10.0 << 0 << 1;
        // The adjustment names the item and no variant, so nothing is applied, yet the commit
        // succeeds, takes a number and counts on the terminal.
        QTest::newRow("an item kept by variant is not counted")
            << QStringList{"till-1|op-1|inventory_adjustment|{\"item_id\":\"shirt\",\"delta\":1}"}
            << QStringList{"applied 0 seq 1"} << 0 << 10.0 << 0 << 1;
        QTest::newRow("an empty terminal id: counted on none")
            << QStringList{"|op-1|queue_issue|{}"} << QStringList{"applied 1 seq 1"} << 1 << 10.0 << 0 << 0;
        // An unlisted terminal may commit. It gets a number like any other, but there is no record
        // to count on, and till-1 must not be credited instead.
        QTest::newRow("a terminal never registered")
            << QStringList{"till-9|op-1|queue_issue|{}"} << QStringList{"applied 1 seq 1"} << 1 << 10.0 << 0 << 0;
        // The second commit uses the same operation id. It is applied with number 1, which shows
        // that a refusal neither uses up a number nor marks the id as seen.
        QTest::newRow("a revoked terminal")
            << QStringList{"till-r|op-1|queue_issue|{}", issue.arg("op-1")}
            << QStringList{"refused Terminal revoked / Terminal access has been revoked by Administrator",
                           "applied 1 seq 1"}
            << 1 << 10.0 << 0 << 1;
        // One byte over the bound, which is 16 x 1024 = 16384 and itself still allowed, as the
        // next row shows. Here too the refused id stays free for a later commit.
        QTest::newRow("a payload of 16,385 bytes")
            << QStringList{"till-1|op-1|queue_issue|pad:16385", issue.arg("op-1")}
            << QStringList{"refused Payload too large / The change is too large for the cluster log.",
                           "applied 1 seq 1"}
            << 1 << 10.0 << 0 << 1;
        QTest::newRow("a payload of 16,384 bytes") << QStringList{"till-1|op-1|queue_issue|pad:16384"}
                                                   << QStringList{"applied 1 seq 1"} << 1 << 10.0 << 0 << 1;
    }
    void commits()
    {
        QFETCH(QStringList, commits);
        QFETCH(QStringList, answers);
        QFETCH(int, tickets);
        QFETCH(double, stock);
        QFETCH(int, attendances);
        QFETCH(int, tillCount);
        QStringList got;
        // A set, so an operation sent twice counts once; its size must match the number of log
        // entries at the end.
        QSet<QString> opIds;
        qint64 lastSeq = 0;
        for (const QString& line : commits) {
            // The marker shows whether the commit wrote to the string: on success and on a
            // duplicate it must still be there afterwards.
            QString error = QStringLiteral("(none)");
            const QJsonObject r = commitLine(db, line, &error);
            got << answerLine(r, error);
            // A refusal carries no number or id, so the remaining checks do not apply and lastSeq
            // stays at the last applied commit.
            if (!r.value("ok").toBool()) {
                QCOMPARE(sortedKeys(r), (QStringList{"error", "ok"}));
                continue;
            }
            QCOMPARE(error, QStringLiteral("(none)"));
            const QString given = line.section(u'|', 1, 1).trimmed();
            const QString op = r.value("op_id").toString();
            // A generated id is a UUID without braces: 32 hex digits and 4 hyphens make 36
            // characters. An id that was given must come back trimmed.
            QVERIFY(given.isEmpty() ? op.size() == 36 : op == given);
            opIds.insert(op);
            if (r.value("duplicate_ignored").toBool()) {
                // A duplicate's answer has no applied count and no tenant, and its number is the
                // old one. It therefore must not move lastSeq.
                QCOMPARE(sortedKeys(r), (QStringList{"cluster_seq", "duplicate_ignored", "ok", "op_id"}));
            } else {
                QCOMPARE(sortedKeys(r),
                         (QStringList{"applied", "cluster_seq", "duplicate_ignored", "ok", "op_id", "tenant_id"}));
                QCOMPARE(r.value("tenant_id").toString(), kClusterTenant);
                // The answers are in commit order, so after the loop this is the highest number
                // handed out.
                lastSeq = r.value("cluster_seq").toInteger();
            }
        }
        QCOMPARE(got, answers);
        QCOMPARE(int(EdgeEcosystemStore::getQueueTickets(db).size()), tickets);
        QCOMPARE(milk(), stock);
        QCOMPARE(int(db->getAttendances(kClusterTenant).size()), attendances);
        QCOMPARE(tillCommits(), tillCount);
        // Only what was applied is numbered and logged, each entry as committed.
        QCOMPARE(EdgeEcosystemStore::currentClusterSequence(db), lastSeq);
        // The log has to run from 1 without gaps, so a refused or repeated commit that left an
        // entry or skipped a number would fail here.
        QCOMPARE(logSeqs(db), seqRange(1, lastSeq));
        const QJsonArray log = QJsonDocument::fromJson(db->getSecret(kLogKey).toUtf8()).array();
        QCOMPARE(int(log.size()), int(opIds.size()));
        for (const QJsonValue& e : log) {
            const QJsonObject entry = e.toObject();
            QCOMPARE(sortedKeys(entry),
                     (QStringList{"committed_at", "entity_type", "op_id", "payload", "seq", "terminal_id"}));
            QCOMPARE(entry.value("committed_at").toString(), QStringLiteral("2026-03-15T10:00:00"));
            QVERIFY(opIds.contains(entry.value("op_id").toString()));
        }
    }

    // The log keeps the newest 250: after the 251st commit it holds 2 to 251, and the first
    // operation, out of the window, is applied anew when resent. (The first 250 are stored as
    // the commits wrote them: each real commit checkpoints the store, which takes its time.)
    void logWindow()
    {
        // Two real commits are needed: the second entry is the pattern for the copies below, so
        // they have the exact shape the store writes.
        for (int i = 1; i <= 2; ++i)
            QVERIFY(EdgeEcosystemStore::commitClusterMutation(db, "till-1", QStringLiteral("op-%1").arg(i),
                                                              "queue_issue", {}, nullptr)
                        .value("ok")
                        .toBool());
        QJsonArray log = QJsonDocument::fromJson(db->getSecret(kLogKey).toUtf8()).array();
        for (int i = 3; i <= 250; ++i) {
            // Only the number and the id differ between entries; time, terminal, kind and payload
            // are those of op-2. With 2 real entries and 248 copies the log holds exactly 250.
            QJsonObject entry = log.at(1).toObject();
            entry.insert("seq", i);
            entry.insert("op_id", QStringLiteral("op-%1").arg(i));
            log.append(entry);
        }
        QVERIFY(db->setSecret(kLogKey, QString::fromUtf8(QJsonDocument(log).toJson(QJsonDocument::Compact))));
        // The stored number is moved along with the log, so both agree as they would after 250
        // real commits.
        QVERIFY(db->setSecret(kSeqKey, "250"));
        QCOMPARE(logSeqs(db), seqRange(1, 250));
        QString error;
        // With the log just full, entry 1 is still in it and op-1 is recognised. A duplicate adds
        // no entry, so nothing is pushed out by this call.
        QCOMPARE(answerLine(commitLine(db, "till-1|op-1|queue_issue|{}", &error), error),
                 QStringLiteral("duplicate seq 1"));
        // The 251st entry pushes out number 1 and with it the memory of op-1.
        QCOMPARE(answerLine(commitLine(db, "till-1|op-251|queue_issue|{}", &error), error),
                 QStringLiteral("applied 1 seq 251"));
        QCOMPARE(logSeqs(db), seqRange(2, 251));
        QCOMPARE(answerLine(commitLine(db, "till-1|op-251|queue_issue|{}", &error), error),
                 QStringLiteral("duplicate seq 251"));
        // The same id that was a duplicate at 250 entries now counts as new: it gets 252, issues
        // another ticket and pushes out number 2.
        QCOMPARE(answerLine(commitLine(db, "till-1|op-1|queue_issue|{}", &error), error),
                 QStringLiteral("applied 1 seq 252"));
        QCOMPARE(logSeqs(db), seqRange(3, 252));
        // Real issues were op-1, op-2, op-251 and op-1 again, which makes 4. The copied entries
        // issued no tickets and the two duplicates added none.
        QCOMPARE(int(EdgeEcosystemStore::getQueueTickets(db).size()), 4);
        QCOMPARE(tillCommits(), 4);
    }

    // The next number is one above both the stored number and the log's highest, whichever of
    // them was lost or damaged.
    void sequenceNeverGoesBack_data()
    {
        // A null string and an empty one differ here: only the null one means that the value is to
        // be removed.
        QTest::addColumn<QString>("storedSeq"); // null: removed
        QTest::addColumn<bool>("logKept");
        QTest::addColumn<qint64>("next");
        QTest::newRow("the number removed") << QString() << true << qint64(4);
        // Text that cannot be read as a number must not stop the commit; the log's highest, 3,
        // leads to 4.
        QTest::newRow("the number not a number") << "three" << true << qint64(4);
        QTest::newRow("the number lower than the log's") << "1" << true << qint64(4);
        QTest::newRow("the number negative") << "-7" << true << qint64(4);
        // The stored number wins when it is the higher one: 40 gives 41, although the log ends at
        // 3, and a gap in the log is accepted.
        QTest::newRow("the number higher than the log's") << "40" << true << qint64(41);
        QTest::newRow("the log removed") << "3" << false << qint64(4);
        // With nothing left to go by, counting starts again at 1.
        QTest::newRow("both removed") << QString() << false << qint64(1);
    }
    void sequenceNeverGoesBack()
    {
        QFETCH(QString, storedSeq);
        QFETCH(bool, logKept);
        QFETCH(qint64, next);
        // Leaves the stored number at 3 and entries 1 to 3 in the log, the state that each row
        // then damages.
        for (const char* op : {"op-1", "op-2", "op-3"})
            EdgeEcosystemStore::commitClusterMutation(db, "till-1", op, "queue_issue", {}, nullptr);
        if (storedSeq.isNull())
            QVERIFY(db->removeSecret(kSeqKey));
        else
            QVERIFY(db->setSecret(kSeqKey, storedSeq));
        if (!logKept)
            QVERIFY(db->removeSecret(kLogKey));
        const QJsonObject r =
            EdgeEcosystemStore::commitClusterMutation(db, "till-1", "op-4", "queue_issue", {}, nullptr);
        QCOMPARE(r.value("cluster_seq").toInteger(), next);
        // The commit also repairs the stored value: whatever stood there, it is plain decimal text
        // of the new number afterwards.
        QCOMPARE(db->getSecret(kSeqKey), QString::number(next));
        QCOMPARE(EdgeEcosystemStore::currentClusterSequence(db), next);
        // Reading the last entry is allowed because the commit above has just added one, even when
        // the log was removed.
        QCOMPARE(logSeqs(db).last(), next);
    }

    // The number is the last one a terminal has seen, so only entries strictly above it are
    // returned: 1 gives 2 and 3. A number beyond the latest is no error and gives an empty list.
    void pull_data()
    {
        QTest::addColumn<qint64>("since");
        QTest::addColumn<QList<qint64>>("events");
        QTest::newRow("the latest number: nothing new") << qint64(3) << QList<qint64>{};
        QTest::newRow("beyond the latest") << qint64(9) << QList<qint64>{};
        QTest::newRow("after the first") << qint64(1) << QList<qint64>{2, 3};
        QTest::newRow("from the start") << qint64(0) << QList<qint64>{1, 2, 3};
        QTest::newRow("a negative number") << qint64(-5) << QList<qint64>{1, 2, 3};
    }
    void pull()
    {
        QFETCH(qint64, since);
        QFETCH(QList<qint64>, events);
        // One sensor reading, so that the sensor part of the answer has something to compare and
        // is not equal merely by being empty.
        EdgeEcosystemStore::ingestIoTReading(db, "fridge-1", "Fridge", "temperature", 3, "°C", "10.0.0.7", 4.5, 8,
                                             true);
        for (const char* op : {"op-1", "op-2", "op-3"})
            EdgeEcosystemStore::commitClusterMutation(db, "till-1", op, "queue_issue", {{"customer_name", "Amina"}},
                                                      nullptr);
        const QJsonObject delta = EdgeEcosystemStore::pullClusterDelta(db, since);
        QCOMPARE(sortedKeys(delta), (QStringList{"events", "iot_sensors", "latest_seq", "ok", "queue"}));
        QVERIFY(delta.value("ok").toBool());
        QCOMPARE(delta.value("latest_seq").toInteger(), qint64(3));
        QList<qint64> got;
        for (const QJsonValue& e : delta.value("events").toArray())
            got << e.toObject().value("seq").toInteger();
        QCOMPARE(got, events);
        // The queue and the sensors come as their full current state in every pull, whatever
        // number was asked for; only the events depend on it.
        QCOMPARE(delta.value("queue").toObject(), EdgeEcosystemStore::queueStateToJson(db));
        QCOMPARE(delta.value("queue").toObject().value("waiting_count").toInt(), 3);
        QCOMPARE(delta.value("iot_sensors").toArray(), EdgeEcosystemStore::iotSensorsToJson(db));
        QCOMPARE(delta.value("iot_sensors").toArray().size(), 1);
    }

    // Log entries are handed on as stored, whatever else they carry; an entry whose number is no
    // number counts as 0.
    void pulledEntriesAsStored()
    {
        // Three kinds of entry: a number that is text, counted as 0 and so not above the 0 asked
        // for; a proper one with an extra field; and a bare 3, which is no object. Only the middle
        // one is handed on.
        QVERIFY(db->setSecret(kLogKey, R"([{"seq":"x","op_id":"a"},{"seq":7,"op_id":"b","note":{"k":[1,2]}},3])"));
        const QJsonArray events = EdgeEcosystemStore::pullClusterDelta(db, 0).value("events").toArray();
        QCOMPARE(events, QJsonDocument::fromJson(R"([{"seq":7,"op_id":"b","note":{"k":[1,2]}}])").array());
        // The next commit goes on above the entry's number and keeps the others as they were.
        EdgeEcosystemStore::commitClusterMutation(db, "till-1", "op-c", "loyalty_points", {}, nullptr);
        // The three stored entries stay, including the two a pull leaves out, and the new one
        // makes 4. No number was stored, so 8 comes from the log's highest, 7.
        const QJsonArray log = QJsonDocument::fromJson(db->getSecret(kLogKey).toUtf8()).array();
        QCOMPARE(log.size(), 4);
        QCOMPARE(log.at(1).toObject().value("note").toObject().value("k").toArray().size(), 2);
        QCOMPARE(log.at(3).toObject().value("seq").toInteger(), qint64(8));
    }

    void registration_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("storedId");   // <uuid>: a new UUID
        QTest::addColumn<QString>("storedName"); // <uuid6>: "Terminal " and the UUID's first six
        QTest::newRow("named") << "till-2"
                               << "Front till"
                               << "till-2"
                               << "Front till";
        // The name is built from the first six characters of the id: till-abcdef gives till-a.
        QTest::newRow("no name") << "till-abcdef"
                                 << ""
                                 << "till-abcdef"
                                 << "Terminal till-a";
        QTest::newRow("an id shorter than six") << "t7"
                                                << ""
                                                << "t7"
                                                << "Terminal t7";
        // The blanks go before the name is built, so all six characters of till-3 appear in it.
        QTest::newRow("blanks around the id") << "  till-3  "
                                              << ""
                                              << "till-3"
                                              << "Terminal till-3";
        QTest::newRow("no id") << " "
                               << ""
                               << "<uuid>"
                               << "<uuid6>";
    }
    void registration()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(QString, storedId);
        QFETCH(QString, storedName);
        const LanTerminalRecord t = registerTill(id, name);
        // A generated id cannot be known beforehand. Its length is checked first, and then it
        // stands in for the expected value, so the comparisons below serve all rows.
        if (storedId == QLatin1String("<uuid>")) {
            QCOMPARE(t.terminal_id.size(), 36);
            storedId = t.terminal_id;
        }
        if (storedName == QLatin1String("<uuid6>"))
            storedName = QStringLiteral("Terminal ") + t.terminal_id.left(6);
        QCOMPARE(t.terminal_id, storedId);
        QCOMPARE(t.terminal_name, storedName);
        QCOMPARE(t.service_point, QStringLiteral("Service Point"));
        QCOMPARE(t.status, QStringLiteral("approved"));
        QCOMPARE(t.last_seen, QStringLiteral("2026-03-15T10:00:00"));
        QCOMPARE(t.commits_count, 0);
        const std::vector<LanTerminalRecord> listed = EdgeEcosystemStore::getTerminals(db);
        QCOMPARE(int(listed.size()), 3);
        // Two terminals come from init(), so the new one is third, and the stored record must
        // equal the returned one in every compared field.
        QVERIFY(listed.back() == t);
    }

    // A heartbeat refreshes what it is given, the address and time always; the status and the
    // count stay, so a revoked terminal registers but still may not commit.
    void heartbeat()
    {
        // Gives till-1 a count of 1, so that a heartbeat resetting it would be noticed.
        EdgeEcosystemStore::commitClusterMutation(db, "till-1", "op-1", "queue_issue", {}, nullptr);
        Clock::setFixedNow(kClusterMorning.addSecs(90));
        // The empty name and operator keep the stored Till 1 and Amina, while the given service
        // point and role replace theirs. The empty address does overwrite the old one.
        const LanTerminalRecord t =
            EdgeEcosystemStore::registerOrHeartbeatTerminal(db, "till-1", "", "Counter 2", "", "supervisor", "");
        QCOMPARE(t.terminal_name, QStringLiteral("Till 1"));
        QCOMPARE(t.service_point, QStringLiteral("Counter 2"));
        QCOMPARE(t.operator_name, QStringLiteral("Amina"));
        QCOMPARE(t.role_slug, QStringLiteral("supervisor"));
        QVERIFY(t.ip_address.isEmpty());
        QCOMPARE(t.last_seen, QStringLiteral("2026-03-15T10:01:30"));
        QCOMPARE(t.commits_count, 1);
        QVERIFY(EdgeEcosystemStore::getTerminals(db).front() == t);

        // Registering again refreshes the address and keeps the name, but does not lift the
        // revocation.
        const LanTerminalRecord revoked = registerTill("till-r", "", "192.168.1.30");
        QCOMPARE(revoked.status, QStringLiteral("revoked"));
        QCOMPARE(revoked.ip_address, QStringLiteral("192.168.1.30"));
        QCOMPARE(revoked.terminal_name, QStringLiteral("Back till"));
        QString error;
        QCOMPARE(answerLine(commitLine(db, "till-r|op-2|queue_issue|{}", &error), error),
                 QStringLiteral("refused Terminal revoked / Terminal access has been revoked by Administrator"));
        QVERIFY(EdgeEcosystemStore::setTerminalStatus(db, "till-r", "approved"));
        // The refused op-2 was not remembered, so after approval the same id is applied. It gets
        // 2, the number after op-1.
        QCOMPARE(answerLine(commitLine(db, "till-r|op-2|queue_issue|{}", &error), error),
                 QStringLiteral("applied 1 seq 2"));
    }

    // The status must be exactly the text approved, letter case included. Ids are compared exactly
    // too, and one that is not listed counts as approved, so revoking till-1 has no effect on
    // TILL-1.
    void approval_data()
    {
        QTest::addColumn<QString>("status"); // set on till-1
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("approved");
        QTest::newRow("approved") << "approved"
                                  << "till-1" << true;
        QTest::newRow("revoked") << "revoked"
                                 << "till-1" << false;
        QTest::newRow("Approved is not approved") << "Approved"
                                                  << "till-1" << false;
        QTest::newRow("any other text") << "suspended"
                                        << "till-1" << false;
        QTest::newRow("an id not listed") << "revoked"
                                          << "till-9" << true;
        QTest::newRow("an id in another letter case is not listed") << "revoked"
                                                                    << "TILL-1" << true;
    }
    void approval()
    {
        QFETCH(QString, status);
        QFETCH(QString, asked);
        QFETCH(bool, approved);
        QVERIFY(EdgeEcosystemStore::setTerminalStatus(db, "till-1", status));
        QCOMPARE(EdgeEcosystemStore::isTerminalApproved(db, asked), approved);
        QString error;
        // The commit must reach the same decision as the query just above, for listed and unlisted
        // ids alike.
        const QJsonObject r = EdgeEcosystemStore::commitClusterMutation(db, asked, "op-1", "queue_issue", {}, &error);
        QCOMPARE(r.value("ok").toBool(), approved);
    }

    void statusOfAnUnknownTerminal()
    {
        const QString before = db->getSecret("edge_lan_terminals");
        QVERIFY(!EdgeEcosystemStore::setTerminalStatus(db, "TILL-1", "revoked"));
        QVERIFY(!EdgeEcosystemStore::setTerminalStatus(db, "till-9", "revoked"));
        // Comparing the stored text shows that a failed change writes nothing, not even a new
        // entry for the unknown id.
        QCOMPARE(db->getSecret("edge_lan_terminals"), before);
    }

    // At most 200 terminals: a new one beyond is answered but not stored; listed ones go on.
    void terminalBound()
    {
        // Replaces the two terminals from init() with 199, till-0 to till-198, leaving room for
        // exactly one more.
        QVERIFY(db->setSecret("edge_lan_terminals", storedTerminals(EdgeEcosystemStore::kMaxLanTerminals - 1)));
        QCOMPARE(registerTill("till-new").terminal_id, QStringLiteral("till-new"));
        QCOMPARE(int(EdgeEcosystemStore::getTerminals(db).size()), 200);
        const QString full = db->getSecret("edge_lan_terminals");
        // The caller gets an ordinary approved record, so the answer alone does not show that the
        // terminal was left out; the unchanged stored text does.
        const LanTerminalRecord unstored = registerTill("till-201", "Extra");
        QCOMPARE(unstored.terminal_name, QStringLiteral("Extra"));
        QCOMPARE(unstored.status, QStringLiteral("approved"));
        QCOMPARE(db->getSecret("edge_lan_terminals"), full);
        // The bound stops additions only: till-7 is already listed, so its new address is stored
        // although the list is full.
        QCOMPARE(registerTill("till-7", "", "10.0.0.77").ip_address, QStringLiteral("10.0.0.77"));
        QCOMPARE(EdgeEcosystemStore::getTerminals(db).at(7).ip_address, QStringLiteral("10.0.0.77"));
        // A commit from the terminal left out is accepted as from one never registered.
        QVERIFY(EdgeEcosystemStore::commitClusterMutation(db, "till-201", "op-1", "queue_issue", {}, nullptr)
                    .value("ok")
                    .toBool());
    }

    // An entry without an id is skipped when read. One with only an id is kept, and its missing
    // fields read as approved and a count of 0.
    void storedTerminalWithoutId()
    {
        QVERIFY(db->setSecret("edge_lan_terminals", R"([{"terminal_name":"Lost"},{"terminal_id":"till-5"}])"));
        const std::vector<LanTerminalRecord> read = EdgeEcosystemStore::getTerminals(db);
        QCOMPARE(int(read.size()), 1);
        QCOMPARE(read[0].status, QStringLiteral("approved"));
        QCOMPARE(read[0].commits_count, 0);
    }

    void closedStore()
    {
        // Leaves one ticket, one number and one counted commit in the file, to be found unchanged
        // after reopening.
        EdgeEcosystemStore::commitClusterMutation(db, "till-1", "op-1", "queue_issue", {}, nullptr);
        f->store().close();
        // A null store and a closed one must be treated alike. The closed one still exists inside
        // the fixture, so the pointer to it may be used.
        for (VaultCore* store : {static_cast<VaultCore*>(nullptr), db}) {
            QString error;
            const QJsonObject r =
                EdgeEcosystemStore::commitClusterMutation(store, "till-1", "op-2", "queue_issue", {}, &error);
            QCOMPARE(answerLine(r, error), QStringLiteral("refused Host vault closed / Host vault database is closed"));
            const QJsonObject delta = EdgeEcosystemStore::pullClusterDelta(store, 0);
            QVERIFY(delta.value("ok").toBool());
            // The default of -1 tells a missing value from a real 0; the waiting count is read the
            // same way.
            QCOMPARE(delta.value("latest_seq").toInteger(-1), qint64(0));
            QVERIFY(delta.value("events").toArray().isEmpty());
            QCOMPARE(delta.value("queue").toObject().value("waiting_count").toInt(-1), 0);
            QVERIFY(delta.value("iot_sensors").toArray().isEmpty());
            // Registration still answers with a usable record, though nothing can be stored; the
            // list has its two terminals again after reopening.
            QCOMPARE(EdgeEcosystemStore::registerOrHeartbeatTerminal(store, "till-9", "", "", "", "", "").terminal_name,
                     QStringLiteral("Terminal till-9"));
            QVERIFY(!EdgeEcosystemStore::setTerminalStatus(store, "till-1", "revoked"));
            // till-r is revoked in the file, but with no readable list it counts as not listed.
            // The commit is still refused, because it checks for the closed store.
            QVERIFY(EdgeEcosystemStore::isTerminalApproved(store, "till-r"));
            QVERIFY(EdgeEcosystemStore::getTerminals(store).empty());
            QCOMPARE(EdgeEcosystemStore::currentClusterSequence(store), qint64(0));
        }
        QVERIFY(f->reopen());
        // Taken again from the fixture after reopening, before the checks use it.
        db = &f->store();
        // Still 1: the op-2 sent while the store was closed left no number, ticket or terminal.
        QCOMPARE(EdgeEcosystemStore::currentClusterSequence(db), qint64(1));
        QCOMPARE(int(EdgeEcosystemStore::getTerminals(db).size()), 2);
        QCOMPARE(int(EdgeEcosystemStore::getQueueTickets(db).size()), 1);
    }

    // Every commit that is numbered ends with the write-ahead log checkpointed into the file.
    void checkpointAfterEachCommit_data()
    {
        QTest::addColumn<QString>("commit");
        QTest::newRow("a queue issue") << "till-1|op-1|queue_issue|{}";
        QTest::newRow("a queue call, nothing waiting") << "till-1|op-1|queue_call|{}";
        QTest::newRow("an attendance") << "till-1|op-1|attendance|{\"id\":\"att-1\"}";
        QTest::newRow("a kind nobody applies") << "|op-1|loyalty_points|{}";
    }
    void checkpointAfterEachCommit()
    {
        QFETCH(QString, commit);
        // The second round shows that the log is emptied after each commit and not just after the
        // first.
        for (int round = 0; round < 2; ++round) {
            // An ordinary write outside the cluster puts something into the write-ahead log. The
            // check that it is not empty gives the 0 after the commit its meaning.
            QVERIFY(db->setSecret("probe", QString::number(round)));
            QVERIFY(walBytes() > 0);
            QString error;
            // The replacement changes the string itself: op-1 stays op-1 in the first round and
            // becomes op-2 in the second. Without a new id the second commit would be a duplicate
            // and get no number.
            QVERIFY(commitLine(db, commit.replace("op-1", QStringLiteral("op-%1").arg(round + 1)), &error)
                        .value("ok")
                        .toBool());
            QCOMPARE(walBytes(), qint64(0));
        }
        QVERIFY(db->removeSecret("probe"));
    }

    // The edge lock: once for a commit the applier handles, which runs with it held; three times
    // for a queue commit, which lets go of it while the queue takes it for its own operation.
    void lockAroundTheQueue_data()
    {
        QTest::addColumn<QString>("commit");
        QTest::addColumn<int>("taken");
        // The three are the commit's own hold, the queue's hold while it issues the ticket, and
        // the commit's second hold to number and log the result.
        QTest::newRow("a queue issue") << "till-1|op-1|queue_issue|{}" << 3;
        QTest::newRow("a queue call") << "till-1|op-1|queue_call|{}" << 3;
        QTest::newRow("an attendance") << "till-1|op-1|attendance|{\"id\":\"att-1\"}" << 1;
        QTest::newRow("a stock adjustment")
            << "till-1|op-1|inventory_adjustment|{\"item_id\":\"maziwa\",\"delta\":1}" << 1;
        // The refusal is decided under the first hold, before the queue is reached, so the lock is
        // taken once even for a queue commit.
        QTest::newRow("a revoked terminal") << "till-r|op-1|queue_issue|{}" << 1;
    }
    void lockAroundTheQueue()
    {
        QFETCH(QString, commit);
        QFETCH(int, taken);
        int writesSeen = 0;
        int writesUnderTheLock = 0;
        // Sender and receiver live on the same thread, so the handler runs inside the signal. It
        // therefore sees the lock as it is at the moment of the write.
        connect(db, &VaultCore::dataChanged, this, [&] {
            ++writesSeen;
            writesUnderTheLock += EdgeStoreLockTestAccess::heldHere() ? 1 : 0;
        });
        // The counter runs on across tests, so only the difference over one commit is compared.
        const quint64 before = EdgeStoreLockTestAccess::taken();
        QString error;
        commitLine(db, commit, &error);
        QCOMPARE(int(EdgeStoreLockTestAccess::taken() - before), taken);
        QVERIFY(!EdgeStoreLockTestAccess::heldHere());
        // Leaves out the queue rows, where the lock is let go in between, and the refused commit,
        // which sets the error text. For the rest, every write seen must have happened under the
        // lock.
        if (taken == 1 && error.isEmpty()) {
            QVERIFY(writesSeen >= 1);
            QCOMPARE(writesUnderTheLock, writesSeen);
        }
        // The handler writes to this function's local counters, so it is removed once they have
        // been compared.
        disconnect(db, &VaultCore::dataChanged, this, nullptr);
        // A resent (or again refused) commit takes it once.
        const quint64 again = EdgeStoreLockTestAccess::taken();
        // A resent queue commit is found in the log and answered under the first hold, so it takes
        // the lock once and not three times.
        commitLine(db, commit, &error);
        QCOMPARE(int(EdgeStoreLockTestAccess::taken() - again), 1);
    }

    // Queue commits on one thread, issues and pulls on others: nothing waits for good and no
    // ticket, number or log entry is lost.
    void commitsAndIssuesFromThreads()
    {
        // Being constexpr, it can be read in the lambdas without being captured.
        constexpr int kEach = 40;
        std::thread committer([this] {
            for (int i = 0; i < kEach; ++i)
                EdgeEcosystemStore::commitClusterMutation(db, "till-1", QStringLiteral("op-%1").arg(i), "queue_issue",
                                                          {{"department", "Pharmacy"}}, nullptr);
        });
        // The ids have their own prefix, because an id shared with the first thread would be
        // dropped as a duplicate. till-2 is not registered, so these calls are numbered but
        // counted on no terminal.
        std::thread secondCommitter([this] {
            for (int i = 0; i < kEach; ++i)
                EdgeEcosystemStore::commitClusterMutation(db, "till-2", QStringLiteral("op-b%1").arg(i), "queue_call",
                                                          {{"service_point", "Till 2"}}, nullptr);
        });
        // Issues tickets directly, without a commit: they add to the queue but take no number and
        // leave no log entry.
        std::thread issuer([this] {
            for (int i = 0; i < kEach; ++i)
                EdgeEcosystemStore::issueQueueTicket(db, "Cashier", QString());
        });
        // The pulls run on the test's own thread for the sake of the contention; their answers are
        // not examined, since they depend on timing.
        for (int i = 0; i < kEach; ++i)
            EdgeEcosystemStore::pullClusterDelta(db, 0);
        // All threads are joined before the first check. A failed QCOMPARE returns from the
        // function, and destroying a std::thread that is still joinable ends the program.
        committer.join();
        secondCommitter.join();
        issuer.join();
        // 40 tickets from the queue_issue commits and 40 issued directly; the calls add none. The
        // 80 numbers are made up differently, from 40 issues and 40 calls committed.
        QCOMPARE(int(EdgeEcosystemStore::getQueueTickets(db).size()), 2 * kEach);
        QCOMPARE(EdgeEcosystemStore::currentClusterSequence(db), qint64(2 * kEach));
        // 80 entries are well below the bound of 250, so none may be missing. The order is checked
        // too, so numbering and logging must happen together.
        QCOMPARE(logSeqs(db), seqRange(1, 2 * kEach));
        QCOMPARE(tillCommits(), kEach);
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included after
// it; without it the class's meta-object would be missing at link time.
ZUVENIKA_TEST_GUILESS_MAIN(TstCluster)
#include "tst_cluster.moc"
