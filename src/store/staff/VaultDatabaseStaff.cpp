// Staff members of a tenant with their encrypted personal fields, and the login credentials.
#include "store/VaultCore.h"
#include "store/common/FieldContexts.h"

#include "core/CredentialCardRenderer.h"
#include "store/common/RowById.h"
#include "store/staff/StaffMember.h"
#include "store/common/StatementGuard.h"

#include <QCryptographicHash>

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <sqlite3.h>

namespace zuvenika {

namespace {


// Current credential form: "pbkdf2_sha256$" iterations "$" salt (32 hex) "$" digest (64 hex).
const QString kCurrentPrefix = QStringLiteral("pbkdf2_sha256$");
// Sixteen bytes are the 32 hex digits of the stored form. verifyStaffCredential rejects any other
// length, so changing this value locks out the credentials already stored.
constexpr int kSaltBytes = 16;
// deriveKeyPbkdf2 is given a bare pointer and no length, so this must stay as large as what it
// writes.
constexpr int kDigestBytes = 32;
// It also bounds how long one damaged or foreign row can keep a sign-in busy.
constexpr int kMaxIterations = 10000000; // a stored count above this is not ours

// Older form: "s1$" salt "$" iterated SHA-256; still verified so existing staff can sign in.
const QString kLegacyPrefix = QStringLiteral("s1$");
// Part of the hashed text: with any other value no "s1$" credential would verify.
const QByteArray kLegacyContext = QByteArrayLiteral("zuvenika-staff-v1:");

// The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both
// sides. Its time does not depend on where the contents differ.
bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    return a.size() == b.size() && CRYPTO_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}

// Returns an empty array on failure. The expected digest has 32 bytes, so sameBytes can never take
// a failed derivation for a match.
QByteArray pbkdf2(const QString& pin, const QByteArray& salt, int iterations)
{
    QByteArray out(kDigestBytes, '\0');
    QByteArray password = pin.toUtf8();
    const bool ok = CryptoVault::deriveKeyPbkdf2(password, salt, iterations,
                                                 reinterpret_cast<unsigned char*>(out.data()));
    // The UTF-8 copy of the PIN is wiped on success and failure alike; a plain fill could be
    // optimised away.
    OPENSSL_cleanse(password.data(), size_t(password.size()));
    return ok ? out : QByteArray();
}

// The salt goes in as its text, not as decoded hex, and is added again in each of the 4096 further
// rounds. Stored credentials depend on this exact order of bytes.
QByteArray legacyDigest(const QString& pin, const QString& salt)
{
    const QByteArray saltBytes = salt.toUtf8();
    QByteArray h = QCryptographicHash::hash(kLegacyContext + saltBytes + ':' + pin.toUtf8(), QCryptographicHash::Sha256);
    for (int i = 0; i < 4096; ++i)
        h = QCryptographicHash::hash(h + saltBytes, QCryptographicHash::Sha256);
    return h.toHex();
}

// Conditional columns keep the stored value when the new one is empty.
QString keepUnlessGiven(const char* column)
{
    return QStringLiteral("%1=CASE WHEN excluded.%1 != '' THEN excluded.%1 ELSE staff_members.%1 END")
        .arg(QLatin1String(column));
}

// Two groups of columns: those in the first list take the new value even when it is empty, so a
// phone number can be cleared, while those in the second keep the stored value. A partial record
// therefore cannot wipe a PIN or photo.
QByteArray staffUpsertSql()
{
    QStringList sets;
    for (const char* c : {"name", "employee_id", "position", "department", "phone_enc", "salary_enc",
                          "salary_currency", "status", "card_serial", "card_version", "card_revoked",
                          "commission_rate"})
        sets << QStringLiteral("%1=excluded.%1").arg(QLatin1String(c));
    for (const char* c : {"role_id", "role_name", "email_enc", "national_id_enc", "emergency_contact_enc",
                          "blood_group", "branch_location", "join_date", "card_expiry_date", "photo_b64",
                          "login_pin_hash"})
        sets << keepUnlessGiven(c);
    // The ids are unique across tenants, so a conflict may hit another tenant's member. The WHERE
    // at the end then leaves that row alone and no row is changed, which upsertStaffMember reports
    // as a failure.
    return QStringLiteral(
               "INSERT INTO staff_members(id, tenant_id, name, employee_id, position, department, phone_enc, "
               "salary_enc, salary_currency, status, role_id, role_name, email_enc, national_id_enc, blood_group, "
               "emergency_contact_enc, branch_location, join_date, card_expiry_date, photo_b64, card_serial, "
               "card_version, card_revoked, login_pin_hash, commission_rate) "
               "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
               "ON CONFLICT(id) DO UPDATE SET %1 WHERE staff_members.tenant_id = excluded.tenant_id;")
        .arg(sets.join(QStringLiteral(", ")))
        .toUtf8();
}

} // namespace

// An empty result means that no credential could be made, from a blank PIN or a failed random
// source or derivation. Callers must not store it as a hash.
QString VaultCore::hashStaffCredential(const QString& pin)
{
    const QString typed = pin.trimmed();
    if (typed.isEmpty())
        return QString();
    QByteArray salt(kSaltBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), kSaltBytes) != 1)
        return QString();
    // The count is written into the credential, so raising it later does not invalidate the ones
    // already stored.
    const int iterations = CryptoVault::stretching();
    const QByteArray digest = pbkdf2(typed, salt, iterations);
    if (digest.isEmpty())
        return QString();
    return kCurrentPrefix + QString::number(iterations) + u'$' + QString::fromLatin1(salt.toHex()) + u'$'
        + QString::fromLatin1(digest.toHex());
}

// Looks at the form only. A credential with another iteration count is still current and is not
// rehashed at sign-in.
bool VaultCore::staffCredentialIsCurrent(const QString& stored)
{
    return stored.trimmed().startsWith(kCurrentPrefix);
}

// The prefix of the stored value selects the form. A value with a known prefix but broken contents
// is refused and never falls through to an older form.
bool VaultCore::verifyStaffCredential(const QString& pin, const QString& stored)
{
    const QString typed = pin.trimmed();
    const QString value = stored.trimmed();
    if (typed.isEmpty() || value.isEmpty())
        return false;
    if (value.startsWith(kCurrentPrefix)) {
        // Empty parts are kept, so a missing salt shows up as a wrong length instead of shifting
        // the digest into its place.
        const QStringList parts = value.mid(kCurrentPrefix.size()).split(u'$', Qt::KeepEmptyParts);
        if (parts.size() != 3)
            return false;
        bool numeric = false;
        const int iterations = parts[0].toInt(&numeric);
        const QByteArray salt = QByteArray::fromHex(parts[1].toLatin1());
        const QByteArray expected = QByteArray::fromHex(parts[2].toLatin1());
        // fromHex skips characters that are not hex, so damaged text comes out short and is caught
        // by the size checks.
        if (!numeric || iterations < 1 || iterations > kMaxIterations || salt.size() != kSaltBytes
            || expected.size() != kDigestBytes)
            return false;
        return sameBytes(pbkdf2(typed, salt, iterations), expected);
    }
    if (value.startsWith(kLegacyPrefix)) {
        // Here the prefix is split along with the rest: "s1", the salt and the digest make the
        // three parts.
        const QStringList parts = value.split(u'$', Qt::KeepEmptyParts);
        if (parts.size() != 3)
            return false;
        return sameBytes(legacyDigest(typed, parts[1]), parts[2].toLower().toLatin1());
    }
    // Oldest form: the PIN itself. Compared as digests so the time does not depend on where they differ.
    return sameBytes(QCryptographicHash::hash(typed.toUtf8(), QCryptographicHash::Sha256),
                     QCryptographicHash::hash(value.toUtf8(), QCryptographicHash::Sha256));
}

namespace {

// staffFromRow reads these columns by position, so a column added or moved here must be changed
// there too.
constexpr char kStaffColumns[] =
    "SELECT id, tenant_id, name, employee_id, position, department, phone_enc, salary_enc, salary_currency, status, "
    "role_id, role_name, email_enc, national_id_enc, blood_group, emergency_contact_enc, branch_location, join_date, "
    "card_expiry_date, photo_b64, card_serial, card_version, card_revoked, login_pin_hash, "
    "COALESCE(commission_rate, 0) FROM staff_members";

// open(id, stored) gives the plain text of one of the member's encrypted fields.
template <typename Open>
StaffMember staffFromRow(const StatementGuard& q, const Open& open)
{
    StaffMember m;
    m.id = q.text(0);
    m.tenant_id = q.text(1);
    m.name = q.text(2);
    m.employee_id = q.text(3);
    m.position = q.text(4);
    m.department = q.text(5);
    m.phone = open(m.id, q.text(6));
    // The salary is stored as encrypted text, such as "1250.00". Text that is empty or not a
    // number reads as 0.
    bool number = false;
    const double salary = open(m.id, q.text(7)).toDouble(&number);
    m.basic_salary = number ? salary : 0.0;
    m.salary_currency = q.text(8);
    m.status = q.text(9);
    m.role_id = q.text(10);
    m.role_name = q.text(11);
    m.email = open(m.id, q.text(12));
    m.national_id = open(m.id, q.text(13));
    m.blood_group = q.text(14);
    m.emergency_contact = open(m.id, q.text(15));
    m.branch_location = q.text(16);
    m.join_date = q.text(17);
    m.card_expiry_date = q.text(18);
    m.photo_base64 = q.text(19);
    m.card_serial = q.text(20);
    // The same lower bounds are applied when writing, so older rows and new ones read alike.
    m.card_version = qMax(1, q.integer(21));
    m.card_revoked = q.integer(22) != 0;
    m.login_pin_hash = q.text(23);
    m.commission_rate = qMax(0.0, q.real(24));
    // The counterpart of upsertStaffMember, which fills an empty position from the role name.
    if (m.role_name.isEmpty() && !m.position.isEmpty())
        m.role_name = m.position;
    return m;
}

} // namespace

QList<StaffMember> VaultCore::getStaffMembers(const QString& tenantId) const
{
    QList<StaffMember> out;
    visitStaffMembers(tenantId, [&](StaffMember&& r) { out.append(std::move(r)); });
    return out;
}

// The visitor runs with the lock held and the query still open, so it should be short. Each member
// is handed over as an rvalue and may be moved from. A closed store visits nobody.
void VaultCore::visitStaffMembers(const QString& tenantId, const std::function<void(StaffMember&&)>& visit) const
{
    QMutexLocker lock(&mutex);
    if (!db)
        return;
    const auto open = [this](const QString& id, const QString& stored) { return dec(kStaff, id, stored); };
    StatementGuard q(db, QLatin1String(kStaffColumns) + QLatin1String(" WHERE tenant_id = ? ORDER BY name ASC;"),
                     StatementGuard::Fixed);
    q.bind(1, tenantId);
    while (q.next())
        visit(staffFromRow(q, open));
}

// Reads through the same columns and the same staffFromRow as the full list, so both give
// identical members.
bool VaultCore::findStaffMember(const QString& tenantId, const QString& staffId, StaffMember* out) const
{
    QMutexLocker lock(&mutex);
    const auto open = [this](const QString& id, const QString& stored) { return dec(kStaff, id, stored); };
    return readRowById(db, QLatin1String(kStaffColumns), tenantId, staffId, out,
                       [&](const StatementGuard& q) { return staffFromRow(q, open); });
}

// Works on a copy, so a new id, the card defaults and the hash are not passed back to the caller.
// The hash is made before the write starts, and a failure there leaves the stored member
// unchanged.
bool VaultCore::upsertStaffMember(const StaffMember& member, bool queueSync)
{
    StaffMember m = member;
    if (m.id.isEmpty())
        m.id = newUuid();
    CredentialCardRenderer::ensureCredentialDefaults(m);
    if (m.position.trimmed().isEmpty() && !m.role_name.trimmed().isEmpty())
        m.position = m.role_name.trimmed();
    const QString typed = m.login_password.trimmed();
    m.login_password.clear(); // the typed text goes no further than this
    // A hash that came with the member wins over a typed password, which is then dropped.
    if (!typed.isEmpty() && m.login_pin_hash.trimmed().isEmpty()) {
        m.login_pin_hash = hashStaffCredential(typed);
        if (m.login_pin_hash.isEmpty())
            return false;
    }

    static const QByteArray sql = staffUpsertSql();
    return writeAndAnnounce(
        [&] {
            // Every encrypted field must encrypt; a failure never leaves clear text behind.
            bool encrypted = true;
            // An empty field stays empty and does not count as a failure; empty output for a
            // filled field does. The flag collects the result of all five fields and is tested
            // once before the write.
            auto sealed = [&](const QString& plain) {
                if (plain.isEmpty())
                    return QString();
                const QString out = enc(kStaff, m.id, plain);
                encrypted = encrypted && !out.isEmpty();
                return out;
            };
            const QString phone = sealed(m.phone);
            // Two decimals, so 1250.5 is stored as "1250.50". Zero is encrypted too, as "0.00".
            const QString salary = sealed(QString::number(m.basic_salary, 'f', 2));
            const QString email = sealed(m.email);
            const QString nationalId = sealed(m.national_id);
            const QString emergency = sealed(m.emergency_contact);
            if (!encrypted)
                return false;
            StatementGuard q(db, sql.constData());
            // The values follow the column order of staffUpsertSql, and most are plain strings, so
            // a swapped pair would not fail to compile.
            q.bindAll(m.id, m.tenant_id, m.name, m.employee_id, m.position, m.department, phone, salary,
                      m.salary_currency, m.status, m.role_id, m.role_name, email, nationalId, m.blood_group, emergency,
                      m.branch_location, m.join_date, m.card_expiry_date, m.photo_base64, m.card_serial,
                      qMax(1, m.card_version), m.card_revoked, m.login_pin_hash, qMax(0.0, m.commission_rate));
            if (!q.exec() || sqlite3_changes(db) == 0)
                return false; // also: the id belongs to another tenant's member
            // Reached only after the row was written. Without queueSync the change stays in this
            // store.
            if (queueSync) {
                QJsonObject payload = m.toSyncJson();
                // Only the salted credential travels, never the typed PIN.
                if (!m.login_pin_hash.isEmpty())
                    payload.insert(QStringLiteral("login_pin_hash"), m.login_pin_hash);
                enqueueOutboxUnlocked(m.tenant_id, QStringLiteral("staff_member"), m.id, m.id, QStringLiteral("upsert"),
                                      payload);
            }
            return true;
        },
        DataChanged | PermissionsChanged, QStringLiteral("Team member saved"));
}

bool VaultCore::deleteStaffMember(const QString& tenantId, const QString& staffId)
{
    return writeAndAnnounce(
        [&] {
            // The tenant is part of the condition, so an id from another tenant deletes nothing.
            StatementGuard q(db, "DELETE FROM staff_members WHERE tenant_id = ? AND id = ?;");
            return q.bindAll(tenantId, staffId).exec();
        },
        DataChanged);
}

} // namespace zuvenika
