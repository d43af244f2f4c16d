#pragma once

#include "pages/pos/PosSaleAccess.h"
#include "ui/registers/RegisterDialog.h"

namespace zuvenika {

class PosPage;

// What every counter desk stands on: the register frame built from its descriptor over the page,
// and the page's sale as desks reach it. A desk is a class of its own holding its state; it opens
// with a static open(PosPage&), which the page calls from its one line for the desk.
class PosDesk
{
protected:
    PosDesk(PosPage& page, const RegisterFrame& frame);

    PosSaleAccess sale;
    RegisterDialog shell;
};

} // namespace zuvenika
