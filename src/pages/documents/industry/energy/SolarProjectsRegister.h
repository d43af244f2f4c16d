#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/energy/SolarEpcCocProject.h"
namespace zuvenika {
// Solar installations opened with their deposit invoiced, the balance billed once the certificate
// of compliance and its engineer are entered.
extern const industry::DialogSpec<SolarEpcCocProject>& kSolarProjectsRegister;
} // namespace zuvenika
