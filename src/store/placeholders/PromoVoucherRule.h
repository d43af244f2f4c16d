#pragma once

#include <QString>

namespace zuvenika {

// Placeholder: stands in for the promotion and voucher rule record, which the business-operations
// store builds in full; it holds only what the point-of-sale page reads of it.
struct PromoVoucherRule
{
    QString code; // the code a cashier types, trimmed and in upper case
};

} // namespace zuvenika
