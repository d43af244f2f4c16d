/*
 * Gives the counter desks their way back to the page they opened over: its sale, badges, cart
 * table and toasts.
 */
#include "pages/pos/desks/PosDesk.h"

#include "pages/pos/PosPage.h"
#include "ui/UiKit.h"

#include <QLineEdit>

namespace zuvenika {

// sale is declared before shell and so is built first; shell takes its store from it.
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

void deskHandsOver(RegisterDialog& desk, const QString& title, const QString& detail)
{
    desk.accept();
    UiKit::showToast(desk.page(), title, detail, false);
}

void deskCustomerInto(RegisterDialog& desk, RegisterFormFields::Field name, RegisterFormFields::Field phone)
{
    const PosSaleAccess sale = deskSale(desk);
    desk.fields().edit(name)->setText(sale.customerName());
    desk.fields().edit(phone)->setText(sale.customerPhone());
}

PosSaleAccess deskSale(const RegisterDialog& desk)
{
    // The cast is unchecked, so a desk using these helpers must have been opened over a PosPage,
    // as runDesk does through deskPage.
    return PosSaleAccess(*static_cast<PosPage*>(desk.openedOver()));
}

} // namespace zuvenika
