#pragma once

namespace zuvenika {

// The kinds of credential card; the numbers are stored and passed between dialogs.
enum class CredentialType { StaffIdCard = 0, EventBadge = 1, BusinessCard = 2 };

} // namespace zuvenika
