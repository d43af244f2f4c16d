#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/health/PackagingPrintRunOrder.h"
namespace zuvenika {
// Carton print runs invoiced per unit with the plates, once the migration test passed and the
// packaging certificate is given.
extern const industry::DialogSpec<PackagingPrintRunOrder>& kPackagingPrintRunRegister;
} // namespace zuvenika
