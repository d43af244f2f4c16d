#include "pages/pos/desks/PosDesk.h"

#include "pages/pos/PosPage.h"

namespace zuvenika {

PosDesk::PosDesk(PosPage& page, const RegisterFrame& frame)
    : sale(page)
    , shell(frame, sale.store(), &page)
{
}

QWidget* deskPage(PosPage& page)
{
    return &page;
}

void deskCountersChanged(RegisterDialog& desk)
{
    deskSale(desk).page().updateLayawayAndJobBadges();
}

void deskCartChanged(RegisterDialog& desk)
{
    deskSale(desk).page().rebuildCartTable();
}

PosSaleAccess deskSale(const RegisterDialog& desk)
{
    return PosSaleAccess(*static_cast<PosPage*>(desk.page()));
}

} // namespace zuvenika
