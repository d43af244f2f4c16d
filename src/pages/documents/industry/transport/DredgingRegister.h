#pragma once
#include "pages/documents/industry/CertifyInvoiceRegister.h"
#include "store/families/industry/transport/MarineDredgingPilingJob.h"
namespace zuvenika {
// Infrastructure work certified and invoiced on the documents page: a dredged channel under its
// surveyed depth, a subsea wavelength under its measured fibre loss, and a locomotive overhaul, a
// grid battery and a stressed bridge span each under its signed test, each with its reference.
extern const CertifyDefinition<MarineDredgingPilingJob>& kDredgingRegister;
} // namespace zuvenika
