#pragma once

#include "pages/pos/PosSaleAccess.h"
#include "ui/registers/RecordRegister.h"
#include "ui/registers/RegisterDialog.h"

namespace zuvenika {

class PosPage;

// What every counter desk stands on: the register frame over the page, and the page's sale as
// desks reach it. A desk is a description its page runs with runDesk, its hooks reaching the sale
// through deskSale; a desk with state of its own (the tables desk's floor) is a class on PosDesk
// with a static open(PosPage&).
class PosDesk
{
protected:
    PosDesk(PosPage& page, const RegisterFrame& frame);

    PosSaleAccess sale;
    RegisterDialog shell;
};

// The page as the widget a desk opens over, and the sale of the page a desk runs over.
QWidget* deskPage(PosPage& page);
PosSaleAccess deskSale(const RegisterDialog& desk);

// A desk's change the page shows: its counters of open layaways, jobs and deliveries read again,
// or its cart drawn again (a rule that prices it changed).
void deskCountersChanged(RegisterDialog& desk);
void deskCartChanged(RegisterDialog& desk);

// The look of the counter's booking desks (containers, appointments, dispatch): a title row over
// the form line and the list, opened on the screen and never narrower than the form needs.
constexpr RegisterFrame deskBookingFrame(RegisterFrame frame, std::span<const RegisterField> fields)
{
    frame.opening = RegisterFrame::Opening::Screen;
    frame.minimumFitsContents = true;
    frame.header = RegisterFrame::Header::TitleRow;
    frame.headerStyle = "font-size: 16px; font-weight: 800;";
    frame.form = {.fields = fields, .left = 14, .right = 14, .rowSpacing = 8};
    frame.formFirst = true;
    frame.horizontalScroll = true;
    frame.writeKey = "pos.checkout";
    frame.unreadable = RegisterFrame::Unreadable::Warn;
    return frame;
}

// The desk handed the sale what it loaded: it closes, and the page says so.
void deskHandsOver(RegisterDialog& desk, const QString& title, const QString& detail);

// The sale's customer, where there is one, into a desk's name and phone fields.
void deskCustomerInto(RegisterDialog& desk, RegisterFormFields::Field name, RegisterFormFields::Field phone);

// Runs a desk over the page (which has checked its store is open).
template <typename R>
void runDesk(const RecordRegister<R>& desk, PosPage& page)
{
    runRecordRegister(desk, &PosSaleAccess(page).store(), deskPage(page));
}

} // namespace zuvenika
