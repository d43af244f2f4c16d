#pragma once

#include <QString>

namespace zuvenika {

class VaultCore;

// The account codes bills, expenses and journal lines post to. A code is trimmed where it is
// written and read ("5000 " is 5000), and a record made on this computer is saved only when the
// chart holds its code: an unknown or empty code is refused, never booked to another account. A
// record taken from a peer or a backup is kept as its origin stored it; the trial balance names a
// code of it the chart lacks.
class ChartCodes
{
public:
    // Empty when the tenant's chart holds the code (any of its accounts, active or not; the default
    // chart while the tenant has none of its own); else why not, for the refusal.
    static QString refusal(const VaultCore& store, const QString& tenantId, const QString& code);
};

} // namespace zuvenika
