#pragma once
#include "pages/documents/industry/CertifyInvoiceRegister.h"
#include "store/families/industry/construction/EwasteItadManifest.h"
namespace zuvenika {
// E-waste lots invoiced once the data wipe is certified and the permit clearance given.
extern const CertifyDefinition<EwasteItadManifest>& kEwasteItadRegister;
} // namespace zuvenika
