#pragma once

// What this sector's operations files build on: the industry kit and the sector's face, whose members
// they define.
#include "store/families/industry/IndustryKit.h"
#include "store/families/industry/energy/EnergyVault.h"
