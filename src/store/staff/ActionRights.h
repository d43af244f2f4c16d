#pragma once

#include "core/AccessLevel.h"

#include <QString>

#include <span>

namespace zuvenika {

class VaultCore;

// The actions that move money or show pay, keys or the books, each with the right it needs. The
// code that does the work asks here for the role operating now, so every way to the action (a
// menu, a key, the quick launcher, a dialog opened from another page) meets the same check.
// docs/rights.md lists the same table.
class ActionRights
{
public:
    // The right "owner": an owner-type role (the owner, or an administrator), whatever its matrix.
    static constexpr char kOwnerRight[] = "owner";

    struct Rule
    {
        const char* action; // "promotion.save"
        const char* what;   // what the user tried, as the refusal names it
        const char* right;  // a permission key, or kOwnerRight
        AccessLevel level;  // the least level of that key
    };
    static std::span<const Rule> rules();
    // The slugs of the owner-type roles.
    static bool isOwnerSlug(const QString& slug);
    // The rule of an action; null for an action not listed.
    static const Rule* find(const QString& action);

    // Whether the role operating now may do the action; an action not listed is refused.
    static bool allows(const VaultCore& store, const QString& action);
    // Empty when allowed; otherwise the text that says which right the role lacks.
    static QString refusal(const VaultCore& store, const QString& action);
};

} // namespace zuvenika
