#pragma once

#include "store/VaultCore.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/services/ServicesVault.h"
#include "store/families/industry/transport/TransportVault.h"
#include "store/families/industry/warehouse/WarehouseVault.h"

namespace zuvenika {

// The one local store, as every page, service and test names it: the core face (VaultCore.h: the
// engine, the areas, the record families outside the industry sectors) joined to each sector's face.
// The faces are plain bases, none deriving from the core: a pointer to any member converts to a pointer
// to a member of this class, and each sector's face reaches the core through the reference it is given.
//
// The rules of the sector faces: each operation commits whole, in one commit, or changes nothing and
// answers false with the reason (in error, where it takes one); a stored value that cannot be read is
// never written over. Each getter lists its records newest first, none when nothing is stored or it
// cannot be read. One billed once its compliance gate is met checks the main party and the amount,
// then, when enforceComplianceGate is set, the family's gate; it numbers and fills the record, issues
// its document (copied to outDocument), writes its audit event and keeps the record first, all in one
// commit, or changes nothing and answers false with the reason in error. The record is completed in
// place on success only. An empty tenant id means the current tenant.
class VaultDatabase : public VaultCore,
                      public HealthVault,
                      public AgroVault,
                      public EnergyVault,
                      public TransportVault,
                      public ConstructionVault,
                      public ServicesVault,
                      public HospitalityVault,
                      public WarehouseVault
{
public:
    explicit VaultDatabase(QObject* parent = nullptr)
        : VaultCore(parent), HealthVault(this), AgroVault(this), EnergyVault(this), TransportVault(this),
          ConstructionVault(this), ServicesVault(this), HospitalityVault(this), WarehouseVault(this)
    {
    }
};

} // namespace zuvenika
