#pragma once

#include <QString>

namespace zuvenika {

// Which device plays which role at the counter and how receipts print; stored as one JSON object
// under pos_hardware_config. The default-constructed record holds the defaults every reader starts
// from.
struct HardwareRoleConfig
{
    QString receipt_printer_uri = QStringLiteral("auto");
    QString receipt_paper_width = QStringLiteral("80mm");
    bool auto_print_pos_receipt = true;
    bool auto_cut_receipt = true;
    QString invoice_printer_uri = QStringLiteral("auto");
    QString kitchen_printer_uri = QStringLiteral("disabled");
    QString cash_drawer_mode = QStringLiteral("printer_rj11");
    QString cash_drawer_uri;
    bool auto_open_on_cash = true;
    QString scanner_mode = QStringLiteral("hid_auto");
    QString scanner_device_uri = QStringLiteral("hid://global");

    // Reads stored text: a value that is not a JSON object, or a member of the wrong JSON type,
    // keeps the default. Automatic printing is on unless the object carries the marker
    // auto_print_default_v2 (settings saved before the marker come back with printing on).
    static HardwareRoleConfig fromStoredJson(const QString& text);
    // The twelve stored keys in their fixed order, as compact JSON (the marker always true).
    QString toStoredJson() const;
};

} // namespace zuvenika
