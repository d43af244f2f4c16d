#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/transport/ContainerDepotDemurrageStay.h"
namespace zuvenika {
// Containers gated out of the depot against their customs release order, the handling and the
// demurrage beyond the free days receipted.
extern const RecordRegister<ContainerDepotDemurrageStay> kContainerDepotDemurrageDesk;
} // namespace zuvenika
