#pragma once

#include <QString>

namespace zuvenika {

// Stands in for the hardware role settings (setting pos_hardware_config) until the hardware manager
// is built: only the fields the checkout reads, with their defaults.
struct HardwareRoleConfig
{
    bool auto_print_pos_receipt = true;
    QString cash_drawer_mode = QStringLiteral("printer_rj11");
    bool auto_open_on_cash = true;
};

} // namespace zuvenika
