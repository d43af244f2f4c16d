#pragma once

#include "pages/industry/DeskDefinition.h"
#include "ui/registers/RecordRegister.h"

namespace zuvenika {

// A member's description under the title of its page-list row: the title is written once, in the
// row, and the description may leave its own empty. A row without a title (not on the hub) keeps
// the description's. A copy: the frame is run from it while the dialog is open.
template <typename R>
RecordRegister<R> titledAs(RecordRegister<R> reg, const char* title)
{
    if (*title)
        reg.frame.title = title;
    return reg;
}

template <typename R>
industry::DialogSpec<R> titledAs(industry::DialogSpec<R> spec, const char* title)
{
    if (*title)
        spec.reg.frame.title = title;
    return spec;
}

template <typename R>
DeskDefinition<R> titledAs(DeskDefinition<R> definition, const char* title)
{
    if (*title)
        definition.title = title;
    return definition;
}

} // namespace zuvenika
