#pragma once

#include "store/families/counter/ServiceJobCard.h"
#include "ui/registers/RecordRegister.h"

namespace zuvenika {

class PosPage;

// The job cards desk: intake of an item for service or repair (with one spare part from stock),
// its status through the workshop, the A4 job card and billing at collection, each on the card as
// stored now. A description run over the page; what is its own is the page's counters read again
// once it closes.
extern const RecordRegister<ServiceJobCard> kPosJobCardsDesk;

class PosJobCardsDesk
{
public:
    PosJobCardsDesk() = delete;
    static void open(PosPage& page);
};

} // namespace zuvenika
