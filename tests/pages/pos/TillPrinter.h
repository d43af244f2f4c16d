#pragma once

#include "PosFixture.h"
#include "RawPrinterListener.h"

#include "services/hardware/HardwareManager.h"
#include "services/hardware/HardwareRoleConfig.h"

namespace zuvenika::test {

// The till's receipt printer on a loopback port, with the cash drawer wired to it, as the page's
// hardware: what the counter prints, and each drawer pulse, arrive as bytes at the listener.
// Made before the fixture's page, which takes its hardware when it is first built.
struct TillPrinter
{
    explicit TillPrinter(PosFixture& f)
        : hardware(&f.store())
    {
        listening = listener.listenOn();
        HardwareRoleConfig config;
        config.receipt_printer_uri = listener.uri();
        config.cash_drawer_mode = "printer_rj11";
        hardware.saveConfig(config);
        f.useServices({nullptr, &hardware, nullptr, nullptr});
    }

    RawPrinterListener listener;
    HardwareManager hardware;
    bool listening = false;
};

} // namespace zuvenika::test
