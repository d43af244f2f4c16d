#pragma once
// Moved; the lead rewrites the includes and removes this file.
#include "store/families/industry/agro/CyberSocPentestRetainer.h"
#include "store/families/industry/transport/MarineDredgingPilingJob.h"
#include "store/families/industry/agro/FlowerColdChainExportLot.h"
