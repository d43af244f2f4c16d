#include "services/edge/EdgeEcosystemStore.h"

#include "core/Clock.h"
#include "services/edge/EdgeList.h"
#include "services/edge/EdgeStoreLock.h"
#include "store/VaultCore.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>

#include <limits>

namespace zuvenika {

namespace {

const EdgeList<QueueTicketRecord> kQueueList("edge_service_queue", queueTicketFromJson, queueTicketToJson,
                                              &QueueTicketRecord::id);

// The letter of a department: the first row whose words its lower-cased name contains (the rows
// in order: pharmacy and clinic, washing bays and service, pay points, VIP, reception; else A).
QChar departmentLetter(const QString& department)
{
    static const struct
    {
        const char* word;
        char16_t letter;
    } words[] = {
        {"pharm", u'P'}, {"clinic", u'P'},                                                      //
        {"wash", u'S'},  {"bay", u'S'},    {"garage", u'S'}, {"service", u'S'},                 //
        {"cash", u'C'},  {"pay", u'C'},    {"pos", u'C'},                                       //
        {"vip", u'V'},   {"corp", u'V'},                                                        //
        {"recep", u'R'}, {"hotel", u'R'},  {"front", u'R'},                                     //
    };
    const QString name = department.toLower();
    for (const auto& w : words)
        if (name.contains(QLatin1String(w.word)))
            return QChar(w.letter);
    return QChar(u'A');
}

// The day's last number for a letter, as stored (anything but a count reads as none issued).
qint64 storedDayCount(const VaultCore& db, const QString& key)
{
    bool ok = false;
    const qint64 n = db.getSecret(key, QStringLiteral("0")).trimmed().toLongLong(&ok);
    return ok && n >= 0 && n < std::numeric_limits<qint64>::max() ? n : 0;
}

// Drops up to `count` tickets that `drop` accepts, oldest first; returns how many are still to go.
template <typename Pred>
int dropOldest(std::vector<QueueTicketRecord>& tickets, int count, Pred drop)
{
    std::vector<QueueTicketRecord> kept;
    kept.reserve(tickets.size());
    for (QueueTicketRecord& t : tickets) {
        if (count > 0 && drop(t)) {
            --count;
            continue;
        }
        kept.push_back(std::move(t));
    }
    tickets = std::move(kept);
    return count;
}

// Room for one more ticket within the bound: finished tickets go first, then those of earlier
// days (a ticket without a readable date counts as earlier). Today's open tickets always stay.
void makeRoomForOne(std::vector<QueueTicketRecord>& tickets, const QDate& today)
{
    int excess = int(tickets.size()) + 1 - EdgeEcosystemStore::kMaxQueueTickets;
    if (excess <= 0)
        return;
    excess = dropOldest(tickets, excess, [](const QueueTicketRecord& t) { return !t.isOpen(); });
    dropOldest(tickets, excess, [&today](const QueueTicketRecord& t) {
        const QDate day = QDate::fromString(t.created_at.left(10), Qt::ISODate);
        return !day.isValid() || day < today;
    });
}

// The state of these tickets, in queue order.
QJsonObject queueStateOf(const std::vector<QueueTicketRecord>& tickets)
{
    QJsonArray serving;
    QJsonArray waiting;
    for (const QueueTicketRecord& t : tickets) {
        if (t.isBeingServed()) {
            serving.append(queueTicketToJson(t));
        } else if (t.status == QLatin1String("waiting")) {
            QJsonObject obj = queueTicketToJson(t);
            obj.insert(QLatin1String("position"), int(waiting.size()) + 1);
            waiting.append(obj);
        }
    }
    const QueueTicketRecord* calledLast = ticketCalledLast(tickets);
    return QJsonObject{
        {QLatin1String("ok"), true},
        {QLatin1String("now_serving"), calledLast ? queueTicketToJson(*calledLast) : QJsonObject()},
        {QLatin1String("now_serving_list"), serving},
        {QLatin1String("waiting"), waiting},
        {QLatin1String("waiting_count"), int(waiting.size())},
        {QLatin1String("serving_count"), int(serving.size())},
    };
}

// The queue state with the stored list it was made from. Displays and phones poll the queue
// several times a second each, while the list changes only when a ticket is issued or called; the
// store hands out the same shared list until it is written again, so the state is made once per
// change.
struct KeptQueueState
{
    SharedRecords<QJsonObject> source; // null: made from no stored list, never reused
    QJsonObject state;
    QByteArray compact;
};

KeptQueueState keptQueueState(VaultCore* db)
{
    static QMutex guard;
    static KeptQueueState kept;
    const SharedRecords<QJsonObject> source = kQueueList.sharedObjects(db);
    if (source) {
        QMutexLocker lock(&guard);
        if (kept.source == source)
            return kept;
    }
    KeptQueueState made;
    made.state = queueStateOf(source ? kQueueList.entriesOf(*source) : std::vector<QueueTicketRecord>());
    made.compact = QJsonDocument(made.state).toJson(QJsonDocument::Compact);
    if (source) {
        made.source = source;
        QMutexLocker lock(&guard);
        kept = made;
    }
    return made;
}

} // namespace

std::vector<QueueTicketRecord> EdgeEcosystemStore::getQueueTickets(VaultCore* db)
{
    return kQueueList.load(db);
}

void EdgeEcosystemStore::saveQueueTickets(VaultCore* db, const std::vector<QueueTicketRecord>& tickets)
{
    kQueueList.save(db, tickets);
}

QueueTicketRecord EdgeEcosystemStore::issueQueueTicket(VaultCore* db, const QString& department,
                                                       const QString& customerName)
{
    EdgeStoreLock lock;
    std::vector<QueueTicketRecord> tickets = kQueueList.loadForChange(db);
    const QDateTime now = Clock::nowUtc().toLocalTime();

    QueueTicketRecord ticket;
    ticket.id = VaultCore::newUuid();
    const QString dept = department.trimmed();
    if (!dept.isEmpty())
        ticket.department = dept;
    const QChar letter = departmentLetter(ticket.department);
    qint64 number = 1;
    if (EdgeList<QueueTicketRecord>::usable(db)) {
        const QString counterKey =
            QStringLiteral("edge_queue_seq_%1_%2").arg(now.date().toString(QStringLiteral("yyyyMMdd")), letter);
        number = storedDayCount(*db, counterKey) + 1;
        db->setSecret(counterKey, QString::number(number));
    }
    ticket.ticket_number = QStringLiteral("%1-%2").arg(letter).arg(number, 3, 10, QLatin1Char('0'));
    ticket.customer_name = customerName.trimmed();
    ticket.created_at = localNow();

    makeRoomForOne(tickets, now.date());
    tickets.push_back(ticket);
    saveQueueTickets(db, tickets);
    return ticket;
}

bool EdgeEcosystemStore::callNextQueueTicket(VaultCore* db, const QString& servicePoint, const QString& department,
                                             QueueTicketRecord* calledOut)
{
    EdgeStoreLock lock;
    std::vector<QueueTicketRecord> tickets = kQueueList.loadForChange(db);
    for (QueueTicketRecord& t : tickets)
        if (t.status == QLatin1String("calling") && t.service_point == servicePoint)
            t.status = QStringLiteral("serving");
    const bool anyDepartment = department.trimmed().isEmpty() || department == QLatin1String("All");
    for (QueueTicketRecord& t : tickets) {
        if (t.status != QLatin1String("waiting"))
            continue;
        if (!anyDepartment && t.department.compare(department, Qt::CaseInsensitive) != 0)
            continue;
        t.status = QStringLiteral("calling");
        t.service_point = servicePoint.trimmed().isEmpty() ? QStringLiteral("Counter 1") : servicePoint.trimmed();
        t.called_at = localNow();
        const QueueTicketRecord called = t;
        saveQueueTickets(db, tickets);
        if (calledOut)
            *calledOut = called;
        return true;
    }
    return false;
}

bool EdgeEcosystemStore::updateQueueTicketStatus(VaultCore* db, const QString& ticketId, const QString& status,
                                                 const QString& servicePoint)
{
    EdgeStoreLock lock;
    std::vector<QueueTicketRecord> tickets = kQueueList.loadForChange(db);
    for (QueueTicketRecord& t : tickets) {
        if (t.id != ticketId)
            continue;
        t.status = status;
        if (!servicePoint.trimmed().isEmpty())
            t.service_point = servicePoint.trimmed();
        if (t.isBeingServed())
            t.called_at = localNow();
        saveQueueTickets(db, tickets);
        return true;
    }
    return false;
}

void EdgeEcosystemStore::clearCompletedQueueTickets(VaultCore* db)
{
    EdgeStoreLock lock;
    std::vector<QueueTicketRecord> tickets = kQueueList.loadForChange(db);
    std::erase_if(tickets, [](const QueueTicketRecord& t) { return !t.isOpen(); });
    saveQueueTickets(db, tickets);
}

QJsonObject EdgeEcosystemStore::queueStateToJson(VaultCore* db)
{
    return keptQueueState(db).state;
}

QByteArray EdgeEcosystemStore::queueStateCompactJson(VaultCore* db)
{
    return keptQueueState(db).compact;
}

} // namespace zuvenika
