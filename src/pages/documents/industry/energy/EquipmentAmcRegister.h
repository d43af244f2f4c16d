#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/energy/EquipmentAmcSlaContract.h"
namespace zuvenika {
// Maintenance contracts invoiced at enrolment, each visit's response held to the contract's hours.
extern const industry::DialogSpec<EquipmentAmcSlaContract>& kEquipmentAmcRegister;
} // namespace zuvenika
