#pragma once

// The importer has its own folder now; this keeps callers that still include it from here
// building until they name the new place.
#include "services/quickbooks/QuickBooksImporter.h"
