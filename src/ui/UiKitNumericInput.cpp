/*
 * Gives a target one event filter, which the target owns, and marks it so that repeated calls add
 * no second.
 */
#include "ui/UiKit.h"

#include "ui/forms/RovezNumericInputFilter.h"

namespace zuvenika {

void UiKit::installRovezNumericInputFilter(QObject* target)
{
    if (!target || target->property("zs_numeric_filter_installed").toBool())
        return;
    target->setProperty("zs_numeric_filter_installed", true);
    target->installEventFilter(new RovezNumericInputFilter(target));
}

} // namespace zuvenika
