#pragma once
// What several counter desks of the sale screen share: the compact row's frame, the figures their
// cells write without a currency, and the few statuses and refusals more than one desk reads.
#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"

#include <algorithm>
#include <span>

namespace zuvenika {

namespace desk_kit {

// The compact row at the desk's opening size, over any store the page has.
constexpr RegisterFrame compactFrame(RegisterFrame::Size size, std::span<const RegisterField> fields,
                                     const FamilyDescriptor* family)
{
    return industry::compactFrame({.open = size, .form = {.fields = fields}, .family = family});
}

// A card desk that opens at one working size the cashier may shrink, over any store the page has.
constexpr RegisterFrame startingSize(RegisterFrame frame)
{
    frame = industry::cardFrame(frame);
    frame.minimum = {0, 0};
    frame.open = {980, 600};
    frame.opening = RegisterFrame::Opening::Resize;
    return frame;
}

inline double atLeastNothing(double v)
{
    return std::max(v, 0.0);
}

// An amount as a cell writes it after a document number or a refund: whole and grouped, no currency.
inline QString wholeFigure(double amount)
{
    return moneyText(amount, {.decimals = 0});
}

// A weight, a yield or a measure: its decimals, ungrouped, no currency.
inline QString ungroupedFigure(double value, int decimals)
{
    return moneyText(value, {.decimals = decimals, .grouped = false});
}

inline bool collected(const QString& status)
{
    return status == QLatin1String("collected");
}

// The outwork and contract families give no text of their own when they refuse.
constexpr char kNotStored[] = "The change could not be stored.";

} // namespace desk_kit

// The three gated desks share one row: the client (emptied after each receipt), the item's own
// description (kept), its count or area, the check the store's gate reads, opening on its blocking
// choice, and the action.
namespace gated_row {
enum Field { Client, Described, Count, Verified, Bill };
} // namespace gated_row

} // namespace zuvenika
