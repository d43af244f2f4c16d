#pragma once
#include "pages/documents/industry/CertifyInvoiceRegister.h"
#include "store/families/industry/agro/ThermalBoilerLaggingProject.h"
namespace zuvenika {
// Contracting work certified and invoiced on the documents page, each behind its own check: boiler
// lagging under the vessel certificate, export honey under its moisture, a treatment plant under
// its permeate TDS, a paved section under its compaction and a sprinkler system under its test
// pressure, each with the signed reference that goes with it.
extern const CertifyDefinition<ThermalBoilerLaggingProject>& kBoilerLaggingRegister;
} // namespace zuvenika
