// The service queue: tickets numbered per department letter and day, called at service points,
// given any status and cleared; the queue state the displays read, whose ticket being served is
// the one called last; the bound on stored tickets; and issues from two threads at once.
#include "TestRegistry.h"
#include "StoreFixture.h"
#include "TempStore.h"

#include "core/Clock.h"
#include "services/edge/EdgeEcosystemStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <memory>
#include <thread>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// 10:00 in the shop (UTC+3).
const QDateTime kQueueMorning(QDate(2026, 3, 15), QTime(7, 0), Qt::UTC);
// The whole queue lives under this one key as a JSON array of ticket objects. Tests write it
// directly to set up a queue, and compare its text before and after a call to show that nothing
// was stored.
const QString kQueueKey = QStringLiteral("edge_service_queue");

// "A-001 waiting", "P-002 calling at Counter 2", one a ticket, in queue order.
QStringList queueLines(VaultCore* db)
{
    // Lines keep the order of the stored queue, so tests may address them by index, as mid(3) or
    // at(1) do.
    QStringList out;
    for (const QueueTicketRecord& t : EdgeEcosystemStore::getQueueTickets(db))
        out << (t.service_point.isEmpty() ? QStringLiteral("%1 %2").arg(t.ticket_number, t.status)
                                          : QStringLiteral("%1 %2 at %3").arg(t.ticket_number, t.status, t.service_point));
    return out;
}

// Builds the object with queueTicketToJson, so a queue written by hand has the same shape as one
// the store writes. Department, customer name and service point stay empty.
QString ticketJson(const QString& id, const QString& number, const QString& status, const QString& createdAt,
                   const QString& calledAt = QString())
{
    QueueTicketRecord t;
    t.id = id;
    t.ticket_number = number;
    t.status = status;
    t.created_at = createdAt;
    t.called_at = calledAt;
    return QString::fromUtf8(QJsonDocument(queueTicketToJson(t)).toJson(QJsonDocument::Compact));
}

// The state's waiting and served ticket numbers, and whether the reply text is the state's.
QStringList queueView(const QStringList& waiting, const QStringList& serving, bool textIsState = true)
{
    // Three separate strings, so a failed comparison points at the part that differs. An empty
    // list gives "waiting " with nothing after it, on the expected and the actual side alike.
    return {"waiting " + waiting.join(' '), "serving " + serving.join(' '),
            textIsState ? QStringLiteral("text is the state") : QStringLiteral("text differs")};
}

// Reads the state twice, once as an object and once as the ready-made reply text, and compares the
// two byte for byte. QJsonObject keeps its keys sorted, so equal content gives equal text.
QStringList queueView(VaultCore* db)
{
    // A missing key or a value that is no array reads as an empty list here, not as an error.
    const auto numbers = [](const QJsonValue& list) {
        QStringList out;
        for (const QJsonValue& v : list.toArray())
            out << v.toObject().value("ticket_number").toString();
        return out;
    };
    const QJsonObject state = EdgeEcosystemStore::queueStateToJson(db);
    return queueView(numbers(state.value("waiting")), numbers(state.value("now_serving_list")),
                     EdgeEcosystemStore::queueStateCompactJson(db) == QJsonDocument(state).toJson(QJsonDocument::Compact));
}

} // namespace

// Each test, and each data row, runs on a fresh store with the clock standing at 10:00 shop time,
// so numbers start at 001 and time stamps can be compared exactly. The tests drive the static
// functions of EdgeEcosystemStore and check the result three ways: the returned ticket, the
// tickets read back and the raw stored text.
class TstServiceQueue : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> f;
    // Borrowed from the fixture, which owns the store. It has to be taken again after a reopen and
    // must not be used once the fixture is gone.
    VaultCore* db = nullptr;

    // Issues one ticket per entry, in order, without a customer name. An empty entry goes to the
    // General department, so issue({"", ""}) on a fresh store gives A-001 and A-002.
    void issue(const QStringList& departments)
    {
        for (const QString& d : departments)
            EdgeEcosystemStore::issueQueueTicket(db, d, QString());
    }

private slots:
    // Qt Test calls this before every data row as well as every plain test, which keeps the
    // counters of one row out of the next.
    void init()
    {
        f = std::make_unique<StoreFixture>(kQueueMorning);
        QVERIFY(f->open());
        db = &f->store();
    }
    void cleanup()
    {
        // Cleared before the fixture goes, so the pointer never refers to a destroyed store.
        db = nullptr;
        f.reset();
    }

    void numbering_data()
    {
        QTest::addColumn<QStringList>("departments");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QStringList>("storedDepartments");
        // The third entry is trimmed before its letter and counter are chosen, so it continues
        // Pharmacy's numbers as P-002, while the Cashier ticket in between counts separately as
        // C-001.
        QTest::newRow("per letter, per day") << QStringList{"Pharmacy", "Cashier", " Pharmacy "}
                                             << QStringList{"P-001", "C-001", "P-002"}
                                             << QStringList{"Pharmacy", "Cashier", "Pharmacy"};
        // Rows are tested in order: service before pay points, so Service Cashier is S.
        QTest::newRow("letters") << QStringList{"Car Wash Service", "Service Cashier", "Deposits", "  ", "VIP Lounge",
                                                "Hotel Front Desk", "Clinic", "Bakery"}
                                 << QStringList{"S-001", "S-002", "C-001", "A-001", "V-001", "R-001", "P-001", "A-002"}
                                 << QStringList{"Car Wash Service", "Service Cashier", "Deposits", "General",
                                                "VIP Lounge", "Hotel Front Desk", "Clinic", "Bakery"};
    }
    void numbering()
    {
        QFETCH(QStringList, departments);
        QFETCH(QStringList, numbers);
        QFETCH(QStringList, storedDepartments);
        QStringList issued;
        for (const QString& d : departments) {
            const QueueTicketRecord t = EdgeEcosystemStore::issueQueueTicket(db, d, QStringLiteral("  Amina  "));
            issued << t.ticket_number;
            QCOMPARE(t.status, QStringLiteral("waiting"));
            QCOMPARE(t.customer_name, QStringLiteral("Amina"));
            // 07:00 UTC is stored as the shop's own time, without an offset.
            QCOMPARE(t.created_at, QStringLiteral("2026-03-15T10:00:00"));
            QVERIFY(t.called_at.isEmpty() && t.service_point.isEmpty());
        }
        QCOMPARE(issued, numbers);
        QStringList stored, storedNumbers;
        // Reads the queue back, since the returned tickets alone would not show that the trimmed
        // names and the numbers were stored, or in which order.
        for (const QueueTicketRecord& t : EdgeEcosystemStore::getQueueTickets(db)) {
            stored << t.department;
            storedNumbers << t.ticket_number;
        }
        QCOMPARE(stored, storedDepartments);
        QCOMPARE(storedNumbers, numbers);
        // The stored counter holds the last number given, not the next one. In the first row the
        // letter is P, used by P-001 and P-002, so the key ending in _P must hold "2".
        const QChar letter = numbers.first().at(0);
        const auto sameLetter = std::count_if(numbers.begin(), numbers.end(), [&](const QString& n) { return n.at(0) == letter; });
        QCOMPARE(db->getSecret(QStringLiteral("edge_queue_seq_20260315_") + letter), QString::number(sameLetter));
    }

    void storedCounterThatIsNoNumber()
    {
        // Text that does not parse as a number counts as zero, so issuing still works and starts
        // again at 001.
        QVERIFY(db->setSecret(QStringLiteral("edge_queue_seq_20260315_A"), QStringLiteral("many")));
        QCOMPARE(EdgeEcosystemStore::issueQueueTicket(db, QString(), QString()).ticket_number, QStringLiteral("A-001"));
        QVERIFY(db->setSecret(QStringLiteral("edge_queue_seq_20260315_A"), QStringLiteral("998")));
        // From 998 the two issues give 999 and 1000: the number is padded to at least three digits
        // and grows to four instead of wrapping or being cut.
        issue({"", ""});
        QCOMPARE(EdgeEcosystemStore::getQueueTickets(db).back().ticket_number, QStringLiteral("A-1000"));
    }

    // Tickets of Pharmacy, Cashier and of a department named "all", in that order.
    void callByDepartment_data()
    {
        QTest::addColumn<QString>("department");
        QTest::addColumn<QString>("called"); // empty: none
        QTest::newRow("All") << "All" << "P-001";
        // A filter of nothing but spaces means any department, so the head of the queue is called.
        QTest::newRow("empty") << " " << "P-001";
        QTest::newRow("pharmacy, any case") << "pharmacy" << "P-001";
        QTest::newRow("cashier") << "CASHIER" << "C-001";
        // Only the exact spelling "All" lifts the filter. In lower case it is matched as a name,
        // so the third ticket is called past the two in front of it.
        QTest::newRow("all in lower case: a department's name") << "all" << "A-001";
        QTest::newRow("nobody waits for it") << "Bakery" << "";
    }
    void callByDepartment()
    {
        QFETCH(QString, department);
        QFETCH(QString, called);
        issue({"Pharmacy", "Cashier", "all"});
        // Kept to show that a call which finds nobody leaves the stored text exactly as it was.
        const QString before = db->getSecret(kQueueKey);
        QueueTicketRecord out;
        // A marker value: a call that returns false must not write to the caller's ticket.
        out.ticket_number = QStringLiteral("untouched");
        QCOMPARE(EdgeEcosystemStore::callNextQueueTicket(db, QStringLiteral("Counter 2"), department, &out),
                 !called.isEmpty());
        if (called.isEmpty()) {
            QCOMPARE(out.ticket_number, QStringLiteral("untouched"));
            QCOMPARE(db->getSecret(kQueueKey), before);
            return;
        }
        QCOMPARE(out.ticket_number, called);
        QCOMPARE(out.status, QStringLiteral("calling"));
        QCOMPARE(out.service_point, QStringLiteral("Counter 2"));
        QCOMPARE(out.called_at, QStringLiteral("2026-03-15T10:00:00"));
        // The ticket handed back is a copy of what was decided; this checks that the same change
        // reached the stored queue.
        QVERIFY(queueLines(db).contains(called + " calling at Counter 2"));
    }

    void servicePoints()
    {
        issue({"", "", "", "", ""});
        // The out pointer is optional; a caller that needs only the effect passes null.
        QVERIFY(EdgeEcosystemStore::callNextQueueTicket(db, QStringLiteral("Counter 2"), QString(), nullptr));
        QVERIFY(EdgeEcosystemStore::callNextQueueTicket(db, QStringLiteral("Counter 3"), QString(), nullptr));
        QCOMPARE(queueLines(db), (QStringList{"A-001 calling at Counter 2", "A-002 calling at Counter 3", "A-003 waiting",
                                              "A-004 waiting", "A-005 waiting"}));
        // A second call at Counter 2 serves what it called before; Counter 3's ticket stays called.
        QVERIFY(EdgeEcosystemStore::callNextQueueTicket(db, QStringLiteral("Counter 2"), QString(), nullptr));
        QCOMPARE(queueLines(db).mid(0, 3), (QStringList{"A-001 serving at Counter 2", "A-002 calling at Counter 3",
                                                        "A-003 calling at Counter 2"}));
        // An empty service point is called "Counter 1" but moves on only tickets of the empty point.
        QVERIFY(EdgeEcosystemStore::callNextQueueTicket(db, QStringLiteral("Counter 1"), QString(), nullptr));
        QVERIFY(EdgeEcosystemStore::callNextQueueTicket(db, QStringLiteral("  "), QString(), nullptr));
        // If the fallback name were also used to look for the point's earlier ticket, A-004 would
        // read "serving" here. It stays "calling" because the search runs with the empty name that
        // was passed in.
        QCOMPARE(queueLines(db).mid(3), (QStringList{"A-004 calling at Counter 1", "A-005 calling at Counter 1"}));
        // Nothing waits: false, and Counter 3's ticket is still being called, nothing stored.
        const QString before = db->getSecret(kQueueKey);
        // All five tickets have been called by now. The search for a waiting ticket has to come
        // before the earlier one is moved on, or A-002 would turn to "serving" although the call
        // fails.
        QVERIFY(!EdgeEcosystemStore::callNextQueueTicket(db, QStringLiteral("Counter 3"), QString(), nullptr));
        QCOMPARE(queueLines(db).at(1), QStringLiteral("A-002 calling at Counter 3"));
        QCOMPARE(db->getSecret(kQueueKey), before);
    }

    void statusAndClearing()
    {
        issue({"", "", ""});
        // Taken for the ids, which stay valid while the calls below change the statuses; the
        // statuses in this copy go stale.
        const std::vector<QueueTicketRecord> tickets = EdgeEcosystemStore::getQueueTickets(db);
        QVERIFY(EdgeEcosystemStore::callNextQueueTicket(db, QStringLiteral("Counter 1"), QString(), nullptr));
        QVERIFY(!EdgeEcosystemStore::updateQueueTicketStatus(db, QStringLiteral("no-such-ticket"), "completed", ""));
        // An empty service point means "leave it as it is": A-001 keeps Counter 1 from the call
        // above.
        QVERIFY(EdgeEcosystemStore::updateQueueTicketStatus(db, tickets[0].id, QStringLiteral("completed"), QString()));
        // Moves the clock on by 90 seconds, so the call time checked below can only come from the
        // next status change.
        Clock::setFixedNow(kQueueMorning.addSecs(90));
        // Goes from waiting straight to serving, without a call. The change itself stamps the call
        // time, and the service point is trimmed before it is stored.
        QVERIFY(EdgeEcosystemStore::updateQueueTicketStatus(db, tickets[2].id, QStringLiteral("serving"), " Bay 4 "));
        QCOMPARE(queueLines(db), (QStringList{"A-001 completed at Counter 1", "A-002 waiting", "A-003 serving at Bay 4"}));
        QCOMPARE(EdgeEcosystemStore::getQueueTickets(db).back().called_at, QStringLiteral("2026-03-15T10:01:30"));

        // A completed ticket leaves both lists at once, and the stored queue at clearing.
        const QJsonObject state = EdgeEcosystemStore::queueStateToJson(db);
        QCOMPARE(state.value("now_serving_list").toArray().size(), 1);
        QCOMPARE(state.value("now_serving_list").toArray().at(0).toObject().value("ticket_number").toString(), "A-003");
        QCOMPARE(state.value("waiting").toArray().size(), 1);
        // Positions count the waiting tickets only: A-002 is second in the stored queue, yet first
        // in line.
        QCOMPARE(state.value("waiting").toArray().at(0).toObject().value("position").toInt(), 1);
        QCOMPARE(state.value("waiting_count").toInt(), 1);
        QCOMPARE(state.value("serving_count").toInt(), 1);
        // Removes just the completed ticket; the other two keep their order and their service
        // points.
        EdgeEcosystemStore::clearCompletedQueueTickets(db);
        QCOMPARE(queueLines(db), (QStringList{"A-002 waiting", "A-003 serving at Bay 4"}));
    }

    void emptyState()
    {
        // The literal can be compared as text because QJsonObject writes its keys in sorted order.
        // With nobody served, now_serving is an empty object, not null or absent, so readers can
        // look into it without a check.
        QCOMPARE(QJsonDocument(EdgeEcosystemStore::queueStateToJson(db)).toJson(QJsonDocument::Compact),
                 QByteArray(R"({"now_serving":{},"now_serving_list":[],"ok":true,"serving_count":0,)"
                            R"("waiting":[],"waiting_count":0})"));
    }

    // Reads of an unchanged queue share one state: each way the stored queue changes shows at the
    // next read, in the object and in the reply text alike, and another store's queue is its own.
    void stateFollowsEveryChange_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("waiting"); // ticket numbers after the change
        QTest::addColumn<QStringList>("serving");
        QTest::newRow("issued") << "issue" << QStringList{"A-001", "A-002", "A-003"} << QStringList();
        QTest::newRow("called") << "call" << QStringList{"A-002"} << QStringList{"A-001"};
        QTest::newRow("status set") << "serve second" << QStringList{"A-001"} << QStringList{"A-002"};
        QTest::newRow("completed") << "complete first" << QStringList{"A-002"} << QStringList();
        // Writes the stored text directly, going round the functions that issue and change
        // tickets. The state must follow the stored value, not just the changes made through those
        // functions.
        QTest::newRow("written over") << "write" << QStringList{"B-009"} << QStringList();
        QTest::newRow("reopened after a write") << "write and reopen" << QStringList{"B-009"} << QStringList();
    }
    void stateFollowsEveryChange()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, waiting);
        QFETCH(QStringList, serving);
        // A second open store with a ticket of its own. Its letter differs from those in the first
        // store, so a mix-up between the two shows at once.
        TempStore other;
        QVERIFY(other.open());
        EdgeEcosystemStore::issueQueueTicket(&other.store(), QStringLiteral("Pharmacy"), QString());
        issue({"", ""});
        QCOMPARE(queueView(db), queueView({"A-001", "A-002"}, {}));
        // The same read again with nothing changed, so the shared state is in place before the
        // change is made.
        QCOMPARE(queueView(db), queueView({"A-001", "A-002"}, {}));
        const std::vector<QueueTicketRecord> tickets = EdgeEcosystemStore::getQueueTickets(db);
        // Neither the letter nor the number occurs among the issued tickets, so seeing B-009
        // proves the written text was read.
        const QString written = '[' + ticketJson("t9", "B-009", "waiting", "2026-03-15T09:00:00") + ']';
        if (change == QLatin1String("issue"))
            issue({""});
        else if (change == QLatin1String("call"))
            QVERIFY(EdgeEcosystemStore::callNextQueueTicket(db, QStringLiteral("Counter 1"), QString(), nullptr));
        else if (change == QLatin1String("serve second"))
            QVERIFY(EdgeEcosystemStore::updateQueueTicketStatus(db, tickets[1].id, QStringLiteral("serving"), "Bay 2"));
        else if (change == QLatin1String("complete first"))
            QVERIFY(EdgeEcosystemStore::updateQueueTicketStatus(db, tickets[0].id, QStringLiteral("completed"), ""));
        else
            QVERIFY(db->setSecret(kQueueKey, written));
        if (change == QLatin1String("write and reopen")) {
            QVERIFY(f->reopen());
            // The pointer came from the store before the reopen, so it is taken from the fixture
            // afresh.
            db = &f->store();
        }
        const QStringList expected = queueView(waiting, serving);
        // The two stores are read in turn, twice. A state kept for one store and handed out for
        // the other, or spoilt by reading the other, would fail one of these four checks.
        QCOMPARE(queueView(&other.store()), queueView({"P-001"}, {}));
        QCOMPARE(queueView(db), expected);
        QCOMPARE(queueView(&other.store()), queueView({"P-001"}, {}));
        QCOMPARE(queueView(db), expected);
    }

    // The stored queue as ids with status and call time; now_serving is the ticket called last.
    void nowServing_data()
    {
        QTest::addColumn<QStringList>("tickets"); // "id status calledAt"
        QTest::addColumn<QString>("nowServing");
        QTest::addColumn<QStringList>("servingList");
        // The call time decides, not the place in the queue: 10:02 beats 10:01, so t1 is shown
        // although t2 stands behind it. The list itself stays in queue order.
        QTest::newRow("called last, issued first") << QStringList{"t1 calling 10:02", "t2 serving 10:01"} << "t1"
                                                   << QStringList{"t1", "t2"};
        QTest::newRow("equal times: the later in the queue") << QStringList{"t1 calling 10:00", "t2 calling 10:00"}
                                                             << "t2" << QStringList{"t1", "t2"};
        // A served ticket without a call time still belongs in the list, but loses to one that has
        // a time, even when it comes later in the queue.
        QTest::newRow("no call time is the earliest") << QStringList{"t1 serving 10:00", "t2 serving -"} << "t1"
                                                      << QStringList{"t1", "t2"};
        QTest::newRow("waiting and finished tickets are not served")
            << QStringList{"t1 completed 10:05", "t2 waiting -", "t3 calling 10:00"} << "t3" << QStringList{"t3"};
    }
    void nowServing()
    {
        QFETCH(QStringList, tickets);
        QFETCH(QString, nowServing);
        QFETCH(QStringList, servingList);
        QStringList objects;
        for (const QString& spec : tickets) {
            const QStringList p = spec.split(' ');
            // "10:02" becomes "2026-03-15T10:02:00", the form the store writes; "-" leaves the
            // call time empty.
            const QString calledAt = p[2] == QLatin1String("-") ? QString() : "2026-03-15T" + p[2] + ":00";
            objects << ticketJson(p[0], p[0].toUpper(), p[1], "2026-03-15T09:00:00", calledAt);
        }
        QVERIFY(db->setSecret(kQueueKey, '[' + objects.join(',') + ']'));
        const QJsonObject state = EdgeEcosystemStore::queueStateToJson(db);
        QCOMPARE(state.value("now_serving").toObject().value("id").toString(), nowServing);
        QStringList list;
        for (const QJsonValue& v : state.value("now_serving_list").toArray())
            list << v.toObject().value("id").toString();
        QCOMPARE(list, servingList);
        // The full ticket is given, with all eight fields, even though department, customer name
        // and service point are empty in these stored tickets.
        QCOMPARE(state.value("now_serving").toObject().keys().size(), 8);
    }

    // 2,000 stored tickets: yesterday's first, then today's; one more issue makes room for itself.
    void boundOnStoredTickets_data()
    {
        QTest::addColumn<int>("yesterday");       // of the first tickets, how many are yesterday's
        QTest::addColumn<QList<int>>("finished"); // the positions of completed tickets
        QTest::addColumn<QList<int>>("dropped");  // the positions dropped by the issue
        // One new ticket needs one place, so only position 900 goes. The finished ticket at 1200
        // stays, and so do the five from yesterday, because finished tickets are taken first.
        QTest::newRow("finished tickets first, oldest first") << 5 << QList<int>{900, 1200} << QList<int>{900};
        QTest::newRow("then the oldest of earlier days") << 5 << QList<int>() << QList<int>{0};
        // With nothing finished and nothing from an earlier day there is nothing to drop, so the
        // bound gives way and 2,001 tickets are stored.
        QTest::newRow("today's open tickets stay") << 0 << QList<int>() << QList<int>();
    }
    // Fills the queue to the bound by writing it directly, issues one ticket, then works out which
    // of the old ones have gone. Ids are compared, not numbers, as the ids t0, t1 and so on give
    // each ticket's original position.
    void boundOnStoredTickets()
    {
        QFETCH(int, yesterday);
        QFETCH(QList<int>, finished);
        QFETCH(QList<int>, dropped);
        const int bound = EdgeEcosystemStore::kMaxQueueTickets;
        QStringList objects;
        for (int i = 0; i < bound; ++i)
            objects << ticketJson(QStringLiteral("t%1").arg(i), QStringLiteral("A-%1").arg(i),
                                  finished.contains(i) ? QStringLiteral("completed") : QStringLiteral("waiting"),
                                  i < yesterday ? QStringLiteral("2026-03-14T16:00:00")
                                                : QStringLiteral("2026-03-15T08:00:00"));
        QVERIFY(db->setSecret(kQueueKey, '[' + objects.join(',') + ']'));
        const QueueTicketRecord issued = EdgeEcosystemStore::issueQueueTicket(db, QString(), QString());
        const std::vector<QueueTicketRecord> stored = EdgeEcosystemStore::getQueueTickets(db);
        // Starts with every id that was written and strikes out the ones still stored; what is
        // left was dropped.
        QSet<QString> gone;
        for (int i = 0; i < bound; ++i)
            gone.insert(QStringLiteral("t%1").arg(i));
        for (const QueueTicketRecord& t : stored)
            gone.remove(t.id);
        QSet<QString> expected;
        for (int i : dropped)
            expected.insert(QStringLiteral("t%1").arg(i));
        QCOMPARE(gone, expected);
        // The old tickets plus the new one, less the dropped: 2,000 in the first two rows and
        // 2,001 in the last.
        QCOMPARE(int(stored.size()), bound + 1 - int(dropped.size()));
        // The new ticket stands at the end and is not itself a candidate for dropping.
        QCOMPARE(stored.back().id, issued.id);
    }

    // 1,000 issues from two threads at once: none lost, none numbered twice; A-1000 is the
    // thousandth, and the next day starts at 001 again.
    void issuesFromTwoThreads()
    {
        // The threads only issue tickets; all checks wait until both have been joined. They share
        // one store pointer, so numbering and storing must hold up against each other.
        const auto issueMany = [this] {
            for (int i = 0; i < 500; ++i)
                EdgeEcosystemStore::issueQueueTicket(db, QString(), QString());
        };
        std::thread first(issueMany);
        std::thread second(issueMany);
        first.join();
        second.join();
        const std::vector<QueueTicketRecord> tickets = EdgeEcosystemStore::getQueueTickets(db);
        // A thousand is below the bound on stored tickets, so a smaller count would mean a lost
        // write and not a ticket dropped to make room.
        QCOMPARE(int(tickets.size()), 1000);
        // Sets swallow repeats, so a size of 1,000 means no id and no number was given twice.
        QSet<QString> ids, numbers;
        for (const QueueTicketRecord& t : tickets) {
            ids.insert(t.id);
            numbers.insert(t.ticket_number);
        }
        QCOMPARE(ids.size(), 1000);
        QCOMPARE(numbers.size(), 1000);
        QVERIFY(numbers.contains("A-001") && numbers.contains("A-999") && numbers.contains("A-1000"));
        // Taking a number and appending the ticket must be one step. If another thread could come
        // in between, A-999 might be stored behind A-1000.
        QCOMPARE(tickets.back().ticket_number, QStringLiteral("A-1000"));

        // The date is part of the counter's key, so the new day finds no counter and begins at 1.
        // Yesterday's tickets and yesterday's counter are left as they are, hence 1,001 tickets
        // and the old value of 1000.
        Clock::setFixedNow(kQueueMorning.addDays(1));
        const QueueTicketRecord nextDay = EdgeEcosystemStore::issueQueueTicket(db, QString(), QString());
        QCOMPARE(nextDay.ticket_number, QStringLiteral("A-001"));
        QCOMPARE(nextDay.created_at, QStringLiteral("2026-03-16T10:00:00"));
        QCOMPARE(int(EdgeEcosystemStore::getQueueTickets(db).size()), 1001);
        QCOMPARE(db->getSecret(QStringLiteral("edge_queue_seq_20260315_A")), QStringLiteral("1000"));
    }

    // A null or closed store: number 1, nothing stored, no call, no change.
    void withoutAnOpenStore()
    {
        // Stored while the store is still open, so the end of the test can tell this ticket from
        // those issued without a store.
        issue({"Pharmacy"});
        f->store().close();
        // Closing does not destroy the store, so db still points at a valid but closed object. The
        // cast gives both entries of the list one type, without which the loop would not compile.
        for (VaultCore* store : {static_cast<VaultCore*>(nullptr), db}) {
            const QueueTicketRecord t = EdgeEcosystemStore::issueQueueTicket(store, QStringLiteral("Pharmacy"), "Ann");
            // The stored counter already stands at 1, but it cannot be read, so the number is 1
            // again instead of 2. The caller still gets a usable ticket with an id.
            QCOMPARE(t.ticket_number, QStringLiteral("P-001"));
            QVERIFY(!t.id.isEmpty());
            QVERIFY(EdgeEcosystemStore::getQueueTickets(store).empty());
            QVERIFY(!EdgeEcosystemStore::callNextQueueTicket(store, QStringLiteral("Counter 1"), QString(), nullptr));
            QVERIFY(!EdgeEcosystemStore::updateQueueTicketStatus(store, t.id, QStringLiteral("serving"), QString()));
            // Returns nothing to compare; the check is that it comes back without crashing.
            EdgeEcosystemStore::clearCompletedQueueTickets(store);
            QCOMPARE(EdgeEcosystemStore::queueStateToJson(store).value("waiting_count").toInt(), 0);
        }
        QVERIFY(f->reopen());
        db = &f->store();
        // Just the first ticket is there, and its counter still stands at 1: nothing issued in the
        // loop was held back and written after the reopen.
        QCOMPARE(queueLines(db), QStringList{"P-001 waiting"});
        QCOMPARE(db->getSecret(QStringLiteral("edge_queue_seq_20260315_P")), QStringLiteral("1"));
    }
};

// The test class is declared in this source file, so the meta-object code that Q_OBJECT needs is
// included straight after this line.
ZUVENIKA_TEST_GUILESS_MAIN(TstServiceQueue)
#include "tst_servicequeue.moc"
