#pragma once

// The records of the contract families, declared for the store's class header; each is
// defined in its own header beside this one.
namespace zuvenika {

struct AmcServiceContract;
struct EquipmentRentalContract;
struct InsuranceSplitClaimRecord;
struct ProjectMilestoneContract;
struct UtilitySubMeterReading;

} // namespace zuvenika
