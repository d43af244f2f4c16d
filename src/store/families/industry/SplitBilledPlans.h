#pragma once
// Moved; the lead rewrites the includes and removes this file.
#include "store/families/industry/health/PhysioRehabCarePlan.h"
#include "store/families/industry/health/DiagnosticRadiologyOrder.h"
#include "store/families/industry/health/PediatricTherapyIepPlan.h"
