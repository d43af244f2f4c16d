#pragma once

namespace zuvenika {

class VaultDatabase;

// One face of the whole store (VaultCore, or a sector's face such as HealthVault), reached from a
// reference to the whole without its definition: a unit that reads one sector includes that face's
// header and this one, and is not rebuilt when another sector's members change.
template <typename Face>
Face& faceOf(VaultDatabase& whole);
template <typename Face>
const Face& faceOf(const VaultDatabase& whole);

} // namespace zuvenika
