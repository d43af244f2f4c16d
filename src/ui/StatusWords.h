#pragma once

#include <QString>

namespace zuvenika {

// A record's state as the store keeps it, in the words a shop reads: a joined code by the codes'
// one rule (CodeWords: "ready_on_rack" reads "Ready on rack"), and a state of one lower-case word
// ("completed") with its capital ("Completed"). Any other text is shown as it is.
class StatusWords
{
public:
    StatusWords() = delete;

    static QString of(const QString& state);
};

} // namespace zuvenika
