#pragma once

#include "pages/customers/CustomersPage.h"
#include "ui/registers/RegisterDialog.h"
#include "ui/registers/RegisterField.h"

namespace zuvenika {

// The header button of the customers' wallet and membership registers: the academy fee register of
// their page, opened on top. Opening it writes nothing in the register below.
inline constexpr RegisterAction kAcademyFeesHeader[] = {
    {.text = "  Academy / Course Term Fees (EDU)", .glyph = 0xF0A3, .glyphSize = 13, .glyphColour = "#0284C7",
     .look = RegisterAction::Look::Plain, .writes = false}};

// What the button runs, as a register's own step.
template <typename R>
void openAcademyFeesOnTop(RegisterDialog& dialog, const R&)
{
    if (auto* page = qobject_cast<CustomersPage*>(dialog.openedOver()))
        page->openAcademyFeeEnrollmentsDialog();
}

} // namespace zuvenika
