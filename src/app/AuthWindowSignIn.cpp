// Behind "Sign In": the cloud account call with its offline owner fallback, the local staff
// sign-in, and storing a cloud session.
#include "app/AuthWindow.h"

#include "services/ApiClient.h"
#include "services/CloudSession.h"
#include "store/engine/CryptoVault.h"
#include "store/staff/StaffMember.h"
#include "store/VaultDatabase.h"

#include <QLineEdit>
#include <QPointer>

namespace zuvenika {

namespace {

// Both keys are read by tryOfflineOwnerLogin. forgetRememberedPassword removes only the hash, so
// the address can outlive the password it belonged to.
const QString kOwnerEmailKey = QStringLiteral("local_owner_email");
const QString kOwnerPassKey = QStringLiteral("local_owner_pass_hash");

// Accepts exactly 64 lower-case hex characters. A digest in capitals fails here, and
// tryOfflineOwnerLogin then treats it as no match.
bool looksLikeSha256Hex(const QString& text)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
    return hex.match(text).hasMatch();
}

} // namespace

// The identifier is trimmed but the password is not, so spaces in a password count. The "@"
// decides the route: an identifier without one is tried against local staff only and never reaches
// the cloud.
void AuthWindow::onLoginClicked()
{
    const QString identifier = loginIdentifierEdit->text().trimmed();
    const QString password = loginPasswordEdit->text();
    if (identifier.isEmpty() || password.isEmpty()) {
        setBusy(false, QStringLiteral("Please enter your email or Staff ID and password/PIN."));
        return;
    }

    if (!identifier.contains(u'@')) {
        if (tryLocalStaffLogin(identifier, password)) {
            accept();
            return;
        }
        // tryLocalStaffLogin has just reset and refilled this value, so a positive number belongs
        // to this very attempt.
        if (staffRetryAfterSeconds > 0)
            setBusy(false, QStringLiteral("Too many wrong PINs for this Staff ID. Try again in %1 seconds.")
                               .arg(staffRetryAfterSeconds));
        else
            setBusy(false, QStringLiteral("Invalid Staff ID or PIN. Ask your Administrator to set your Login PIN "
                                          "in Team & Payroll."));
        return;
    }

    // Status 0 with an empty body looks like a cloud that gave no answer, so a session without a
    // client still gets the offline owner and local staff attempts.
    if (!api) {
        handleLoginReply(identifier, password, 0, false, QJsonObject(),
                         QStringLiteral("The cloud service is not available in this session."));
        return;
    }
    QString addressError;
    if (!applyServerAddress(&addressError)) {
        setBusy(false, addressError);
        return;
    }
    setBusy(true, QStringLiteral("Signing you in..."));
    // The reply arrives after this method has returned, when the window may be gone. The QPointer
    // turns null in that case, where a plain pointer would dangle.
    QPointer<AuthWindow> self(this);
    api->post(QStringLiteral("/auth/login"),
              QJsonObject{{QStringLiteral("email"), identifier}, {QStringLiteral("password"), password}},
              [self, identifier, password](const ApiResponse& reply) {
                  if (!self)
                      return; // the window was closed meanwhile
                  self->handleLoginReply(identifier, password, reply.statusCode, reply.ok, reply.data, reply.error);
              });
}

// An empty field skips the check and hands the empty address to setBaseUrl. A refused address
// returns before the client is touched, and the caller shows the text left in error.
bool AuthWindow::applyServerAddress(QString* error)
{
    const QString address = serverUrlEdit->text().trimmed();
    if (!address.isEmpty() && !ApiClient::isAcceptableBaseUrl(address, error))
        return false;
    if (api)
        api->setBaseUrl(address);
    return true;
}

// Ends in one of four ways: signed in, handed to the verification dialog, handled offline, or an
// error on the window. A 5xx reply takes neither status branch, so the remembered password is kept
// but not tried.
void AuthWindow::handleLoginReply(const QString& identifier, const QString& password, int status, bool ok,
                                  const QJsonObject& body, const QString& error)
{
    if (ok) {
        // Checked before anything is stored, so a reply without a token leaves the remembered
        // owner and the session as they were.
        if (body.value(QStringLiteral("token")).toString().isEmpty()) {
            setBusy(false, QStringLiteral("The cloud service accepted the sign-in but sent no session token. "
                                          "Nothing was changed; please try again."));
            return;
        }
        rememberOwner(identifier, password);
        ingestAuthPayload(body);
        // Asked after ingestAuthPayload, so that the answer concerns the session just stored and
        // not the one before it.
        if (db && db->isOwnerAccountSession())
            db->rememberOwnerWorkspace();
        accept();
        return;
    }

    if (body.value(QStringLiteral("requires_email_verification")).toBool(false)) {
        setBusy(false, QString());
        const QJsonValue company = body.value(QStringLiteral("company_name"));
        // The sign-in form has no name field, so the address serves as the name too.
        const QJsonObject request{
            {QStringLiteral("company_name"), company.isString() ? company.toString() : QStringLiteral("Your Business")},
            {QStringLiteral("name"), identifier},
            {QStringLiteral("email"), identifier},
            {QStringLiteral("password"), password}};
        // A code drawn by an earlier resend is kept under this key, so the reopened dialog can
        // still check it. Cancelling the dialog ends the attempt without trying the offline or
        // staff routes.
        const QString expected = db ? db->getSecret(pendingCodeKey(identifier)) : QString();
        if (promptEmailVerificationDialog(request, expected))
            accept();
        return;
    }

    // Without any HTTP reply the remembered owner may work offline. A reply that refuses the
    // credentials never falls back to them, and the remembered password is forgotten.
    if (status == 0) {
        // handled means the password was right but the sign-in stopped later, for example when the
        // verification dialog was cancelled. Returning then keeps the generic error below from
        // replacing the message already set.
        bool handled = false;
        if (tryOfflineOwnerLogin(identifier, password, &handled) || handled)
            return;
    } else if (status >= 400 && status <= 499) {
        forgetRememberedPassword(identifier);
    }

    if (tryLocalStaffLogin(identifier, password)) {
        accept();
        return;
    }
    setBusy(false, error.isEmpty() ? QStringLiteral("Unable to sign in. Please check your credentials.") : error);
}

// Trimming and lower-casing give one key however the address was typed. Build the key here for
// reads and writes alike, or a verified owner would look unverified.
QString AuthWindow::emailVerifiedKey(const QString& email)
{
    return QStringLiteral("email_verified:") + email.trimmed().toLower();
}

QString AuthWindow::pendingCodeKey(const QString& email)
{
    return QStringLiteral("pending_verify_otp:") + email.trimmed().toLower();
}

// Also called by the verification dialog, so an owner is stored the same way after a sign-in and
// after a confirmed code.
void AuthWindow::storeOwnerCredentials(const QString& email, const QString& password)
{
    CloudSession::storeOwnerCredentials(db, email, password);
}

// A successful cloud sign-in also counts as proof of the address, which lets a later offline
// sign-in skip the verification dialog.
void AuthWindow::rememberOwner(const QString& identifier, const QString& password)
{
    if (!db)
        return;
    storeOwnerCredentials(identifier, password);
    db->setSecret(emailVerifiedKey(identifier), QStringLiteral("true"));
}

// Acts only when the refused address is the remembered one, so a failed sign-in with another
// address leaves the owner's offline access alone.
void AuthWindow::forgetRememberedPassword(const QString& identifier)
{
    if (!db)
        return;
    const QString remembered = db->getSecret(kOwnerEmailKey).trimmed();
    if (!remembered.isEmpty() && remembered.compare(identifier.trimmed(), Qt::CaseInsensitive) == 0)
        db->removeSecret(kOwnerPassKey);
}

// Returns true only when the window has already been accepted. False with handled unset means "not
// this owner or wrong password", and the caller goes on to the staff attempt.
bool AuthWindow::tryOfflineOwnerLogin(const QString& identifier, const QString& password, bool* handled)
{
    *handled = false;
    if (!db)
        return false;
    const QString email = db->getSecret(kOwnerEmailKey).trimmed();
    const QString stored = db->getSecret(kOwnerPassKey).trimmed();
    if (email.isEmpty() || stored.isEmpty() || email.compare(identifier, Qt::CaseInsensitive) != 0)
        return false;

    bool match = false;
    if (stored.startsWith(QLatin1String("PBKDF2:"))) {
        match = CryptoVault::verifyPin(password, stored);
    } else if (looksLikeSha256Hex(stored)) {
        // An older installation kept an unsalted digest: accept it this once and store the salted form.
        match = CryptoVault::secretsEqual(CryptoVault::sha256Hex(password.toUtf8()), stored);
        if (match) {
            // An empty result leaves the old digest in place, so a failed hash does not cost the
            // owner the offline sign-in.
            const QString upgraded = CryptoVault::hashPin(password);
            if (!upgraded.isEmpty())
                db->setSecret(kOwnerPassKey, upgraded);
        }
    }
    if (!match)
        return false;

    *handled = true;
    // A missing record reads as "false", so an address never confirmed goes through the dialog
    // even with the right password.
    if (db->getSecret(emailVerifiedKey(email), QStringLiteral("false")) == QLatin1String("true"))
        return openLocalOwnerSession();

    setBusy(false, QString());
    // Done before the tenant and profile are read: a staff sign-in may have saved its own profile
    // over the owner's, and the dialog would then show the wrong name.
    db->restoreRememberedOwnerWorkspace();
    const TenantConfig tenant = db->tenantConfig();
    const UserProfile profile = db->userProfile();
    const QJsonObject request{
        {QStringLiteral("company_name"), tenant.name.isEmpty() ? QStringLiteral("Your Business") : tenant.name},
        {QStringLiteral("name"), profile.name.isEmpty() ? email : profile.name},
        {QStringLiteral("email"), email},
        {QStringLiteral("phone"), tenant.phone},
        {QStringLiteral("password"), password}};
    if (promptEmailVerificationDialog(request, db->getSecret(pendingCodeKey(email)))) {
        accept();
        return true;
    }
    return false;
}

// Needs a non-null db, which the caller has checked. The workspace is restored first because the
// token is built from the restored profile's id.
bool AuthWindow::openLocalOwnerSession()
{
    if (!db->restoreRememberedOwnerWorkspace()) {
        setBusy(false, QStringLiteral("Your workspace could not be prepared. Please try again."));
        return false;
    }
    if (!db->setAuthToken(QStringLiteral("local-owner-session-") + db->userProfile().id)) {
        setBusy(false, QStringLiteral("Your session could not be saved. Please try again."));
        return false;
    }
    // Clears what a staff session leaves behind; otherwise the owner would carry on with that
    // operator id.
    db->setRoleOverrideId(QString());
    db->setActiveOperatorStaffId(QString());
    accept();
    return true;
}

// Prepares the whole staff session but leaves accept() to the caller. The retry seconds are reset
// first, so an old wait is not reported for a new attempt.
bool AuthWindow::tryLocalStaffLogin(const QString& identifier, const QString& pin)
{
    staffRetryAfterSeconds = 0;
    if (!db)
        return false;
    StaffMember member;
    QString tenantId;
    if (!db->authenticateLocalStaff(identifier, pin, &member, &tenantId, &staffRetryAfterSeconds))
        return false;

    TenantConfig tenant = db->tenantConfig();
    if (tenant.id != tenantId) {
        // Back into the owner's own workspace when it is that tenant, never a blank profile over it.
        const TenantConfig kept = TenantConfig::fromStoredJson(db->getSecret(QStringLiteral("local_owner_tenant_config")));
        if (!kept.id.isEmpty() && kept.id == tenantId) {
            tenant = kept;
        } else {
            tenant.id = tenantId;
            if (tenant.name.trimmed().isEmpty())
                tenant.name = QStringLiteral("My Business");
        }
        if (!db->saveTenantConfig(tenant))
            return false;
    }
    db->ensureDefaultRolesAndDepartments(tenantId);

    UserProfile profile;
    // completeLocalAccount looks for this prefix to tell a staff profile from an owner's, so
    // change both together.
    profile.id = QStringLiteral("staff:") + member.id;
    profile.tenant_id = tenantId;
    profile.name = member.name;
    // Staff without an e-mail address carry their employee id here, and in the next line those
    // without a role name carry their position.
    profile.email = member.email.trimmed().isEmpty() ? member.employee_id.trimmed() : member.email.trimmed();
    profile.role = member.role_name.trimmed().isEmpty() ? member.position.trimmed() : member.role_name.trimmed();
    profile.custom_role_id = member.role_id;
    profile.custom_role_name = member.role_name;
    profile.branch_id.clear();
    profile.branch_name = member.branch_location;
    profile.permissions.clear();
    if (!db->saveUserProfile(profile))
        return false;
    if (!db->setAuthToken(QStringLiteral("staff-local-session-") + member.id))
        return false;
    db->setRoleOverrideId(QString());
    db->setActiveOperatorStaffId(member.id);
    return true;
}

// The verification dialog uses the result to tell whether a session was started.
bool AuthWindow::ingestAuthPayload(const QJsonObject& payload)
{
    return CloudSession::ingest(db, payload);
}

} // namespace zuvenika
