#pragma once
#include "pages/documents/industry/CertifyInvoiceRegister.h"
#include "store/families/industry/construction/ArchitecturalDesignMilestone.h"
namespace zuvenika {
// Design milestones billed as a share of the budget once the drawings are approved and stamped.
extern const CertifyDefinition<ArchitecturalDesignMilestone>& kDesignMilestoneRegister;
} // namespace zuvenika
