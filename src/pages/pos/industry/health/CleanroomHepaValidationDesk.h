#pragma once
#include "pages/pos/industry/VerifyBillDesk.h"
#include "store/families/industry/health/CleanroomHepaValidationJob.h"
namespace zuvenika {
// Cleanroom validations receipted once the particle count typed is within the class limit.
extern const DeskDefinition<CleanroomHepaValidationJob>& kCleanroomHepaValidationDesk;
} // namespace zuvenika
