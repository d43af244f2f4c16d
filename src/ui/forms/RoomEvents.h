#pragma once

#include <QEvent>

namespace zuvenika {

// Whether an event may change the room a box's frame, padding and icons leave its text: a new look,
// font or size, or its showing.
inline bool mayChangeTextRoom(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::Polish:
    case QEvent::StyleChange:
    case QEvent::FontChange:
    case QEvent::Resize:
    case QEvent::Show:
        return true;
    default:
        return false;
    }
}

} // namespace zuvenika
