#pragma once

#include <QString>

class QJsonObject;

namespace zuvenika {

class VaultCore;

// What a cloud sign-in leaves on this computer, wherever it happens (the sign-in window, or the
// main window's prompt for an owner who signed in offline).
class CloudSession
{
public:
    // Stores the session of a sign-in reply: the token, the tenant configuration, the user profile,
    // the default roles and the operator; false (and nothing stored) without a token.
    static bool ingest(VaultCore* db, const QJsonObject& payload);
    // The remembered owner (local_owner_email) and, when password is not empty, its salted digest.
    static void storeOwnerCredentials(VaultCore* db, const QString& email, const QString& password);
};

} // namespace zuvenika
