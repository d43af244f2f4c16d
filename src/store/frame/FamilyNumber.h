#pragma once

#include "store/frame/FamilyFrame.h"

#include <optional>

namespace zuvenika {

// A number family's value (one bare number) for one tenant, read once: nothing when absent, the
// number, or unreadable (never taken for 0).
class FamilyNumber
{
public:
    FamilyNumber(const VaultCore& store, const FamilyDescriptor& family, const QString& tenantId);

    bool unreadable() const { return frame.state() == FamilyFrame::State::Unreadable; }
    bool refuseUnreadable(QString* error) const { return frame.refuseUnreadable(error); }
    const std::optional<double>& value() const { return number; }
    const QString& key() const { return frame.key(); }

    // Stores the number under the family's key (read earlier, as the frame is not kept open) with two
    // decimals, inside the caller's writer; false with the frame's saving text when it is refused.
    static bool write(VaultCore& writable, const FamilyDescriptor& family, const QString& key, double value,
                      QString* error);

private:
    FamilyFrame frame;
    std::optional<double> number;
};

} // namespace zuvenika
