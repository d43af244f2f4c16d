#pragma once

// What a family's operations file builds on: the store, the frame's list and registry, the field
// tables its records' definitions come from, the shared postings and the refusal helper.
#include "core/AppConstants.h"
#include "store/VaultDatabase.h"
#include "store/common/OperationHelpers.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/FamilyPostings.h"
#include "store/frame/FamilyFields.h"
#include "store/frame/FamilyList.h"
#include "store/frame/FamilyRegistry.h"
