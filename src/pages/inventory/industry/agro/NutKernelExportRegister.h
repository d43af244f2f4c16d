#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/agro/NutKernelExportRoastLot.h"
namespace zuvenika {
// Vacuum cartons of nut kernels invoiced once the peroxide value is read and the certificate given.
extern const industry::DialogSpec<NutKernelExportRoastLot>& kNutKernelExportRegister;
} // namespace zuvenika
