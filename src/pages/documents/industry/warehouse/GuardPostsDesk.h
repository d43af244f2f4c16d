#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/SecurityGuardPostContract.h"
namespace zuvenika {
// Manned guard posts enrolled and billed together once a month.
extern const industry::DialogSpec<SecurityGuardPostContract>& kGuardPostsDesk;
} // namespace zuvenika
