// One change of an edge list at its bound against the store's own read and write of the same
// value, the two timed in turn in every round: issuing a ticket into 2,000 stored tickets, and
// storing a capture among 30 whose images are 120,000 characters each. Each change has to read and
// write the one encrypted value; what it may add is the JSON parse and the compact write.
#include "BenchTiming.h"
#include "OperationsBench.h"

#include "services/edge/EdgeEcosystemStore.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

// Two separate stores are filled to their bounds, one with finished tickets and one with captures.
// Each round then times four steps in a fixed order: issue a ticket, copy the queue value, append
// a capture, copy the capture value. The medians give one ratio per list and the larger one is
// reported. Filling must come before the rounds, and the sizes are checked after them, because the
// ratios only hold for full lists.
constexpr int kEdgeStoreChangeRounds = 25;

// 2,000 tickets, all finished, so that each issue drops the oldest and the queue stays at its bound.
QString fullQueue()
{
    QJsonArray tickets;
    for (int i = 0; i < EdgeEcosystemStore::kMaxQueueTickets; ++i) {
        QueueTicketRecord t;
        t.id = VaultCore::newUuid();
        // The width of 3 is a minimum, not a limit: i = 0 gives A-001 and i = 1999 gives A-2000,
        // so the numbers stay distinct.
        t.ticket_number = QStringLiteral("A-%1").arg(i + 1, 3, 10, QLatin1Char('0'));
        t.customer_name = QStringLiteral("Customer %1").arg(i);
        t.service_point = QStringLiteral("Counter %1").arg(i % 4 + 1);
        t.status = QStringLiteral("completed");
        // The minute wraps at 60, so i = 75 gives 08:15 again. Creation times repeat and do not
        // follow the order of the list.
        t.created_at = QStringLiteral("2026-03-15T08:%1:00").arg(i % 60, 2, 10, QLatin1Char('0'));
        t.called_at = t.created_at;
        tickets.append(queueTicketToJson(t));
    }
    return QString::fromUtf8(QJsonDocument(tickets).toJson(QJsonDocument::Compact));
}

QString imageText(QRandomGenerator& random)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // The text starts uninitialised, so the loop below has to write every character before it is
    // returned.
    QString text(EdgeEcosystemStore::kMaxCaptureImageText, Qt::Uninitialized);
    for (QChar& c : text)
        c = QLatin1Char(alphabet[random.bounded(64)]);
    return text;
}

CaptureEventRecord capture(QRandomGenerator& random)
{
    CaptureEventRecord e;
    e.id = VaultCore::newUuid();
    e.capture_type = QStringLiteral("plate");
    e.raw_text = QStringLiteral("KDA 482P");
    e.parsed_fields = QJsonObject{{"plate", "KDA 482P"}};
    e.image_base64 = imageText(random);
    e.source_device = QStringLiteral("ANPR Camera (192.168.1.40)");
    e.created_at = QStringLiteral("2026-03-15T10:00:00");
    return e;
}

double ms(const std::function<void()>& body)
{
    // Nanoseconds are read and divided, since whole milliseconds would round short calls to 0 and
    // spoil the ratios.
    QElapsedTimer t;
    t.start();
    body();
    return double(t.nsecsElapsed()) / 1e6;
}

// The store's read and write of the value under key, written under another key.
void bareChange(VaultDatabase& store, const char* key)
{
    // Writing under another key leaves the measured list as it was, so the next round still starts
    // from the value its own operation stored.
    const QString value = store.getSecret(QLatin1String(key));
    store.setSecret(QStringLiteral("bench_copy_of_") + QLatin1String(key), value);
}

} // namespace

int zuvenika_bench_edge_store_change_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    auto queueStore = OperationsBench::freshStore(QStringLiteral("edge_queue"));
    auto captureStore = OperationsBench::freshStore(QStringLiteral("edge_captures"));
    if (!queueStore || !captureStore)
        return 1;
    // The fixed seed gives the same image texts in every run; only the ids differ.
    QRandomGenerator random(42);
    queueStore->setSecret(QStringLiteral("edge_service_queue"), fullQueue());
    std::vector<CaptureEventRecord> captures;
    // Captures for the rounds are built here too, so making their images is never timed. With a
    // bound of 30 and 25 rounds that is 55: 0 to 29 fill the list, 30 to 54 are appended one per
    // round.
    for (int i = 0; i < EdgeEcosystemStore::kMaxRecentCaptures + kEdgeStoreChangeRounds; ++i)
        captures.push_back(capture(random));
    for (int i = 0; i < EdgeEcosystemStore::kMaxRecentCaptures; ++i)
        EdgeEcosystemStore::appendCaptureEvent(captureStore.get(), captures[std::size_t(i)]);
    const qsizetype queueChars = queueStore->getSecret(QStringLiteral("edge_service_queue")).size();
    const qsizetype captureChars = captureStore->getSecret(QStringLiteral("edge_recent_captures")).size();

    std::vector<double> issue, issueBare, append, appendBare;
    for (int round = 0; round < kEdgeStoreChangeRounds; ++round) {
        issue.push_back(ms([&] { EdgeEcosystemStore::issueQueueTicket(queueStore.get(), "Pharmacy", "Amina"); }));
        // The copy runs straight after the issue and so handles the very value that issue has just
        // written, at the same size.
        issueBare.push_back(ms([&] { bareChange(*queueStore, "edge_service_queue"); }));
        const CaptureEventRecord& next = captures[std::size_t(EdgeEcosystemStore::kMaxRecentCaptures + round)];
        append.push_back(ms([&] { EdgeEcosystemStore::appendCaptureEvent(captureStore.get(), next); }));
        appendBare.push_back(ms([&] { bareChange(*captureStore, "edge_recent_captures"); }));
    }
    // A list off its bound would mean the rounds timed another size than the one reported, so the
    // run ends with 1 and prints no ratio.
    if (EdgeEcosystemStore::getQueueTickets(queueStore.get()).size() != std::size_t(EdgeEcosystemStore::kMaxQueueTickets)
        || EdgeEcosystemStore::getRecentCaptures(captureStore.get()).size()
            != std::size_t(EdgeEcosystemStore::kMaxRecentCaptures)) {
        std::printf("the lists left their bounds\n");
        return 1;
    }
    const double issueRatio = medianOf(issue) / medianOf(issueBare);
    const double appendRatio = medianOf(append) / medianOf(appendBare);
    std::printf("issueQueueTicket into 2,000 tickets (%lld characters): %.3f ms; getSecret + setSecret of it: %.3f ms "
                "(%.2f)\n",
                static_cast<long long>(queueChars), medianOf(issue), medianOf(issueBare), issueRatio);
    std::printf("appendCaptureEvent among 30 captures (%lld characters): %.3f ms; getSecret + setSecret of it: %.3f ms "
                "(%.2f)\n",
                static_cast<long long>(captureChars), medianOf(append), medianOf(appendBare), appendRatio);
    // With ratios of 1.5 and 1.2 this prints 1.50, so both lists have to meet the target.
    std::printf("ratio edge_store_change = %.2f (target <= 3)\n", std::max(issueRatio, appendRatio));
    return 0;
}
