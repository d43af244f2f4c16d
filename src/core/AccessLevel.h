#pragma once

#include <QtGlobal>

namespace zuvenika {

// Access to one permission key. Ordered: a higher value grants more.
enum class AccessLevel : qint32 {
    Locked = 0,     // not shown
    ViewOnly = 1,   // shown, every change refused
    FullAccess = 2, // shown and editable
};

} // namespace zuvenika
