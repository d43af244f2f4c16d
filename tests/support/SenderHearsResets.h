#pragma once
// Header only: the test programs that use it link the services layer.

#include "services/hardware/RawTcpSender.h"

namespace zuvenika::test {

// For its life, a raw network send listens on after its last byte long enough for a loaded machine
// to deliver the reset of a printer stand-in that resets (RawPrinterListener's resetting modes); a
// printer that keeps its connection open is then waited for as long, so only those tests take it.
class SenderHearsResets
{
public:
    SenderHearsResets() { RawTcpSender::setSettleMs(20000); }
    ~SenderHearsResets() { RawTcpSender::setSettleMs(std::nullopt); }
    SenderHearsResets(const SenderHearsResets&) = delete;
    SenderHearsResets& operator=(const SenderHearsResets&) = delete;
};

} // namespace zuvenika::test
