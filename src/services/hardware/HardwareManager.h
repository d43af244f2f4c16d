#pragma once

#include "services/hardware/DiscoveredPeripheral.h"
#include "services/hardware/DrawerPulse.h"
#include "services/hardware/HardwareRoleConfig.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QEvent;
class QThread;
class QWidget;

namespace zuvenika {

struct HardwarePlatform;
class PrintingSystem;
class VaultCore;

// The point-of-sale hardware: which device plays which role (receipt, invoice and kitchen printer,
// cash drawer, scanner), the list of devices the counter can use (two fixed base channels, the
// devices added by hand, and what the last scan found), raw output to printers and drawers, and the
// keyboard-wedge scanner filter.
//
// Settings are read from the store on every use; a null or closed store gives the defaults and
// writes nothing. The device list is only touched on the GUI thread. Raw sends and drawer kicks run
// on a thread of their own while the window keeps painting (see runOffGuiThread). Device work goes
// through the platform interfaces of HardwarePlatform::current().
class HardwareManager : public QObject
{
    Q_OBJECT
public:
    explicit HardwareManager(VaultCore* store, QObject* parent = nullptr);
    ~HardwareManager() override;

    // Settings and device records (HardwareManager.cpp)
    HardwareRoleConfig loadConfig() const;
    // Writes pos_hardware_config and receipt_format ("a4" for paper exactly "a4", else "thermal80")
    // together; false when the store did not take them (nothing is changed then).
    bool saveConfig(const HardwareRoleConfig& config);
    PeripheralList loadSavedManualDevices() const;
    // The scanner and drawer base channels, then each given device whose id is not yet listed.
    static PeripheralList buildBaseChannelList(const PeripheralList& manual);
    // Adds (or replaces) a raw network device "tcp://address", port 9100 when none is given, in the
    // stored manual list and the device list; then announces the list with discoveryFinished.
    // False, with the list as it was, when the address is empty or the store did not take it.
    bool addManualNetworkDevice(const QString& address, const QString& category, const QString& name);
    // The current device list (GUI thread).
    PeripheralList devices() const { return deviceList; }

    // Discovery (HardwareManagerDiscovery.cpp)
    // Starts a scan on a worker thread unless one is under way; true also probes the local
    // network for raw printers, when the network gate allows a LAN scan.
    void scanAllAsync(bool includeNetwork);
    // Ports and queues, on the calling thread; replaces the device list and returns it.
    PeripheralList scanLocalDevicesNow();
    static PeripheralList enumerateSerialAndBluetoothPorts();
    static PeripheralList enumerateOsPrinters(const std::shared_ptr<std::atomic_bool>& keepRunning);
    static DiscoveredPeripheral classifyUsbIds(quint16 vendorId, quint16 productId, const QString& productName,
                                               const QString& devicePath);
    bool isScanning() const { return scanning; }

    // Printer choice and raw transports (HardwareManagerPrinters.cpp, HardwareManagerTransports.cpp)
    // The address receipts (true) or invoices (false) go to; empty when disabled or none is found.
    QString resolveBestPrinterUri(bool receipt) const;
    static bool isRawTransportUri(const QString& uri);
    static bool isVirtualPrinterName(const QString& queue);
    // Sends the bytes to a "tcp://", "usb:///dev/", "serial://" or "bt://" address; false with a
    // user-facing text otherwise. Runs off the GUI thread (see runOffGuiThread). handedOver, when
    // given, receives how many leading bytes went to the device before the send ended, whatever
    // its result: what may have reached it (0 when it was never reached; a port that failed part
    // way counts them all). connectBy: a network device is not connected to after it.
    static bool sendRawBytesToUri(const QString& uri, const QByteArray& bytes, QString* error = nullptr,
                                  qsizetype* handedOver = nullptr,
                                  std::optional<QDeadlineTimer> connectBy = std::nullopt);

    // Cash drawer (HardwareManagerDrawer.cpp)
    // ESC @, then a 50 ms pulse on drawer pin 2 and the same on pin 5 (12 bytes).
    static QByteArray buildEscPosDrawerKickPayload();
    // Opens the drawer by the path the settings choose; a message for the user either way. A pulse
    // through a print queue is waited for up to the follow constant; one still on its way then is
    // not counted as opened (startCashDrawerPulse tells how it ends).
    bool openCashDrawerNow(QString* message = nullptr);
    // The same, without waiting for a pulse given to a print queue: it is followed on its own
    // thread, its answer due by answerBy (the follow constant from now when empty), so that a
    // receipt can be followed beside it. Every other path ends before this returns.
    DrawerPulse startCashDrawerPulse(std::optional<QDeadlineTimer> answerBy = std::nullopt);

    // Scanner filter (HardwareManagerScanner.cpp)
    // Watches every key press of the application (nothing happens for a null watched object).
    void installGlobalScannerFilter(QObject* watched);
    // While no text field has the focus, 4 or more keys at most 84 ms apart (a pause of 66 ms
    // starts over) ended by Tab, Return or Enter become one barcodeScanned, and that terminator is
    // consumed; everything else passes on. Keys with Ctrl, Alt or Meta never count, and nothing is
    // scanned while scanner_mode is "disabled".
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void discoveryStarted();
    void discoveryFinished(int totalFound);
    void barcodeScanned(const QString& code);

private:
    friend class HardwareManagerTestAccess;

    static bool isThermalPrinterText(const QString& text);
    // The base channels, the manual devices, the serial and Bluetooth nodes and the print queues;
    // false (and no result) when the flag turned false on the way.
    static bool scanPortsAndQueues(const PeripheralList& manual, const HardwarePlatform& platform,
                                   const std::shared_ptr<std::atomic_bool>& keepRunning, PeripheralList* result);
    static PeripheralList printQueueRecords(const PrintingSystem& printing,
                                            const std::shared_ptr<std::atomic_bool>& keepRunning);
    static void hardwareScanWorker(QPointer<HardwareManager> manager, std::shared_ptr<std::atomic_bool> keepRunning,
                                   PeripheralList manual, bool includeNetwork, HardwarePlatform platform);
    void applyScanResult(const PeripheralList& result);
    // The queue's text for the keyword test: its name, and its description and make when known.
    static QString queueKeywordText(const QString& queue, const HardwarePlatform& platform);
    // Milliseconds since the previous key press, or 9999 when there was none; restarts the timer.
    qint64 takeKeyGap();

    VaultCore* store = nullptr;
    PeripheralList deviceList;
    bool scanning = false;
    std::shared_ptr<std::atomic_bool> keepRunning = std::make_shared<std::atomic_bool>(true);
    QPointer<QThread> scanThread;
    QString scannerBuffer;
    qint64 lastKeyAtMs = -1; // the key timer: invalid until the first key press
    std::function<qint64()> monotonicMs;
    mutable QString parsedConfigText; // the stored settings text last parsed, and what it gave
    mutable HardwareRoleConfig parsedConfig;
    mutable bool parsedConfigValid = false;
    const QEvent* lastKeyEvent = nullptr; // compared only, never read: the key press seen last
    QPointer<QWidget> lastKeyReceiver;
    // Keeps what the print queues were seen doing in the store, so that a restart names them still.
    int queueNotesKeeper = 0;
};

} // namespace zuvenika
