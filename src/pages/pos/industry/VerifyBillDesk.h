#pragma once

#include "pages/industry/DeskDefinition.h"
#include "pages/pos/PosSaleAccess.h"
#include "pages/pos/desks/PosDesk.h"

#include <vector>

namespace zuvenika {

// Runs the desk over the page: its compact row, its action billing the record with the gate on,
// the client cleared after each receipt, the toast naming the record and the receipt.
template <typename R>
void runVerifyBillDesk(PosPage& page, const DeskDefinition<R>& definition)
{
    const DefinedRegister<R> desk(definition, "Receipt %1", false, nullptr, true);
    runRecordRegister(desk.spec, &PosSaleAccess(page).store(), deskPage(page));
}

// As the page's desk rows run a desk.
template <typename R>
void runDesk(const DeskDefinition<R>& desk, PosPage& page)
{
    runVerifyBillDesk(page, desk);
}

} // namespace zuvenika
