#pragma once

#include "core/CredentialType.h"

namespace zuvenika {

// How a credential card is drawn: its kind and its theme preset (0 to 17; anything else draws as 0).
struct CredentialOptions
{
    CredentialType type = CredentialType::StaffIdCard;
    int themeIndex = 0;
};

} // namespace zuvenika
