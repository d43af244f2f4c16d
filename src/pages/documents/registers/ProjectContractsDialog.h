#pragma once

#include "store/families/contracts/ProjectMilestoneContract.h"
#include "ui/registers/RecordRegister.h"

namespace zuvenika {

// The register of project contracts billed in stages: records a contract with its sum and
// retention, bills interim payment certificates net of the retention and finally releases the
// retention held. Its header button opens its page's tender and bid bonds register over it; it
// opens whatever the role's rights, view-only below full access.
extern const RecordRegister<ProjectMilestoneContract> kProjectContractsRegister;

// The client preset when the tenant has no customers.
QString projectContractSampleClient();

} // namespace zuvenika
