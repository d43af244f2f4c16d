// The devices page's sensor tab: the address sensors post readings to, every sensor with its
// latest reading, safe range and alert, the alert count, a reading entered by hand, and removal.
#include "pages/devices/DevicesEcosystemPage.h"

#include "services/edge/EdgeEcosystemStore.h"
#include "services/edge/IoTSensorRecord.h"
#include "services/lan/LanSyncServer.h"
#include "store/VaultCore.h"
#include "ui/UiKit.h"
#include "ui/theme/IconFont.h"
#include "ui/widgets/TypedNumberBox.h"

#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

// The badge is restyled as a whole at each refresh, so this and the alert style differ in colour
// alone; equal padding and font keep the header steady when an alert comes or goes.
const QString kSensorBadgeNormalStyle =
    QStringLiteral("QLabel { background: rgba(16,185,129,0.14); color: #059669; border-radius: 10px; padding: 6px "
                   "12px; font-size: 12.5px; font-weight: 800; }");
const QString kSensorBadgeAlertStyle =
    QStringLiteral("QLabel { background: rgba(239,68,68,0.16); color: #DC2626; border-radius: 10px; padding: 6px "
                   "12px; font-size: 12.5px; font-weight: 800; }");

// The words are stored and shown as they stand, without translation for the table. The first one
// is the dialog's default and fits its prefilled fridge example.
const QStringList kSensorTypes{QStringLiteral("temperature"), QStringLiteral("weight_scale"),
                               QStringLiteral("fuel_tank"),   QStringLiteral("power_meter"),
                               QStringLiteral("gate_counter"), QStringLiteral("bay_sensor"),
                               QStringLiteral("humidity")};

// Makes the number boxes for the reading and its two limits. Range and decimals come before the
// value: a QDoubleSpinBox starts with 0 to 99.99 and would cut a value outside that, so -18 would
// become 0. The range reaches past the ±999000 marks in refreshIoTTab(), which lets a user enter
// -999999 and 999999 for a sensor without limits.
QDoubleSpinBox* readingBox(double value, QWidget* parent)
{
    auto* box = new TypedNumberBox(parent);
    box->setRange(-999999, 999999);
    box->setDecimals(2);
    box->setValue(value);
    return box;
}

} // namespace

// Builds the header, the sample and an empty table. sensorsTable is the last member set, so
// refreshIoTTab() can take it as the sign that the badge and the address field exist as well.
QWidget* DevicesEcosystemPage::buildIoTTab()
{
    auto* tab = new QWidget(this);
    auto* v = new QVBoxLayout(tab);
    v->setContentsMargins(0, 6, 0, 0);
    v->setSpacing(12);

    auto* header = new QHBoxLayout;
    // A first text that stands until the first refresh counts the alerts.
    iotAlertBadge = new QLabel(QStringLiteral("0 Active Alerts"), tab);
    iotAlertBadge->setTextFormat(Qt::PlainText);
    iotAlertBadge->setStyleSheet(kSensorBadgeNormalStyle);
    header->addWidget(iotAlertBadge);
    header->addWidget(new QLabel(QStringLiteral("Zero-Config IoT Push API:"), tab));
    // Read-only, as the address is worked out by the refresh from this computer's LAN address and
    // the port in use.
    iotEndpointField = new QLineEdit(tab);
    iotEndpointField->setReadOnly(true);
    iotEndpointField->setMinimumHeight(36);
    iotEndpointField->setToolTip(QStringLiteral("The device sends the pairing key in the header X-Monitor-Key."));
    header->addWidget(iotEndpointField, 1);
    auto* copy = new QPushButton(QStringLiteral("  Copy API URL"), tab);
    copy->setIcon(IconFont::icon(0xF0C5, QColor(QStringLiteral("#2563EB")), 12));
    copy->setCursor(Qt::PointingHandCursor);
    // Copies the address alone. The pairing key is not part of it and has to be given to the
    // device separately, as the field's tooltip says.
    connect(copy, &QPushButton::clicked, this, [this] {
        if (QClipboard* clipboard = QGuiApplication::clipboard())
            clipboard->setText(iotEndpointField->text());
        UiKit::showToast(this, QStringLiteral("IoT API Endpoint Copied"),
                         QStringLiteral("Any ESP32, MQTT bridge, cold-chain sensor, scale, or tank gauge can POST "
                                        "JSON here."),
                         false);
    });
    header->addWidget(copy);
    addSensorButton = new QPushButton(QStringLiteral("  Add / Simulate Sensor"), tab);
    addSensorButton->setObjectName(QStringLiteral("PrimaryBtn"));
    addSensorButton->setIcon(IconFont::icon(0xF067, Qt::white, 12));
    addSensorButton->setCursor(Qt::PointingHandCursor);
    connect(addSensorButton, &QPushButton::clicked, this, &DevicesEcosystemPage::openAddIoTReadingModal);
    header->addWidget(addSensorButton);
    v->addLayout(header);

    auto* caption = new QLabel(
        QStringLiteral("Zero-Config Auto-Registration: any IoT sensor posting a reading such as this one appears "
                       "automatically below and streams live into the Owner's Zuvenika Rovez Mobile App."),
        tab);
    caption->setObjectName(QStringLiteral("Caption"));
    caption->setTextFormat(Qt::PlainText);
    caption->setWordWrap(true);
    v->addWidget(caption);
    // The reading as a sensor must send it, its keys as they are: the installer copies them.
    auto* sample = new QLabel(
        QStringLiteral("{\"device_id\":\"FRIDGE-01\",\"name\":\"Vaccine Fridge\",\"sensor_type\":\"temperature\","
                       "\"value\":4.2,\"unit\":\"°C\",\"min_threshold\":2,\"max_threshold\":8}"),
        tab);
    sample->setObjectName(QStringLiteral("CodeSample"));
    // Keeps the JSON as written, with no guess at the text format, so what is selected is what a
    // sensor has to send.
    sample->setTextFormat(Qt::PlainText);
    sample->setWordWrap(true);
    // A QLabel's text cannot be selected by default; this lets the installer mark and copy it.
    sample->setTextInteractionFlags(Qt::TextSelectableByMouse);
    sample->setStyleSheet(QStringLiteral("font-family: monospace;"));
    v->addWidget(sample);

    sensorsTable = new QTableWidget(0, 7, tab);
    sensorsTable->setHorizontalHeaderLabels({QStringLiteral("SENSOR ID"), QStringLiteral("NAME"),
                                             QStringLiteral("TYPE"), QStringLiteral("LIVE READING"),
                                             QStringLiteral("SAFE RANGE"), QStringLiteral("STATUS / ALERT"),
                                             QStringLiteral("ACTIONS")});
    UiKit::styleTable(sensorsTable, 48);
    // Name and status share the spare width, since alert messages can be long; the other columns
    // fit their content.
    for (int c = 0; c < 7; ++c)
        sensorsTable->horizontalHeader()->setSectionResizeMode(c, c == 1 || c == 5 ? QHeaderView::Stretch
                                                                                   : QHeaderView::ResizeToContents);
    v->addWidget(sensorsTable, 1);
    return tab;
}

// Writes the address, one row for each stored sensor and the badge. It runs after a reading is
// saved or a sensor removed, and does nothing until the tab is built and a store is present.
void DevicesEcosystemPage::refreshIoTTab()
{
    if (!store || !sensorsTable)
        return;
    // The key travels in a header, never in the address a sensor is given.
    iotEndpointField->setText(LanSyncServer::primaryLanBaseUrl(lanPort()) + QStringLiteral("/api/lan/iot/reading"));
    // Shows the start of the address when the field is too narrow for all of it.
    iotEndpointField->setCursorPosition(0);
    // Read once for the whole table and used to decide on the Remove buttons; the click tests the
    // level again.
    const bool full = level(QStringLiteral("devices.iot")) == AccessLevel::FullAccess;

    const std::vector<IoTSensorRecord> sensors = EdgeEcosystemStore::getIoTSensors(core);
    sensorsTable->setRowCount(int(sensors.size()));
    // Counted in the same loop that fills the rows, so the badge agrees with the alerts in the
    // table.
    int alerts = 0;
    for (int row = 0; row < int(sensors.size()); ++row) {
        const IoTSensorRecord& s = sensors[row];
        sensorsTable->setItem(row, 0, readOnlyItem(s.device_id));
        sensorsTable->setItem(row, 1, readOnlyItem(s.name));
        sensorsTable->setItem(row, 2, readOnlyItem(s.sensor_type));
        // Two decimals: 4.2 with the unit °C reads "4.20 °C". Both texts go into one arg() call,
        // so a unit such as "%" cannot be mistaken for a placeholder.
        sensorsTable->setItem(row, 3, readOnlyItem(QStringLiteral("%1 %2").arg(QString::number(s.value, 'f', 2), s.unit)));
        // A lower limit at or below -999000 and an upper one at or above 999000 stand for "no
        // limit". With 2 and 8 the range is shown; with -999999 and 999999 it is "No threshold".
        // One real limit is enough: 2 and 999999 reads "2.0 .. 999999.0".
        const bool bounded = s.min_threshold > -999000 || s.max_threshold < 999000;
        // Limits are shown with one decimal while the reading has two, so a limit of 8.04 appears
        // as 8.0. The stored value is not changed.
        sensorsTable->setItem(row, 4,
                              readOnlyItem(bounded ? QStringLiteral("%1 .. %2 %3")
                                                         .arg(QString::number(s.min_threshold, 'f', 1),
                                                              QString::number(s.max_threshold, 'f', 1), s.unit)
                                                   : QStringLiteral("No threshold")));
        // The alert state comes with the record and is not worked out here from value and limits.
        // For a normal sensor, mid(11, 8) cuts the time out of a stamp laid out as
        // YYYY-MM-DDThh:mm:ss; a text shorter than that layout gives a shorter or empty time.
        QTableWidgetItem* status = readOnlyItem(s.alert_active ? QStringLiteral("ALERT: ") + s.alert_message
                                                               : QStringLiteral("Normal · ") + s.last_seen.mid(11, 8));
        status->setForeground(QColor(s.alert_active ? QStringLiteral("#DC2626") : QStringLiteral("#059669")));
        sensorsTable->setItem(row, 5, status);
        if (s.alert_active)
            ++alerts;
        // The cell is made for a role without full access too. It then stays empty and takes the
        // place of a cell that still held a Remove button from an earlier refresh.
        QWidget* cell = makeActionCell();
        if (full) {
            QPushButton* remove = addCellButton(cell, QStringLiteral("Remove"), QStringLiteral("TableActionBtn"));
            // A copy for the click handler: s refers into a vector that ends with this refresh,
            // long before the button is pressed.
            const QString deviceId = s.device_id;
            connect(remove, &QPushButton::clicked, this, [this, deviceId] {
                // The button may have been made under another role, so the level is tested at the
                // click and not taken from full.
                if (level(QStringLiteral("devices.iot")) != AccessLevel::FullAccess)
                    return;
                EdgeEcosystemStore::removeIoTSensor(core, deviceId);
                refreshIoTTab();
            });
        }
        replaceCellWidget(sensorsTable, row, 6, UiKit::polishTableActionCell(cell));
    }
    // Text and style are set in both branches, so the badge also returns to green once the last
    // alert has ended. No sensors at all counts as normal too.
    if (alerts > 0) {
        iotAlertBadge->setText(QStringLiteral("%1 Active Alert(s)").arg(alerts));
        iotAlertBadge->setStyleSheet(kSensorBadgeAlertStyle);
    } else {
        iotAlertBadge->setText(QStringLiteral("All Sensors Normal"));
        iotAlertBadge->setStyleSheet(kSensorBadgeNormalStyle);
    }
}

// Takes one reading by hand and stores it through ingestIoTReading(). The access level is tested
// when the reading is pushed, not when the dialog opens.
void DevicesEcosystemPage::openAddIoTReadingModal()
{
    if (!store)
        return;
    // On the stack with its widgets as children. exec() blocks until it closes, which is what
    // allows the push handler to capture the fields by reference.
    QDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("Add / Simulate IoT Sensor Reading"));
    dialog.setMinimumWidth(460);
    auto* v = new QVBoxLayout(&dialog);
    auto* form = new QFormLayout;
    // The prefilled fields form a complete example: 4.5 °C lies between the limits 2.0 and 8.0.
    // Pressing the button without editing saves it under FRIDGE-01.
    auto* idEdit = new QLineEdit(QStringLiteral("FRIDGE-01"), &dialog);
    form->addRow(QStringLiteral("Sensor ID *:"), idEdit);
    auto* nameEdit = new QLineEdit(QStringLiteral("Cold-Chain Vaccine Fridge"), &dialog);
    form->addRow(QStringLiteral("Display Name:"), nameEdit);
    auto* typeList = new QComboBox(&dialog);
    typeList->addItems(kSensorTypes);
    // Limits the choice to kSensorTypes, so the dialog cannot store a misspelt type.
    typeList->setEditable(false);
    form->addRow(QStringLiteral("Sensor Type:"), typeList);
    QDoubleSpinBox* reading = readingBox(4.5, &dialog);
    form->addRow(QStringLiteral("Current Reading:"), reading);
    auto* unitEdit = new QLineEdit(QStringLiteral("°C"), &dialog);
    form->addRow(QStringLiteral("Unit:"), unitEdit);
    QDoubleSpinBox* minSafe = readingBox(2.0, &dialog);
    form->addRow(QStringLiteral("Min Safe Alert:"), minSafe);
    QDoubleSpinBox* maxSafe = readingBox(8.0, &dialog);
    form->addRow(QStringLiteral("Max Safe Alert:"), maxSafe);
    v->addLayout(form);

    QPushButton* push = addDialogButtons(&dialog, v, QStringLiteral("  Push Reading"));
    connect(push, &QPushButton::clicked, &dialog, [&] {
        // The role may have changed while the dialog was open.
        if (level(QStringLiteral("devices.iot")) != AccessLevel::FullAccess) {
            // Rejecting makes exec() return something other than Accepted, so neither the refresh
            // nor the success message follows.
            dialog.reject();
            return;
        }
        // A hand-entered reading names this computer's loopback address as its source. The id,
        // name and unit are trimmed, so a stray space does not make a different sensor id.
        EdgeEcosystemStore::ingestIoTReading(core, idEdit->text().trimmed(), nameEdit->text().trimmed(),
                                             typeList->currentText(), reading->value(), unitEdit->text().trimmed(),
                                             QStringLiteral("127.0.0.1"), minSafe->value(), maxSafe->value(), true);
        dialog.accept();
    });

    if (dialog.exec() != QDialog::Accepted)
        return;
    // The table is read again from the store, so it shows the reading as it was stored and not as
    // it was typed.
    refreshIoTTab();
    UiKit::showToast(this, QStringLiteral("IoT Reading Saved"),
                     QStringLiteral("Telemetry updated and ready for Mobile Live Monitor."), false);
}

} // namespace zuvenika
