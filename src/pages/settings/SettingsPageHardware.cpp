// The hardware section: which device prints receipts, invoices and kitchen tickets, the cash
// drawer and the scanner, the device list with its scan, and the test print and drawer kick.
#include "pages/settings/SettingsPage.h"

#include "core/NetworkGate.h"
#include "services/hardware/DeviceAddress.h"
#include "services/hardware/HardwareManager.h"
#include "services/hardware/HardwarePlatform.h"
#include "services/hardware/PrintQueueRemedies.h"
#include "services/hardware/PrintingSystem.h"
#include "services/printing/PdfReceiptPrinter.h"
#include "store/VaultCore.h"
#include "store/documents/FinancialDocument.h"
#include "store/settings/SettingKeys.h"
#include "ui/StatusWords.h"
#include "ui/UiKit.h"
#include "ui/forms/ResponsiveFormGrid.h"
#include "ui/printing/DrawerPulseNotice.h"
#include "ui/printing/PrintOutcomeNotice.h"
#include "ui/registers/RegisterField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <span>

namespace zuvenika {

namespace {

const QString kAuto = QStringLiteral("auto");
const QString kDisabled = QStringLiteral("disabled");

// The fixed lists, by their text shown and the value stored.
constexpr RegisterChoice kPaper[] = {{"58 mm thermal roll", "58mm"}, {"80 mm thermal roll", "80mm"}, {"A4 page", "a4"}};
constexpr RegisterChoice kDrawerModes[] = {{"Through the receipt printer (RJ11)", "printer_rj11"},
                                           {"Direct port (USB / serial)", "direct_port"},
                                           {"Network ESC/POS box", "network_escpos"},
                                           {"No cash drawer", "disabled"}};
constexpr RegisterChoice kScannerModes[] = {{"Keyboard-wedge scanner (automatic)", "hid_auto"},
                                            {"Scanner off", "disabled"}};

QComboBox* fixedCombo(QWidget* parent, const char* name, std::span<const RegisterChoice> choices)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    for (const RegisterChoice& c : choices)
        box->addItem(QString::fromUtf8(c.shown), QString::fromLatin1(c.stored));
    return box;
}

void pickData(QComboBox* box, const QString& value)
{
    const int at = box->findData(value);
    if (at >= 0)
        box->setCurrentIndex(at);
}

// An editable list of addresses: the item's data is the address; typed text is an address too.
void fillAddresses(QComboBox* box, const QList<QPair<QString, QString>>& items, const QString& current)
{
    box->blockSignals(true);
    box->clear();
    for (const auto& [value, text] : items)
        box->addItem(text, value);
    const int at = box->findData(current);
    if (at >= 0)
        box->setCurrentIndex(at);
    else
        box->setEditText(current);
    box->blockSignals(false);
}

QString addressOf(const QComboBox* box)
{
    const QString text = box->currentText().trimmed();
    const int at = box->findText(text);
    if (at >= 0 && !box->itemData(at).toString().isEmpty())
        return box->itemData(at).toString();
    return text;
}

QComboBox* editableCombo(QWidget* parent, const char* name)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMinimumContentsLength(18);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return box;
}

} // namespace

void SettingsPage::buildHardware()
{
    QWidget* parent = sectionWidget(Hardware);
    QVBoxLayout* card = addCard(Hardware, QStringLiteral("POS Hardware, Printers & Scanners"),
                                QStringLiteral("Pick a device from the list or type its address, e.g. tcp://192.168.1.50:9100."));
    // Each device field: an editable list of addresses, a fixed list, or (neither) the list the
    // device scan fills.
    struct DeviceField
    {
        QComboBox** box;
        const char* name;
        const char* label;
        bool address;
        std::span<const RegisterChoice> choices;
    };
    const DeviceField fields[] = {
        {&hw.receipt, "HardwareReceiptPrinter", "Receipt printer", true, {}},
        {&hw.invoice, "HardwareInvoicePrinter", "Invoice printer", true, {}},
        {&hw.kitchen, "HardwareKitchenPrinter", "Kitchen printer", true, {}},
        {&hw.paper, "HardwarePaperWidth", "Receipt paper", false, kPaper},
        {&hw.drawerMode, "HardwareDrawerMode", "Cash drawer", false, kDrawerModes},
        {&hw.drawer, "HardwareDrawerAddress", "Drawer address", true, {}},
        {&hw.scannerMode, "HardwareScannerMode", "Scanner", false, kScannerModes},
        {&hw.scanner, "HardwareScannerDevice", "Scanner device", false, {}},
    };
    auto* grid = new ResponsiveFormGrid(260, 3, parent);
    for (const DeviceField& f : fields) {
        *f.box = f.address ? editableCombo(parent, f.name) : fixedCombo(parent, f.name, f.choices);
        grid->addField(QString::fromUtf8(f.label), control(Hardware, *f.box));
    }
    card->addWidget(grid);
    struct Check
    {
        QCheckBox** box;
        const char* name;
        const char* text;
    };
    const Check checks[] = {
        {&hw.autoPrint, "HardwareAutoPrint", "Print the receipt after every sale"},
        {&hw.autoCut, "HardwareAutoCut", "Cut the paper after the receipt"},
        {&hw.openOnCash, "HardwareOpenOnCash", "Open the drawer on cash payments"},
    };
    for (const Check& c : checks) {
        *c.box = new QCheckBox(QString::fromUtf8(c.text), parent);
        (*c.box)->setObjectName(QString::fromLatin1(c.name));
        card->addWidget(control(Hardware, *c.box));
    }

    struct Button
    {
        const char* name;
        const char* text;
        bool primary;
        void (SettingsPage::*run)();
    };
    const Button buttons[] = {
        {"HardwareTestPrint", "Test Print", false, &SettingsPage::testPrint},
        {"HardwareTestDrawer", "Test Drawer", false, &SettingsPage::testDrawer},
        {"HardwareSave", "Save Hardware Settings", true, nullptr},
    };
    auto* row = new QHBoxLayout;
    for (const Button& b : buttons) {
        QPushButton* button = actionButton(Hardware, QString::fromUtf8(b.text), b.primary);
        button->setObjectName(QString::fromLatin1(b.name));
        if (b.primary)
            row->addStretch(1);
        row->addWidget(button);
        if (b.run)
            connect(button, &QPushButton::clicked, this, b.run);
        else
            connect(button, &QPushButton::clicked, this, &SettingsPage::saveHardwareSettings);
    }
    card->addLayout(row);
    buildHardwareDevices();
    // Last in the section: when a job shows a queue's problem while the page is open, the note
    // takes room below everything else, and no control moves under the pointer.
    QVBoxLayout* notes = addCard(Hardware, QStringLiteral("Print Queues"),
                                 QStringLiteral("What receipts on this computer's print queues showed, and what to change."));
    hw.queueRemedies = new QLabel(parent);
    hw.queueRemedies->setObjectName(QStringLiteral("HardwareHeldQueue"));
    hw.queueRemedies->setTextFormat(Qt::PlainText);
    hw.queueRemedies->setWordWrap(true);
    hw.queueRemedies->setTextInteractionFlags(Qt::TextSelectableByMouse); // the address to copy into the queue
    hw.queueRemedies->setStyleSheet(QStringLiteral("color:#B45309;font-weight:600;"));
    notes->addWidget(hw.queueRemedies);
    notes->parentWidget()->hide();
}

void SettingsPage::buildHardwareDevices()
{
    QWidget* parent = sectionWidget(Hardware);
    QVBoxLayout* list = addCard(Hardware, QStringLiteral("Devices"),
                                QStringLiteral("What this computer can reach: printers, drawers and scanners."));
    hw.devices = new QTableWidget(0, 5, parent);
    hw.devices->setObjectName(QStringLiteral("HardwareDevices"));
    hw.devices->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Category"), QStringLiteral("Transport"),
                                           QStringLiteral("Brand"), QStringLiteral("Address")});
    // The table stays as wide as its card: the other columns take their contents' width and the
    // name the rest, shortened where it must be and whole in its tool tip (no sideways scrolling).
    hw.devices->horizontalHeader()->setStretchLastSection(false);
    hw.devices->verticalHeader()->hide();
    hw.devices->setEditTriggers(QAbstractItemView::NoEditTriggers);
    hw.devices->setSelectionBehavior(QAbstractItemView::SelectRows);
    hw.devices->setMinimumHeight(220);
    UiKit::styleTable(hw.devices, 36);
    // One line a device: a long name shortened in the narrow room a laptop leaves it, never a row
    // grown so tall that the list shows a device at a time.
    hw.devices->setWordWrap(false);
    hw.devices->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    for (int c = 0; c < 5; ++c)
        hw.devices->horizontalHeader()->setSectionResizeMode(c, c == 0 ? QHeaderView::Stretch
                                                                       : QHeaderView::ResizeToContents);
    hw.devices->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->addWidget(hw.devices);
    auto* scanRow = new QHBoxLayout;
    hw.status = new QLabel(parent);
    hw.status->setObjectName(QStringLiteral("HardwareScanStatus"));
    hw.status->setWordWrap(true);
    hw.scan = actionButton(Hardware, QStringLiteral("Scan for Devices"), false, true);
    hw.scan->setObjectName(QStringLiteral("HardwareScan"));
    scanRow->addWidget(hw.status, 1);
    scanRow->addWidget(hw.scan);
    list->addLayout(scanRow);
    auto* manualRow = new QHBoxLayout;
    hw.manual = new QLineEdit(parent);
    hw.manual->setObjectName(QStringLiteral("HardwareManualAddress"));
    hw.manual->setPlaceholderText(QStringLiteral("Network printer address, e.g. 192.168.1.50 or 192.168.1.50:9100"));
    manualRow->addWidget(control(Hardware, hw.manual), 1);
    QPushButton* add = actionButton(Hardware, QStringLiteral("Add"), false);
    add->setObjectName(QStringLiteral("HardwareManualAdd"));
    manualRow->addWidget(add);
    list->addLayout(manualRow);
    connect(add, &QPushButton::clicked, this, &SettingsPage::addManualDevice);
    connect(hw.scan, &QPushButton::clicked, this, &SettingsPage::scanHardware);
    if (hardware) {
        connect(hardware, &HardwareManager::discoveryFinished, this, [this](int total) {
            fillDeviceTable();
            fillDeviceChoices();
            hw.scan->setEnabled(!frames[Hardware].serviceMissing);
            QString text = QStringLiteral("%1 device(s) listed.").arg(total);
            if (!NetworkGate::allowLanScan())
                text += QStringLiteral(" The local network was not scanned: network access is limited to this computer.");
            hw.status->setText(text);
        });
    }
}

void SettingsPage::loadHardware()
{
    HardwareRoleConfig config;
    QString stored;
    if (hardware) {
        config = hardware->loadConfig();
    } else if (db) {
        config = HardwareRoleConfig::fromStoredJson(core->getSecret(SettingKeys::posHardwareConfig));
    }
    if (db) {
        stored = core->getSecret(SettingKeys::posHardwareConfig);
        // Settings saved before the paper width was kept start from the stored receipt format.
        if (!stored.contains(QLatin1String("\"receipt_paper_width\"")))
            config.receipt_paper_width = core->getSecret(SettingKeys::receiptFormat) == QLatin1String("a4")
                ? QStringLiteral("a4")
                : QStringLiteral("80mm");
    }
    const bool wasLoading = loading;
    loading = true;
    pickData(hw.paper, config.receipt_paper_width);
    pickData(hw.drawerMode, config.cash_drawer_mode);
    pickData(hw.scannerMode, config.scanner_mode);
    hw.autoPrint->setChecked(config.auto_print_pos_receipt);
    hw.autoCut->setChecked(config.auto_cut_receipt);
    hw.openOnCash->setChecked(config.auto_open_on_cash);
    hw.receipt->setProperty("stored", config.receipt_printer_uri);
    hw.invoice->setProperty("stored", config.invoice_printer_uri);
    hw.kitchen->setProperty("stored", config.kitchen_printer_uri);
    hw.drawer->setProperty("stored", config.cash_drawer_uri);
    hw.scanner->setProperty("stored", config.scanner_device_uri);
    fillDeviceChoices();
    fillDeviceTable();
    loading = wasLoading;
    showQueueRemedies();
}

void SettingsPage::showQueueRemedies()
{
    if (!hardware)
        return;
    const HardwareRoleConfig config = hardware->loadConfig();
    QStringList notes;
    const std::shared_ptr<const PrintingSystem> printing = HardwarePlatform::current().printing;
    for (const QString& uri : {hardware->resolveBestPrinterUri(true), config.invoice_printer_uri, config.kitchen_printer_uri}) {
        if (!uri.startsWith(QLatin1String("spool://")) || !printing)
            continue;
        for (const QString& remedy : PrintQueueRemedies::remediesFor(uri.mid(8), *printing))
            if (!notes.contains(remedy))
                notes << remedy;
    }
    hw.queueRemedies->setText(notes.join(u'\n'));
    hw.queueRemedies->parentWidget()->setVisible(!notes.isEmpty());
}

void SettingsPage::fillDeviceChoices()
{
    const PeripheralList devices = hardware ? hardware->devices() : PeripheralList();
    QList<QPair<QString, QString>> printers, drawers, scanners;
    for (const DiscoveredPeripheral& d : devices) {
        const QString text = QStringLiteral("%1 (%2)").arg(d.name, d.id);
        if (d.category.endsWith(QLatin1String("printer")))
            printers.append({d.id, text});
        if (HardwareManager::isRawTransportUri(d.id))
            drawers.append({d.id, text});
        if (d.category == QLatin1String("barcode_scanner") && d.id != QLatin1String("hid://global"))
            scanners.append({d.id, text});
    }
    const QPair<QString, QString> autoItem{kAuto, QStringLiteral("Automatic (best printer found)")};
    const QPair<QString, QString> offItem{kDisabled, QStringLiteral("Disabled")};
    // What the combo shows unless a load set a stored value: the choice on screen stays.
    const auto current = [](QComboBox* box) {
        const QVariant stored = box->property("stored");
        if (stored.isValid()) {
            box->setProperty("stored", QVariant());
            return stored.toString();
        }
        return addressOf(box);
    };
    fillAddresses(hw.receipt, QList<QPair<QString, QString>>{autoItem, offItem} + printers, current(hw.receipt));
    fillAddresses(hw.invoice, QList<QPair<QString, QString>>{autoItem, offItem} + printers, current(hw.invoice));
    fillAddresses(hw.kitchen, QList<QPair<QString, QString>>{offItem} + printers, current(hw.kitchen));
    fillAddresses(hw.drawer, drawers, current(hw.drawer));
    const QString scanner = current(hw.scanner);
    hw.scanner->clear();
    hw.scanner->addItem(QStringLiteral("Any keyboard-wedge scanner"), QStringLiteral("hid://global"));
    for (const auto& [value, text] : std::as_const(scanners))
        hw.scanner->addItem(text, value);
    pickData(hw.scanner, scanner);
}

void SettingsPage::fillDeviceTable()
{
    const PeripheralList devices = hardware ? hardware->devices() : PeripheralList();
    hw.devices->setRowCount(int(devices.size()));
    for (int r = 0; r < devices.size(); ++r) {
        const DiscoveredPeripheral& d = devices.at(r);
        // The category as the shop reads it; its code stays what the choices above are matched on.
        const QString cells[] = {d.name, StatusWords::of(d.category), d.transport, d.brand,
                                 d.address.isEmpty() ? d.id : d.address};
        for (int c = 0; c < 5; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setToolTip(cells[c]);
            hw.devices->setItem(r, c, item);
        }
    }
}

bool SettingsPage::hardwareFromScreen(HardwareRoleConfig* config, QString* error, QStringList* unlistedQueues) const
{
    struct Field
    {
        const QComboBox* box;
        QString* target;
        const char* what;
    };
    const Field fields[] = {{hw.receipt, &config->receipt_printer_uri, "Receipt printer"},
                            {hw.invoice, &config->invoice_printer_uri, "Invoice printer"},
                            {hw.kitchen, &config->kitchen_printer_uri, "Kitchen printer"}};
    // A bare name is a queue of the printing system, and a spool:// queue should be one.
    const QStringList queues = HardwarePlatform::current().printing->queueNames();
    for (const Field& f : fields) {
        QString problem;
        if (!DeviceAddress::normalizePrinter(addressOf(f.box), queues, f.target, &problem)) {
            *error = QStringLiteral("%1: %2").arg(QString::fromLatin1(f.what), problem);
            return false;
        }
        const QString queue = f.target->startsWith(QLatin1String("spool://")) ? f.target->mid(8) : QString();
        if (!queue.isEmpty() && !queues.contains(queue) && unlistedQueues && !unlistedQueues->contains(queue))
            *unlistedQueues << queue;
    }
    if (config->kitchen_printer_uri == kAuto) {
        *error = QStringLiteral("Kitchen printer: choose a printer or Disabled.");
        return false;
    }
    config->receipt_paper_width = hw.paper->currentData().toString();
    config->auto_print_pos_receipt = hw.autoPrint->isChecked();
    config->auto_cut_receipt = hw.autoCut->isChecked();
    config->cash_drawer_mode = hw.drawerMode->currentData().toString();
    config->auto_open_on_cash = hw.openOnCash->isChecked();
    config->scanner_mode = hw.scannerMode->currentData().toString();
    config->scanner_device_uri = hw.scanner->currentData().toString();
    const QString drawer = addressOf(hw.drawer);
    const bool direct = config->cash_drawer_mode == QLatin1String("direct_port")
        || config->cash_drawer_mode == QLatin1String("network_escpos");
    config->cash_drawer_uri.clear();
    if (!drawer.isEmpty() || direct) {
        QString problem;
        if (!DeviceAddress::normalize(drawer, &config->cash_drawer_uri, &problem, false)) {
            *error = QStringLiteral("Drawer address: %1").arg(problem);
            return false;
        }
    }
    return true;
}

bool SettingsPage::saveHardwareSettings()
{
    ensureBuilt();
    return storeHardwareFromScreen(false);
}

bool SettingsPage::storeHardwareFromScreen(bool quietOnSuccess)
{
    if (!writeAllowed(Hardware))
        return false;
    HardwareRoleConfig config;
    QString error;
    QStringList unlisted;
    if (!hardwareFromScreen(&config, &error, &unlisted)) {
        UiKit::showToast(this, QStringLiteral("Not saved"), error, true);
        return false;
    }
    // A queue typed by hand that this computer does not have is kept only once the user has seen
    // that it is missing (one already stored is not asked about again).
    const HardwareRoleConfig before = hardware->loadConfig();
    for (const QString& queue : std::as_const(unlisted)) {
        const QString uri = QStringLiteral("spool://") + queue;
        if (uri == before.receipt_printer_uri || uri == before.invoice_printer_uri || uri == before.kitchen_printer_uri)
            continue;
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Printer Queue Not Found"),
                        QStringLiteral("No printer queue named %1 on this computer: nothing sent to %2 prints until "
                                       "a queue of that name is set up.\n\nSave %2 anyway?")
                            .arg(queue, uri),
                        QMessageBox::Save | QMessageBox::Cancel, this);
        box.setObjectName(QStringLiteral("UnlistedQueueWarning"));
        box.setDefaultButton(QMessageBox::Cancel);
        if (box.exec() != QMessageBox::Save) {
            UiKit::showToast(this, QStringLiteral("Not saved"),
                             QStringLiteral("No printer queue named ") + queue, true);
            return false;
        }
    }
    const bool stored = hardware->saveConfig(config);
    if (!stored || !quietOnSuccess)
        reportSave(stored, Hardware);
    if (stored)
        loadHardware();
    return stored;
}

void SettingsPage::addManualDevice()
{
    ensureBuilt();
    if (!writeAllowed(Hardware))
        return;
    QString address;
    QString error;
    if (!DeviceAddress::normalize(hw.manual->text(), &address, &error, false) || !address.startsWith(QLatin1String("tcp://"))) {
        UiKit::showToast(this, QStringLiteral("Device not added"),
                         error.isEmpty() ? QStringLiteral("Type a network address, e.g. 192.168.1.50:9100.") : error, true);
        return;
    }
    if (!hardware->addManualNetworkDevice(address.mid(6), QStringLiteral("thermal_printer"), QString())) {
        warnNotStored();
        return;
    }
    hw.manual->clear();
    fillDeviceTable();
    fillDeviceChoices();
    UiKit::showToast(this, QStringLiteral("Network device added"), address);
}

void SettingsPage::scanHardware()
{
    ensureBuilt();
    if (!hardware)
        return;
    hw.status->setText(QStringLiteral(
        "Scanning USB, OS Spooler, Serial COM/ttyUSB, Bluetooth, and Wi-Fi/LAN subnet (port 9100)..."));
    hw.scan->setEnabled(false);
    hardware->scanAllAsync(true);
    if (!hardware->isScanning())
        hw.scan->setEnabled(true);
}

void SettingsPage::testPrint()
{
    ensureBuilt();
    if (!storeHardwareFromScreen(true)) // the test's own result follows
        return;
    const QString number = QStringLiteral("TEST-001");
    if (!testPrintCopies.mayPrint(this, number, QStringLiteral("the test receipt")))
        return;
    FinancialDocument doc;
    doc.doc_type = QStringLiteral("receipt");
    doc.doc_number = number;
    doc.status = QStringLiteral("paid");
    doc.tenant_id = core->currentTenantId();
    doc.currency = core->tenantConfig().base_currency;
    doc.created_at = VaultCore::nowIsoUtc();
    DocumentLineItem line;
    line.name = QStringLiteral("Printer test line");
    line.quantity = 1;
    line.unit_price = 0;
    line.tax_rate = 0;
    doc.line_items << line;
    // A test page is no sale: it never opens the drawer.
    PrintOutcome outcome;
    PdfReceiptPrinter::printRovez(this, core, hardware, doc, true, false, nullptr, &outcome);
    testPrintCopies.remember(number, outcome);
    PrintOutcomeNotice::show(this, QStringLiteral("Test receipt"), outcome,
                             {QStringLiteral("Test Receipt Sent"), QStringLiteral("Test Receipt Saved"),
                              QStringLiteral("Test Receipt Printing"), QStringLiteral("Test Print Waiting"),
                              QStringLiteral("Test Print Failed")});
    showQueueRemedies();
}

void SettingsPage::testDrawer()
{
    ensureBuilt();
    if (!storeHardwareFromScreen(true)) // the test's own result follows
        return;
    DrawerPulse pulse = hardware->startCashDrawerPulse();
    pulse.settle();
    DrawerPulseNotice::show(this, pulse, QStringLiteral("Money Box Triggered"), QStringLiteral("Money Box Status"));
    showQueueRemedies();
}

} // namespace zuvenika
