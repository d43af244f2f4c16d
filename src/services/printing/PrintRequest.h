#pragma once

#include <QDeadlineTimer>

#include <optional>

namespace zuvenika {

// What a print is for. Only the receipt of a sale may carry the drawer's pulse (when it took cash
// and the drawer hangs on a raw receipt printer); a reprint and a test print never open the drawer.
// answerBy: when the answer of a job on a print queue is due (the follow constant from its
// hand-over when empty); a sale shares one window between its receipt and its drawer pulse.
struct PrintRequest
{
    bool sale = false;
    std::optional<QDeadlineTimer> answerBy;
};

} // namespace zuvenika
