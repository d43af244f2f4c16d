#pragma once

#include <QList>
#include <QString>

class QJsonObject;

namespace zuvenika {

class OrderedJsonObject;

// One device the counter can use. Its id is the device address: "hid://global",
// "rj11://receipt_printer", "tcp://host:port", "serial:///dev/node:baud", "bt:///dev/node:baud",
// "usb:///dev/node", "usb://VVVV:PPPP" or "spool://queue".
struct DiscoveredPeripheral
{
    QString id;
    QString name;
    QString category;  // "thermal_printer", "office_printer", "cash_drawer" or "barcode_scanner"
    QString transport; // display text of the connection
    QString brand;
    QString address;   // display text of where the device sits
    bool generic = false;
    bool online = true;

    // An element of the stored manual-device list (pos_manual_devices): missing members take the
    // defaults of a hand-added network printer; online is not stored.
    static DiscoveredPeripheral fromManualJson(const QJsonObject& o);
    // The stored element: id, name, category, transport, brand, address and generic, in that order.
    OrderedJsonObject toManualJson() const;
};

using PeripheralList = QList<DiscoveredPeripheral>;

} // namespace zuvenika
