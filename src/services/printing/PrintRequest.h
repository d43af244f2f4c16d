#pragma once

#include <QDeadlineTimer>

#include <functional>

#include <optional>

namespace zuvenika {

// What a print is for. Only the receipt of a sale may carry the drawer's pulse (when it took cash
// and the drawer hangs on a raw receipt printer); a reprint and a test print never open the drawer.
// answerBy: when the answer of a job on a print queue is due (the follow constant from its
// hand-over when empty); a sale shares one window between its receipt and its drawer pulse.
// handedOver: called once the document's job is given to a queue (or refused by it), before its
// answer is awaited, so that a sale's drawer pulse goes into the queue right behind its receipt.
struct PrintRequest
{
    bool sale = false;
    std::optional<QDeadlineTimer> answerBy;
    std::function<void()> handedOver{};
};

} // namespace zuvenika
