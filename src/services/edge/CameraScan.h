#pragma once

#include "services/edge/CameraDevice.h"

#include <QHostAddress>
#include <QObject>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

class QUdpSocket;
class QTimer;

namespace zuvenika {

// Looks for the shop's cameras: asks the network with the standard camera discovery probe
// (WS-Discovery, for network video transmitters) through the network gate, and lists this
// computer's own video devices (V4L2 nodes). Each camera is reported with its address, ready to be
// stored. One scan per object; `finished` comes once, after the answers' wait.
class CameraScan : public QObject
{
    Q_OBJECT
public:
    static constexpr char kDefaultProbeGroup[] = "239.255.255.250";
    static constexpr quint16 kDefaultProbePort = 3702;
    static constexpr int kAnswerWaitMs = 2500;

    struct Result
    {
        std::vector<CameraDevice> network; // in the order they answered, each address once
        std::vector<CameraDevice> local;   // this computer's video devices
        bool networkSearched = false;      // the probe went out
        QString networkOff;                // why it did not, in words
    };

    explicit CameraScan(QObject* parent = nullptr);
    ~CameraScan() override;

    void start();
    bool isRunning() const { return running; }
    const Result& result() const { return found; }

    // Where the probe goes: the discovery group normally; tests point it at a loopback stand-in.
    static std::pair<QHostAddress, quint16> probeDestination();
    static void setProbeDestination(std::optional<std::pair<QHostAddress, quint16>> standIn);
    // How long answers are waited for; tests shorten it.
    static void setAnswerWaitMs(std::optional<int> standIn);
    // The folder the system lists its video devices in (/sys/class/video4linux); tests give one.
    static void setVideoDeviceFolder(std::optional<QString> standIn);

    // The probe: a SOAP envelope asking for network video transmitters.
    static QByteArray probeMessage(const QString& messageId);
    // The cameras an answer names: each match's first http(s) address with the name its scopes give.
    static std::vector<CameraDevice> camerasInAnswer(const QByteArray& datagram);
    // This computer's video devices: "/dev/videoN" with the name the system gives it.
    static std::vector<CameraDevice> localVideoDevices();

signals:
    void finished();

private:
    void readAnswers();
    void end();

    QUdpSocket* socket = nullptr;
    QTimer* wait = nullptr;
    QString messageId;
    Result found;
    bool running = false;
    bool done = false;
};

} // namespace zuvenika
