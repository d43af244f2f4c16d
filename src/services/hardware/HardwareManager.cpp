// The hardware manager's settings and device records: construction and shutdown, the role
// settings, the hand-added devices, the base channels and the thermal-printer keyword test.
#include "services/hardware/HardwareManager.h"

#include "core/OrderedJsonObject.h"
#include "services/GuiThreadCalls.h"
#include "services/hardware/HostPort.h"
#include "services/hardware/PrintQueueRemedies.h"
#include "store/VaultCore.h"
#include "store/settings/SettingKeys.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

namespace zuvenika {

namespace {

// Names under which the values are stored; changing one leaves the values already saved under the
// old name unread.
const QString kHardwareConfigKey = QStringLiteral("pos_hardware_config");
const QString kManualDevicesKey = QStringLiteral("pos_manual_devices");
const QString kReceiptFormatKey = QStringLiteral("receipt_format");

// Covers both a null store and one that is closed. Callers then fall back to defaults, an empty
// list or false.
bool storeUsable(const VaultCore* store)
{
    return store && store->isOpen();
}

QJsonArray storedManualArray(const VaultCore* store)
{
    // Text that is empty or not valid JSON gives a null document, which is no array, so it reads
    // as an empty list and not as an error.
    const QJsonDocument doc = QJsonDocument::fromJson(store->getSecret(kManualDevicesKey).toUtf8());
    return doc.isArray() ? doc.array() : QJsonArray();
}

// A stored element copied whole: the record's keys in their stored order, then any others.
OrderedJsonObject keptManualElement(const QJsonObject& element)
{
    // QJsonObject iterates in key order, so the record's keys are fetched by name to keep their
    // stored order. The second loop carries over members that DiscoveredPeripheral does not know,
    // which would otherwise be lost when the list is rewritten.
    static const QStringList recordKeys = {QStringLiteral("id"),        QStringLiteral("name"),
                                           QStringLiteral("category"),  QStringLiteral("transport"),
                                           QStringLiteral("brand"),     QStringLiteral("address"),
                                           QStringLiteral("generic")};
    OrderedJsonObject out;
    for (const QString& k : recordKeys)
        if (element.contains(k))
            out.add(k, element.value(k));
    for (auto it = element.begin(); it != element.end(); ++it)
        if (!recordKeys.contains(it.key()))
            out.add(it.key(), it.value());
    return out;
}

// Counts from the first call, so only differences between two values mean anything; unlike the
// time of day, it does not jump when the system clock is set.
qint64 steadyMs()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

} // namespace

// The member store is set in the initialiser list because loadSavedManualDevices reads it in the
// first statement of the body. Inside the body, `store` is the parameter, which hides the member;
// the callbacks write this->store to reach the member once the parameter is gone.
HardwareManager::HardwareManager(VaultCore* store, QObject* parent)
    : QObject(parent)
    , store(store)
    , monotonicMs(&steadyMs)
{
    deviceList = buildBaseChannelList(loadSavedManualDevices());
    if (storeUsable(store))
        PrintQueueRemedies::restoreSeen(store->getSecret(SettingKeys::printQueueNotes));
    // Told on the printing thread that saw the change; written on the GUI thread, this object's,
    // through GuiThreadCalls (a functor queued through Qt's events is freed on the thread that
    // posted it, ordered by a lock the thread-sanitizer build cannot see). A call still queued when
    // this object goes finds the flag down and writes nothing.
    queueNotesKeeper = PrintQueueRemedies::addKeeper([this, alive = keepRunning](const QString& seen) {
        // Captures its own copy of the flag pointer, so the flag can be read after the manager is
        // gone. It has to be tested before this->store, which would touch the destroyed object.
        GuiThreadCalls::post([this, alive, seen] {
            if (alive->load(std::memory_order_acquire) && storeUsable(this->store))
                this->store->setSecret(SettingKeys::printQueueNotes, seen);
        });
    });
}

// The keeper is removed first, then the flag is lowered for calls already posted, and only then is
// the scan waited for.
HardwareManager::~HardwareManager()
{
    PrintQueueRemedies::removeKeeper(queueNotesKeeper);
    keepRunning->store(false, std::memory_order_release);
    if (scanThread) {
        // Limited to two seconds so that a slow scan cannot hold up shutdown. The pointer is
        // tested again afterwards because the thread object may have deleted itself meanwhile.
        scanThread->wait(2000);
        // A worker still running deletes its own thread object when it ends.
        if (scanThread && scanThread->isFinished())
            delete scanThread.data();
    }
}

HardwareRoleConfig HardwareManager::loadConfig() const
{
    if (!storeUsable(store))
        return HardwareRoleConfig();
    // Read on every use; only the parse of an unchanged text is saved (the scanner filter asks often).
    const QString text = store->getSecret(kHardwareConfigKey);
    // The text itself is the cache key, so a value changed by any other writer is noticed at the
    // next call. The flag forces the first parse even if the stored text equals the cache's
    // initial text.
    if (text != parsedConfigText || !parsedConfigValid) {
        parsedConfig = HardwareRoleConfig::fromStoredJson(text);
        parsedConfigText = text;
        parsedConfigValid = true;
    }
    return parsedConfig;
}

bool HardwareManager::saveConfig(const HardwareRoleConfig& config)
{
    if (!storeUsable(store))
        return false;
    // The format follows from the paper width: "a4" stays "a4", and any other value, an empty one
    // included, is stored as "thermal80".
    const QString format =
        config.receipt_paper_width == QLatin1String("a4") ? QStringLiteral("a4") : QStringLiteral("thermal80");
    // Config and format go in one call because the second is derived from the first and the two
    // must agree.
    return store->setSecrets({{kHardwareConfigKey, config.toStoredJson()}, {kReceiptFormatKey, format}});
}

PeripheralList HardwareManager::loadSavedManualDevices() const
{
    PeripheralList out;
    if (!storeUsable(store))
        return out;
    // An element that is no object converts to an empty one, gets an empty id and is skipped.
    // Repeated ids are kept here; buildBaseChannelList sorts them out.
    for (const QJsonValue& v : storedManualArray(store)) {
        const DiscoveredPeripheral p = DiscoveredPeripheral::fromManualJson(v.toObject());
        if (!p.id.isEmpty())
            out << p;
    }
    return out;
}

// The two built-in channels come first and the manual devices follow in stored order, so the list
// is never empty, even without a store.
PeripheralList HardwareManager::buildBaseChannelList(const PeripheralList& manual)
{
    PeripheralList out;
    out << DiscoveredPeripheral{QStringLiteral("hid://global"),
                                QStringLiteral("Automatic USB / Bluetooth / Wireless QR & Barcode Scanner (Plug & Play)"),
                                QStringLiteral("barcode_scanner"),
                                QStringLiteral("USB / Bluetooth / 2.4GHz"),
                                QStringLiteral("Universal HID Wedge (All Chinese & Official Scanners)"),
                                QStringLiteral("Auto-Intercept (<38ms burst)"),
                                true,
                                true};
    out << DiscoveredPeripheral{QStringLiteral("rj11://receipt_printer"),
                                QStringLiteral("POS Money Box / Cash Drawer via Receipt Printer RJ11 Cable (Pin 2 & Pin 5)"),
                                QStringLiteral("cash_drawer"),
                                QStringLiteral("RJ11 / ESC-POS Kick"),
                                QStringLiteral("Universal 12V/24V POS Cash Drawer"),
                                QStringLiteral("Counter Printer Drawer Port"),
                                true,
                                true};
    // The first entry with an id wins: a stored device cannot replace a built-in channel, and of
    // two stored devices with the same id the earlier one stays.
    for (const DiscoveredPeripheral& p : manual) {
        const bool listed = std::any_of(out.cbegin(), out.cend(), [&p](const DiscoveredPeripheral& q) { return q.id == p.id; });
        if (!listed)
            out << p;
    }
    return out;
}

bool HardwareManager::addManualNetworkDevice(const QString& address, const QString& category, const QString& name)
{
    QString where = address.trimmed();
    if (where.isEmpty() || !storeUsable(store))
        return false;
    const HostPort hp = HostPort::split(where);
    if (!hp.hasPort)
        where = HostPort::join(hp.host, 9100); // a bare IPv6 literal comes back bracketed
    DiscoveredPeripheral device;
    device.id = QStringLiteral("tcp://") + where;
    device.name = name.trimmed().isEmpty() ? QStringLiteral("Network / Wi-Fi POS Device (%1)").arg(where) : name.trimmed();
    device.category = category;
    device.transport = QStringLiteral("Network / Wi-Fi");
    device.brand = QStringLiteral("LAN / Wi-Fi Raw ESC/POS");
    device.address = where;
    device.generic = true;
    device.online = true;

    // Rebuilds the stored list without any element that has this id and appends the new one, so
    // adding a device again updates its name and category instead of doubling it.
    QList<OrderedJsonObject> kept;
    for (const QJsonValue& v : storedManualArray(store)) // an element that is no object is dropped
        if (v.isObject() && v.toObject().value(QStringLiteral("id")).toString() != device.id)
            kept << keptManualElement(v.toObject());
    kept << device.toManualJson();
    // Saved before the list in memory is touched: if the write fails, deviceList is unchanged and
    // no signal goes out.
    if (!store->setSecret(kManualDevicesKey, OrderedJsonObject::arrayToCompactJson(kept)))
        return false;

    // Replaced in place here, so the device keeps its position in the running list, although its
    // stored element has moved to the end.
    auto same = std::find_if(deviceList.begin(), deviceList.end(),
                             [&device](const DiscoveredPeripheral& p) { return p.id == device.id; });
    if (same != deviceList.end())
        *same = device;
    else
        deviceList << device;
    // Sent with the new total although no scan has run.
    emit discoveryFinished(int(deviceList.size()));
    return true;
}

bool HardwareManager::isThermalPrinterText(const QString& text)
{
    // Entries must be in lower case, since they are compared with lowered text; one with a capital
    // letter would never match.
    static const char* const keywords[] = {
        "pos-58", "pos58",  "pos-80",  "pos80",  "xp-58",  "xp-80",   "xp58",    "xp80",
        "xprinter", "rongta", "gprinter", "hprt", "goojprt", "zjiang", "zj-58", "zj-80",
        "mtp-ii", "mtp-3",  "pt-210",  "tm-t20", "tm-t88", "tm-m30",  "tm-u220", "tsp100",
        "tsp143", "tsp650", "bixolon", "srp-",   "ct-s",   "thermal", "receipt", "deli"};
    // Finding a keyword anywhere in the text is enough: "TM-T88V Counter" is lowered to "tm-t88v
    // counter", which contains "tm-t88". Empty text matches nothing.
    const QString lower = text.toLower();
    return std::any_of(std::begin(keywords), std::end(keywords),
                       [&lower](const char* k) { return lower.contains(QLatin1String(k)); });
}

} // namespace zuvenika
