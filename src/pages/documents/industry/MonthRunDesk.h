#pragma once
#include "pages/industry/IndustryDialog.h"

namespace zuvenika::month_run {

// The documents page's desks that enrol contracts and bill them together once a month share their
// row's two buttons and the column of the month last billed.

// The month a contract was last billed and its invoice, or what it shows before its first run.
template <typename R>
QString billedMonthText(const R& r, const QString& before)
{
    return r.last_billed_year_month.isEmpty() ? before
                                              : r.last_billed_year_month + QStringLiteral(" \u00B7 ") + r.last_invoice_doc_number;
}

// The row's two buttons: the enrolment in the style's own look, then the month's run, the desk's
// main action (the one its look finds), which stays in view beside the button that opens the form.
constexpr RegisterAction enrolButton(const char* text)
{
    return {.text = text, .look = RegisterAction::Look::Plain};
}
constexpr RegisterAction monthRunButton(const char* text)
{
    return {.text = text, .look = RegisterAction::Look::Primary, .besideEntry = true};
}

} // namespace zuvenika::month_run
