#pragma once
#include "pages/documents/industry/CertifyInvoiceRegister.h"
#include "store/families/industry/health/BiomedicalWasteAutoclaveLot.h"
namespace zuvenika {
// Biomedical waste invoiced once the autoclave spore test passed and the destruction certificate named.
extern const CertifyDefinition<BiomedicalWasteAutoclaveLot>& kBioWasteRegister;
} // namespace zuvenika
