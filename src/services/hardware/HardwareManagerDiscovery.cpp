// Device discovery: the background scan and its worker, the synchronous local scan, the serial and
// Bluetooth nodes, the print queues and the USB classification table.
#include "services/hardware/HardwareManager.h"

#include "core/NetworkGate.h"
#include "services/GuiThreadCalls.h"
#include "services/hardware/HardwarePlatform.h"
#include "services/hardware/LanPrinterProbe.h"
#include "services/hardware/PrintingSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>

namespace zuvenika {

namespace {

// A null flag counts as running, so scanLocalDevicesNow, which passes nullptr, cannot be stopped
// on the way. With a flag, false means the scan's owner no longer wants a result.
bool stillRunning(const std::shared_ptr<std::atomic_bool>& flag)
{
    return !flag || flag->load(std::memory_order_acquire);
}

// Appends the records whose id is not yet in the list (the first record of an id wins).
void appendUnlisted(PeripheralList& list, const PeripheralList& more)
{
    // Each record is compared with the list as it grows, so two records with the same id inside
    // `more` also end up as one. The order of the calls therefore decides which source describes a
    // device that several sources report.
    for (const DiscoveredPeripheral& p : more) {
        const bool listed =
            std::any_of(list.cbegin(), list.cend(), [&p](const DiscoveredPeripheral& q) { return q.id == p.id; });
        if (!listed)
            list << p;
    }
}

// One record per node name the folder gives. No port is opened here: a node that exists is listed,
// whether or not something answers behind it.
PeripheralList serialAndBluetoothRecords(const DeviceFolder& folder)
{
    PeripheralList out;
    for (const QString& entry : folder.serialAndBluetoothNames()) {
        const QString path = QDir(folder.root()).filePath(entry);
        // Either test is enough: "rfcomm0" passes by its start, "cu.Bluetooth-Port" by the word
        // inside it, while "ttyUSB0" fails both and becomes a serial record.
        const bool bluetooth =
            entry.startsWith(QLatin1String("rfcomm")) || entry.contains(QLatin1String("Bluetooth"), Qt::CaseInsensitive);
        DiscoveredPeripheral p;
        if (bluetooth) {
            p.id = QStringLiteral("bt://") + path + QStringLiteral(":9600");
            p.name = QStringLiteral("Bluetooth POS Printer / Scanner (%1)").arg(path);
            p.category = QStringLiteral("thermal_printer");
            p.transport = QStringLiteral("Bluetooth");
            p.brand = QStringLiteral("Bluetooth SPP Thermal / Scanner");
        } else {
            p.id = QStringLiteral("serial://") + path + QStringLiteral(":9600");
            p.name = QStringLiteral("Serial POS Device / Money Box / ETR (%1)").arg(path);
            // The category has consequences: startCashDrawerPulse tries the raw addresses listed
            // as "cash_drawer" when the receipt printer gives it no path. The "thermal_printer" of
            // the Bluetooth branch likewise makes that node a candidate for automatic receipt
            // printing.
            p.category = QStringLiteral("cash_drawer");
            p.transport = QStringLiteral("Serial (RS-232)");
            p.brand = QStringLiteral("RS-232 / USB-Serial POS Port");
        }
        p.address = path;
        p.generic = true;
        // Set without a test of the device. resolveBestPrinterUri takes a raw printer from the
        // list only when this is true.
        p.online = true;
        out << p;
    }
    return out;
}

// Plain substring test. The text must already be lower case and the words written in lower case,
// since the comparison itself is case-sensitive.
bool containsAny(const QString& lower, std::initializer_list<const char*> words)
{
    return std::any_of(words.begin(), words.end(), [&lower](const char* w) { return lower.contains(QLatin1String(w)); });
}

// One rule of the USB table: the ids to match, then the brand, category and generic mark that
// classifyUsbIds copies into the record.
struct UsbClassRow
{
    quint16 vendor;
    quint16 product; // 0: every product of the vendor
    const char* brand;
    const char* category;
    bool generic;
};

// Rows with a product id stand before their vendor's catch-all row; the first match wins.
const UsbClassRow kUsbClassRows[] = {
    {0x04B8, 0x0000, "Epson (TM Series)", "thermal_printer", false},
    {0x0519, 0x0000, "Star Micronics (TSP Series)", "thermal_printer", false},
    {0x1504, 0x0000, "Bixolon (SRP Thermal)", "thermal_printer", false},
    {0x1D90, 0x0000, "Citizen Systems POS", "thermal_printer", false},
    {0x0DD4, 0x0000, "Custom SPA POS / KUBE", "thermal_printer", false},
    {0x0525, 0xA700, "Sewoo / Lukhan Thermal", "thermal_printer", false},
    {0x0A5F, 0x0000, "Zebra Technologies", "thermal_printer", false},
    {0x05E0, 0x0000, "Zebra / Symbol 2D Scanner", "barcode_scanner", false},
    {0x0C2E, 0x0000, "Honeywell / Metrologic Scanner", "barcode_scanner", false},
    {0x05F9, 0x0000, "Datalogic Barcode / QR Scanner", "barcode_scanner", false},
    {0x065A, 0x0000, "Opticon 2D Barcode Scanner", "barcode_scanner", false},
    {0x0416, 0x5011, "Winbond / Xprinter POS-58/80", "thermal_printer", true},
    {0x0416, 0x0000, "Generic POS Thermal Printer", "thermal_printer", true},
    {0x1A86, 0x7584, "QinHeng CH340 USB Thermal Printer", "thermal_printer", true},
    {0x1A86, 0x7523, "CH340 POS Serial / Money Box", "cash_drawer", true},
    {0x1A86, 0x5523, "CH341 POS Printer / Drawer Adapter", "thermal_printer", true},
    {0x0483, 0x5740, "Gprinter / Rongta STM32 POS", "thermal_printer", true},
    {0x0483, 0x5720, "HPRT / Rongta USB Thermal Printer", "thermal_printer", true},
    {0x0483, 0x0000, "STM32 Generic POS Peripheral", "thermal_printer", true},
    {0x067B, 0x2305, "Prolific USB-to-POS Printer", "thermal_printer", true},
    {0x067B, 0x2303, "Prolific RS-232 POS / Drawer Box", "cash_drawer", true},
    {0x0FE6, 0x811E, "Kontron / Zjiang ZJ-58/80 Thermal", "thermal_printer", true},
    {0x28E9, 0x0289, "Goojprt / Deli Thermal Receipt", "thermal_printer", true},
    {0x1FC9, 0x0000, "NXP / Generic Receipt Printer", "thermal_printer", true},
    {0x04D8, 0x0000, "Microchip POS Peripheral", "thermal_printer", true},
    {0x2DD6, 0x0000, "Netum / Eyoyo 2D QR Scanner", "barcode_scanner", true},
    {0x1EAB, 0x0000, "Newland / Winson 2D QR Scanner", "barcode_scanner", true},
    {0x26F1, 0x0000, "Tera / Symcode QR & Barcode Reader", "barcode_scanner", true},
    {0xAC90, 0x0000, "SuperLead 2D POS QR Scanner", "barcode_scanner", true},
    {0xFFFF, 0x0035, "Generic USB Laser/2D Barcode Gun", "barcode_scanner", true},
};

} // namespace

// Everything the worker needs is gathered here, on the calling thread: the manual devices from the
// store, the platform and the stop flag. The worker then has no reason to touch the manager while
// it scans.
void HardwareManager::scanAllAsync(bool includeNetwork)
{
    // A call during a scan is dropped without a signal, even when it asks for the network and the
    // running scan does not.
    if (scanning)
        return;
    // Set before the signal, so that a slot of discoveryStarted calling back into this method
    // returns at once instead of starting a second thread.
    scanning = true;
    emit discoveryStarted();
    const PeripheralList manual = loadSavedManualDevices();
    const HardwarePlatform platform = HardwarePlatform::current();
    const QPointer<HardwareManager> self(this);
    // A shared copy: the flag stays valid for the worker even if the manager is destroyed before
    // the scan ends.
    const std::shared_ptr<std::atomic_bool> flag = keepRunning;
    QThread* thread = QThread::create(
        [self, flag, manual, includeNetwork, platform] { hardwareScanWorker(self, flag, manual, includeNetwork, platform); });
    scanThread = thread;
    // Connected before start, so that even a very short scan cannot finish unnoticed. Once the
    // thread object is deleted, the QPointer scanThread reads as null by itself.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(QThread::InheritPriority);
}

// Runs on the scan thread with its own copies of the arguments. The local devices come first, then
// the optional network probe, and the finished list goes to the GUI thread in one piece. A stop
// seen at a checkpoint ends the worker with nothing posted.
void HardwareManager::hardwareScanWorker(QPointer<HardwareManager> manager, std::shared_ptr<std::atomic_bool> keepRunning,
                                         PeripheralList manual, bool includeNetwork, HardwarePlatform platform)
{
    PeripheralList result;
    if (!scanPortsAndQueues(manual, platform, keepRunning, &result))
        return;
    // The network probe asks the gate first: in loopback-only mode no interface is even looked at.
    if (includeNetwork && NetworkGate::allowLanScan()) {
        const QStringList targets = LanPrinterProbe::targetsFor(platform.interfaces->list());
        if (!stillRunning(keepRunning))
            return;
        // Appended last, so a printer already listed under the same id, for example one added by
        // hand with its own name, keeps that record. The flag is tested again afterwards because
        // the probe may have been told to stop.
        appendUnlisted(result, LanPrinterProbe::probe(targets, keepRunning));
    }
    if (!stillRunning(keepRunning))
        return;
    // The task looks for the manager itself on the GUI thread.
    GuiThreadCalls::post([manager, keepRunning, result] {
        // Both are tested again here, since the manager may have gone or the scan been stopped
        // between the posting and this moment. Unlike stillRunning, this reads the flag directly,
        // so the worker must be given a non-null one.
        if (manager && keepRunning->load(std::memory_order_acquire))
            manager->applyScanResult(result);
    });
}

// The order of the steps sets the precedence for equal ids: base channels, manual devices, device
// nodes, then print queues. The result is written only at the very end, so a stopped scan leaves
// the caller's list untouched.
bool HardwareManager::scanPortsAndQueues(const PeripheralList& manual, const HardwarePlatform& platform,
                                         const std::shared_ptr<std::atomic_bool>& keepRunning, PeripheralList* result)
{
    if (!stillRunning(keepRunning))
        return false;
    PeripheralList out = buildBaseChannelList(manual);
    if (!stillRunning(keepRunning))
        return false;
    appendUnlisted(out, serialAndBluetoothRecords(platform.devices));
    if (!stillRunning(keepRunning))
        return false;
    appendUnlisted(out, printQueueRecords(*platform.printing, keepRunning));
    // Needed after the queues above all: printQueueRecords breaks out of its loop on a stop and
    // returns what it has so far, and this test keeps such a partial list from passing as
    // complete.
    if (!stillRunning(keepRunning))
        return false;
    *result = out;
    return true;
}

void HardwareManager::applyScanResult(const PeripheralList& result)
{
    deviceList = result;
    // Cleared before the signal, so that a slot of discoveryFinished sees isScanning() as false
    // and can start the next scan.
    scanning = false;
    emit discoveryFinished(int(deviceList.size()));
}

// Blocks until the ports and queues are read, and emits no signal. Printers that an earlier
// network probe found drop out of the list, because the list is replaced and not merged. A
// background scan under way is not stopped and puts its own list in place when it ends.
PeripheralList HardwareManager::scanLocalDevicesNow()
{
    PeripheralList result;
    // The return value can be ignored: with a null flag none of the checkpoints can fail.
    scanPortsAndQueues(loadSavedManualDevices(), HardwarePlatform::current(), nullptr, &result);
    deviceList = result;
    return deviceList;
}

PeripheralList HardwareManager::enumerateSerialAndBluetoothPorts()
{
    return serialAndBluetoothRecords(HardwarePlatform::current().devices);
}

// If the flag turns false on the way, the records read so far are returned. The caller has to look
// at the flag to tell a partial list from a full one.
PeripheralList HardwareManager::enumerateOsPrinters(const std::shared_ptr<std::atomic_bool>& keepRunning)
{
    return printQueueRecords(*HardwarePlatform::current().printing, keepRunning);
}

PeripheralList HardwareManager::printQueueRecords(const PrintingSystem& printing,
                                                 const std::shared_ptr<std::atomic_bool>& keepRunning)
{
    PeripheralList out;
    const QString defaultQueue = printing.defaultQueueName();
    for (const QString& queue : printing.queueNames()) {
        // Tested for each queue, so a stop takes effect between two queries to the printing
        // system.
        if (!stillRunning(keepRunning))
            break;
        if (queue.trimmed().isEmpty())
            continue;
        // A queue that cannot be described is still listed; its category, transport and brand then
        // rest on the name alone.
        const std::optional<PrintQueueInfo> info = printing.describe(queue);
        const QString makeAndModel = info ? info->makeAndModel : QString();
        const QString text = (info ? info->description : QString()) + u' ' + makeAndModel + u' ' + queue;
        const QString lower = text.toLower();
        DiscoveredPeripheral p;
        // The prefix is 8 characters long, and resolveBestPrinterUri and startCashDrawerPulse cut
        // it off with mid(8) to get the queue name back.
        p.id = QStringLiteral("spool://") + queue;
        p.address = queue;
        p.category = isThermalPrinterText(text) ? QStringLiteral("thermal_printer") : QStringLiteral("office_printer");
        // The transport is inferred from words in the text, not from the connection itself.
        // Network words go first: a queue "till_bt_ipp" is shown as Network / Wi-Fi although "bt"
        // is in it too.
        if (containsAny(lower, {"wifi", "wireless", "ipp", "network", "socket", "dnssd"}))
            p.transport = QStringLiteral("Network / Wi-Fi");
        else if (containsAny(lower, {"bluetooth", "bt"}))
            p.transport = QStringLiteral("Bluetooth");
        else
            p.transport = QStringLiteral("OS Printer");
        if (lower.contains(QLatin1String("epson"))) {
            p.brand = QStringLiteral("Epson");
        } else if (lower.contains(QLatin1String("star"))) {
            p.brand = QStringLiteral("Star Micronics");
        } else if (lower.contains(QLatin1String("bixolon"))) {
            p.brand = QStringLiteral("Bixolon");
        } else if (containsAny(lower, {"xprinter", "xp-", "pos-58", "pos-80", "rongta", "gprinter", "hprt", "zjiang",
                                       "deli"})) {
            p.brand = QStringLiteral("Generic POS / Thermal");
            p.generic = true;
        } else {
            // No known brand word: the make and model stand in as the brand, or a fixed label when
            // they are blank.
            p.brand = makeAndModel.trimmed().isEmpty() ? QStringLiteral("System Spooler") : makeAndModel.trimmed();
        }
        const bool isDefault = queue == defaultQueue || (info && info->isDefault);
        // The mark goes into the display name only. The id and address keep the bare queue name,
        // which is what printing needs.
        p.name = isDefault ? queue + QStringLiteral(" (System Default)") : queue;
        p.online = true;
        out << p;
    }
    return out;
}

// Tries the id table first, then words in the product name. Nothing is opened or queried; the
// result depends on the arguments alone.
DiscoveredPeripheral HardwareManager::classifyUsbIds(quint16 vendorId, quint16 productId, const QString& productName,
                                                     const QString& devicePath)
{
    // Four hex digits each, padded with zeros: vendor 0x04B8 and product 0x0202 give "04B8:0202".
    const QString key = QStringLiteral("%1:%2")
                            .arg(vendorId, 4, 16, QLatin1Char('0'))
                            .arg(productId, 4, 16, QLatin1Char('0'))
                            .toUpper();
    const QString product = productName.trimmed();
    DiscoveredPeripheral p;
    p.transport = QStringLiteral("USB");
    p.address = devicePath.isEmpty() ? QStringLiteral("USB ") + key : devicePath;
    p.id = QStringLiteral("usb://") + (devicePath.isEmpty() ? key : devicePath);
    for (const UsbClassRow& row : kUsbClassRows) {
        // Vendor 0x0416 with product 0x5011 stops at its own row; with 0x1234 it passes that row
        // and takes the vendor's 0x0000 row. Vendor 0x0525 has no such row, so a product other
        // than 0xA700 goes on to the name test below.
        if (row.vendor != vendorId || (row.product != 0 && row.product != productId))
            continue;
        p.brand = QString::fromUtf8(row.brand);
        p.category = QString::fromLatin1(row.category);
        p.generic = row.generic;
        p.name = product.isEmpty() ? QStringLiteral("%1 (%2)").arg(p.brand, key)
                                   : QStringLiteral("%1 — %2").arg(product, p.brand);
        return p;
    }
    const QString lower = productName.toLower();
    // Scanner words are tested before printer words, so a product name containing both kinds is
    // classed as a scanner.
    if (containsAny(lower, {"barcode", "scanner", "qrcode", "qr reader", "honeywell", "datalogic", "symbol", "netum",
                            "eyoyo", "tera", "symcode", "newland", "winson", "superlead"})) {
        p.category = QStringLiteral("barcode_scanner");
        p.brand = QStringLiteral("USB HID 2D/Barcode Scanner");
        p.generic = true;
    } else if (isThermalPrinterText(productName)) {
        p.category = QStringLiteral("thermal_printer");
        p.brand = QStringLiteral("Generic USB POS Printer");
        p.generic = true;
    } else {
        // Only id, address and transport have been filled in at this point; category, brand and
        // name keep their defaults.
        return p; // not a point-of-sale device
    }
    p.name = QStringLiteral("%1 (%2)").arg(product, key);
    return p;
}

} // namespace zuvenika
