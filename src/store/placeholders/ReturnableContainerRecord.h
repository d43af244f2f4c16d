#pragma once

namespace zuvenika {

// Placeholder: stands in for the returnable container (empties, gas cylinders) record, which the
// business-operations store builds in full; it holds only what the point-of-sale page reads of it.
struct ReturnableContainerRecord
{
    int qty_issued = 1;   // containers handed out
    int qty_returned = 0; // empties back so far
};

} // namespace zuvenika
