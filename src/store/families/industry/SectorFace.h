#pragma once

#include "store/VaultCore.h"

namespace zuvenika {

// What each sector's face (HealthVault and the others, in <sector>/<Sector>Vault.h) builds on: the core
// of the store it stands in, which its members' bodies read and write through core(). VaultDatabase
// hands every face its core. A face takes this constructor by a using-declaration, which keeps it
// protected wherever the face writes it. Beside each face, the sector's Records.h declares the records
// the face names (each defined in its own header there), and <Sector>Operations.h, which the sector's
// sources and nothing else include, joins the face to the industry kit and opens the kit's names.
class SectorFace
{
protected:
    explicit SectorFace(VaultCore* store) : coreStore(*store) {}
    SectorFace(const SectorFace&) = delete; // a face stands only in the store it was made for

    VaultCore& core() { return coreStore; }
    const VaultCore& core() const { return coreStore; }

private:
    VaultCore& coreStore;
};

} // namespace zuvenika
