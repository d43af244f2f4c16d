/*
 * Defines the faceOf templates, which turn a VaultDatabase reference into one of its faces by
 * implicit conversion, without a copy, and instantiates them for callers that see only their
 * declarations.
 */
#include "store/VaultFaces.h"

#include "store/VaultDatabase.h"

namespace zuvenika {

template <typename Face>
Face& faceOf(VaultDatabase& whole)
{
    return whole;
}

template <typename Face>
const Face& faceOf(const VaultDatabase& whole)
{
    return whole;
}

// Instantiates both the mutable and const forms; a face not listed below fails at link time.
#define ZUVENIKA_FACE_OF(Face)                                                                                         \
    template Face& faceOf<Face>(VaultDatabase&);                                                                       \
    template const Face& faceOf<Face>(const VaultDatabase&)

ZUVENIKA_FACE_OF(VaultCore);
ZUVENIKA_FACE_OF(AgroVault);
ZUVENIKA_FACE_OF(ConstructionVault);
ZUVENIKA_FACE_OF(EnergyVault);
ZUVENIKA_FACE_OF(HealthVault);
ZUVENIKA_FACE_OF(HospitalityVault);
ZUVENIKA_FACE_OF(ServicesVault);
ZUVENIKA_FACE_OF(TransportVault);
ZUVENIKA_FACE_OF(WarehouseVault);

#undef ZUVENIKA_FACE_OF

} // namespace zuvenika
