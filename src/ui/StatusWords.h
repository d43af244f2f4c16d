#pragma once

#include <QString>

namespace zuvenika {

// A state as the store keeps it ("ready_on_rack", "in_transit_sealed", "completed") in the words a
// shop reads ("Ready on Rack", "In Transit Sealed", "Completed"): each word capitalised, the short
// joining words ("on", "to", "of", "and", ...) kept small after the first. A text already in words
// (any capital in it) is shown as it is.
class StatusWords
{
public:
    static QString of(const QString& code);
};

} // namespace zuvenika
