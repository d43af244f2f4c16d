/*
 * Times HTTP requests against a server that lives on the calling thread. Worker threads send
 * through blocking sockets, and the caller's event loop answers them, so while requests are out
 * the caller must run or pump that loop and not simply block. Each client keeps its own list of
 * times, and these are merged and sorted once the clients have been joined. A comparison runs the
 * same load on two ports, one of which can be the fixed-reply server defined at the end.
 */
#include "LoopbackHttpLoad.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zuvenika::bench {

namespace {

// Runs `work` on a thread of its own while this thread's event loop goes on serving.
template <typename Work>
void whileServing(Work&& work)
{
    std::atomic<bool> done{false};
    std::thread worker([&] {
        work();
        done = true;
    });
    // Joining here at once would deadlock: the worker waits for a reply that only this thread's
    // event loop can send.
    while (!done.load())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    worker.join();
}

} // namespace

double oneLoopbackRequest(quint16 port, const QByteArray& request, QByteArray* replyOut)
{
    QElapsedTimer t;
    t.start();
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        ::close(fd);
        return -1;
    }
    // send may take only part of the bytes, so the loop goes on from where the last call stopped.
    qsizetype sent = 0;
    while (sent < request.size()) {
        const ssize_t n = ::send(fd, request.constData() + sent, size_t(request.size() - sent), 0);
        if (n <= 0) {
            ::close(fd);
            return -1;
        }
        sent += n;
    }
    QByteArray reply;
    char buf[8192];
    // No length is parsed: the reply ends when the server closes the connection. A server that
    // kept it open would hold this call forever.
    for (;;) {
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0)
            break;
        reply.append(buf, n);
    }
    ::close(fd);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    if (!reply.startsWith("HTTP/1.1 200 "))
        return -1;
    // Left untouched on failure, which is how servedRequest comes to return an empty array.
    if (replyOut)
        *replyOut = reply;
    return ms;
}

QByteArray servedRequest(quint16 port, const QByteArray& request)
{
    QByteArray reply;
    whileServing([&] { oneLoopbackRequest(port, request, &reply); });
    return reply;
}

LoadResult runLoopbackLoad(quint16 port, const QByteArray& request, const LoadShape& shape)
{
    std::atomic<bool> stop{false};
    std::atomic<bool> measuring{false};
    std::atomic<long> errors{0};
    // One list per client, sized before the threads start, so they can append without a lock.
    std::vector<std::vector<double>> times(size_t(shape.clients));
    std::vector<std::thread> clients;
    for (int c = 0; c < shape.clients; ++c) {
        clients.emplace_back([&, c] {
            while (!stop.load()) {
                // Read before sending: a request counts only if it began after the warm-up and
                // ended before the stop. With the default shape, one running from 999 ms to 1,002
                // ms is dropped.
                const bool counted = measuring.load();
                const double ms = oneLoopbackRequest(port, request, nullptr);
                if (!counted || stop.load())
                    continue;
                if (ms < 0)
                    ++errors;
                else
                    times[size_t(c)].push_back(ms);
            }
        });
    }
    QEventLoop loop;
    QTimer::singleShot(shape.warmUpMs, &loop, [&] { measuring = true; });
    QTimer::singleShot(shape.warmUpMs + shape.measureMs, &loop, [&] {
        measuring = false;
        stop = true;
        loop.quit();
    });
    loop.exec();
    // The clients finish their last request while this thread still serves it.
    whileServing([&] {
        for (auto& t : clients)
            t.join();
    });
    std::vector<double> all;
    for (auto& v : times)
        all.insert(all.end(), v.begin(), v.end());
    std::sort(all.begin(), all.end());
    LoadResult r;
    r.requestsPerSecond = double(all.size()) / (shape.measureMs / 1000.0);
    // Indexes into the sorted times: with 200 samples p50 is entry 100 and p99 entry 198, counting
    // from 0.
    r.p50Ms = all.empty() ? 0 : all[all.size() / 2];
    r.p99Ms = all.empty() ? 0 : all[std::min(all.size() - 1, all.size() * 99 / 100)];
    r.errors = errors.load();
    return r;
}

void runInTurn(quint16 barePort, quint16 realPort, const QByteArray& request, LoadResult* bare, LoadResult* real,
               const LoadShape& shape)
{
    LoadResult base = runLoopbackLoad(barePort, request, shape);
    LoadResult mine = runLoopbackLoad(realPort, request, shape);
    const LoadResult mine2 = runLoopbackLoad(realPort, request, shape);
    const LoadResult base2 = runLoopbackLoad(barePort, request, shape);
    // Summed before the better round is chosen, because that assignment copies the whole result,
    // its own error count included.
    const long baseErrors = base.errors + base2.errors;
    const long mineErrors = mine.errors + mine2.errors;
    if (base2.requestsPerSecond > base.requestsPerSecond)
        base = base2;
    if (mine2.requestsPerSecond > mine.requestsPerSecond)
        mine = mine2;
    base.errors = baseErrors;
    mine.errors = mineErrors;
    *bare = base;
    *real = mine;
}

void printLoad(const char* name, const LoadResult& r)
{
    std::printf("%-14s %9.0f requests/s  p50 %6.3f ms  p99 %6.3f ms  errors %ld\n", name, r.requestsPerSecond,
                r.p50Ms, r.p99Ms, r.errors);
}

BareResponder::BareResponder(QByteArray replyBytes)
    : reply(std::move(replyBytes))
{
    connect(&server, &QTcpServer::newConnection, this, [this] {
        // Several connections may be waiting behind one signal, so the queue is emptied.
        while (QTcpSocket* s = server.nextPendingConnection()) {
            connect(s, &QTcpSocket::readyRead, s, [this, s] {
                QByteArray& got = received[s];
                got += s->readAll();
                if (!got.contains("\r\n\r\n"))
                    return;
                // Ends the life of `got`, which refers into this hash; it must not be used after
                // this.
                received.remove(s);
                s->write(this->reply);
                s->flush();
                // Closes only after the pending bytes are written; the close is what ends the
                // client's read loop.
                s->disconnectFromHost();
            });
            connect(s, &QTcpSocket::disconnected, s, [this, s] {
                received.remove(s);
                s->deleteLater();
            });
        }
    });
}

bool BareResponder::listen()
{
    // Port 0 lets the system pick a free one, so port() has a meaning only after this succeeds.
    return server.listen(QHostAddress(QHostAddress::LocalHost), 0);
}

} // namespace zuvenika::bench
