#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/warehouse/SecurityGuardPostContract.h"
namespace zuvenika {
// Manned guard posts enrolled and billed together once a month.
extern const industry::DialogSpec<SecurityGuardPostContract>& kGuardPostsDesk;
} // namespace zuvenika
