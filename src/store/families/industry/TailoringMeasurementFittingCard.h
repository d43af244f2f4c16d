#pragma once
// Moved; the lead rewrites the includes and removes this file.
#include "store/families/industry/hospitality/TailoringMeasurementFittingCard.h"
