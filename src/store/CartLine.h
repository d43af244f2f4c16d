#pragma once

#include <QString>

namespace zuvenika {

struct PosCartItem;

// Price and names of one cart line, from the line and its item copy only (no store access).

// The unit price charged: the variant's or the item's, with the wholesale price once the line
// quantity reaches the wholesale minimum (a minimum of 1 or less switches wholesale off).
double cartLineUnitPrice(const PosCartItem& line);
// The item name, with " (variant)" appended when the name does not already hold it.
QString cartLineDisplayName(const PosCartItem& line);
// The description written on a sale document: the display name plus serials and warranty.
QString cartLineDocumentDescription(const PosCartItem& line);

} // namespace zuvenika
