// A message on the single-instance socket, from whatever connected to it: read whole (or dropped
// when too long), then judged as the running instance judges a request.
#include "FuzzEntry.h"
#include "FuzzRuntime.h"

#include "app/SingleInstanceChannel.h"

#include <QCoreApplication>
#include <QLocalSocket>
#include <QUuid>

#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace zuvenika;
using namespace zuvenika::fuzz;

namespace {

std::unique_ptr<SingleInstanceChannel> channel;
int outcomes = 0;

// The running instance's side: listening under a name of this process alone.
void listenOnce()
{
    if (channel)
        return;
    channel = std::make_unique<SingleInstanceChannel>();
    QObject::connect(channel.get(), &SingleInstanceChannel::messageReceived, channel.get(), [](const QString& text) {
        ++outcomes;
        if (text != QLatin1String("--raise"))
            SingleInstanceChannel::isActionable(text);
    });
    QObject::connect(channel.get(), &SingleInstanceChannel::messageDropped, channel.get(), [] { ++outcomes; });
    if (!channel->listen(QStringLiteral("zuvenika-fuzz-") + QUuid::createUuid().toString(QUuid::Id128))) {
        std::fprintf(stderr, "fuzz: the single-instance channel does not listen\n");
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    listenOnce();
    const int before = outcomes;
    {
        QLocalSocket sender;
        sender.connectToServer(channel->fullServerName(), QIODevice::WriteOnly);
        if (!sender.waitForConnected(2000)) {
            std::fprintf(stderr, "fuzz: no connection to the channel\n");
            std::abort();
        }
        sender.write(reinterpret_cast<const char*>(data), qint64(size));
        sender.waitForBytesWritten(2000);
        sender.disconnectFromServer();
    }
    FuzzRuntime::runUntil([before] { return outcomes > before; });
    return 0;
}
