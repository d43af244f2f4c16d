#pragma once

namespace zuvenika {

class VaultCore;

// What each sector's face (HealthVault and the others) builds on: the core of the store it stands
// in, which its members' bodies read and write through core(). VaultDatabase hands every face its core.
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
