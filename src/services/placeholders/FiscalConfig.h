#pragma once

namespace zuvenika {

// Stands in for the fiscal signing settings (setting fiscal_device_config) until the fiscal
// manager is built; the checkout only hands it back to the manager.
struct FiscalConfig
{
};

} // namespace zuvenika
