#pragma once

#include "store/families/counter/LayawayRecord.h"
#include "ui/registers/RecordRegister.h"

namespace zuvenika {

class PosPage;

// The layaway desk ("Lipa Pole Pole"): plans opened from the cart, a stock item or a custom line,
// instalments taken and plans cancelled, each on the plan as stored now. A description run over
// the page; what is its own is the plan's form and the page's counters read again once it closes.
extern const RecordRegister<LayawayRecord> kPosLayawayDesk;

class PosLayawayDesk
{
public:
    PosLayawayDesk() = delete;
    static void open(PosPage& page);
};

} // namespace zuvenika
