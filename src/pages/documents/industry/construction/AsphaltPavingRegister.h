#pragma once
#include "pages/documents/industry/CertifyInvoiceRegister.h"
#include "store/families/industry/construction/AsphaltRoadPavingSection.h"
namespace zuvenika {
// A paved section certified and invoiced once its compaction passes.
extern const CertifyDefinition<AsphaltRoadPavingSection>& kAsphaltPavingRegister;
} // namespace zuvenika
