#pragma once
#include "pages/documents/industry/CertifyInvoiceRegister.h"
#include "store/families/industry/energy/BiogasDigesterPlantProject.h"
namespace zuvenika {
// Digester plants invoiced at handover once the leak-pressure test passed and commissioning is named.
extern const CertifyDefinition<BiogasDigesterPlantProject>& kBiogasPlantRegister;
} // namespace zuvenika
