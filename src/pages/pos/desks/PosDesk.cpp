#include "pages/pos/desks/PosDesk.h"

#include "pages/pos/PosPage.h"

namespace zuvenika {

PosDesk::PosDesk(PosPage& page, const RegisterFrame& frame)
    : sale(page)
    , shell(frame, sale.store(), &page)
{
}

} // namespace zuvenika
