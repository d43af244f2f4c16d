#pragma once
#include "pages/documents/industry/CertifyInvoiceRegister.h"
#include "store/families/industry/construction/BridgePostTensionSpanJob.h"
namespace zuvenika {
// A stressed bridge span certified and invoiced once its signed test passed.
extern const CertifyDefinition<BridgePostTensionSpanJob>& kBridgeSpanRegister;
} // namespace zuvenika
