#pragma once

namespace zuvenika {

class PosPage;

// The recall desk: the parked carts, each resumed into the sale (rebuilt from the stock items as
// they are now, with the tab it came from) or discarded (lines a Split took go back onto their tab).
// A description run over the page; what is its own is the loop: a discard shows the desk again,
// over the carts still parked.
class PosRecallDesk
{
public:
    PosRecallDesk() = delete;
    // Nothing is parked: a notice on the page instead of the desk.
    static void open(PosPage& page);
};

} // namespace zuvenika
