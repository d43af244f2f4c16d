// Employee-number schemes, formatting and the next free number.
#include "services/EmpNumberGenerator.h"

#include "core/Clock.h"
#include "store/VaultCore.h"

#include <QJsonDocument>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <limits>

namespace zuvenika {

namespace {

const QString kConfigKey = QStringLiteral("emp_num_config");

bool storeOpen(const VaultCore* store) { return store && store->isOpen(); }

// One selectable scheme. The key is what the configuration stores and what formatSample compares,
// so a new row also needs a branch there; without one it formats like "prefix_seq".
struct SchemeRow
{
    const char* key;
    const char* title;
    const char* sample;
};

constexpr SchemeRow kSchemes[] = {
    {"prefix_seq", "Prefix + Sequence", "EMP-0001, EMP-0002"},
    {"company_seq", "Company Initials + Sequence", "SPE-0001, SPE-0002"},
    {"year_seq", "Join Year + Sequence", "EMP-2026-0001"},
    {"year_month_seq", "Year & Month + Sequence", "EMP-202611-0001"},
    {"dept_seq", "Department Code + Sequence", "SAL-0001, FIN-0002"},
    {"role_seq", "Role Code + Sequence", "MGR-0001, CSH-0002"},
    {"country_dept_year_seq", "Country + Dept + Year + Sequence", "KE-SAL-26-0001"},
    {"numeric_payroll", "Numeric Payroll Number", "10001, 10002"},
    {"prefix_random", "Prefix + Unique 5-Digit Code", "EMP-84920"},
    {"custom_pattern", "Custom Pattern Template", "{COMP}/{DEPT}/{YY}/{SEQ}"},
    {"manual", "Manual Entry Only (Type Each ID)", "Entered manually per staff"},
};

// Where the number is proposed: the business, its country and the signed-in user's branch.
struct Context
{
    // These defaults are used only while the store is null or closed; an open store replaces all
    // three, even with empty text.
    QString companyName = QStringLiteral("Zuvenika Rovez");
    QString country = QStringLiteral("KE");
    QString branch = QStringLiteral("HQ");
};

// Keeps codes of up to three letters and shortens longer text to three: "ke" gives "KE", "Kenya"
// gives "KEN".
QString countryPart(const QString& country)
{
    const QString c = country.trimmed().toUpper();
    if (c.isEmpty())
        return QStringLiteral("KE");
    return c.size() >= 4 ? c.left(3) : c;
}

QString prefixPart(const QString& prefix)
{
    const QString p = prefix.trimmed().toUpper();
    return p.isEmpty() ? QStringLiteral("EMP") : p;
}

} // namespace

QList<EmpNumberScheme> EmpNumberGenerator::availableSchemes()
{
    QList<EmpNumberScheme> out;
    for (const SchemeRow& r : kSchemes)
        out.append({QString::fromUtf8(r.key), QString::fromUtf8(r.title), QString::fromUtf8(r.sample)});
    return out;
}

EmpNumberConfig EmpNumberGenerator::loadConfig(const VaultCore* store)
{
    if (!store)
        return EmpNumberConfig();
    const QString text = store->getSecret(kConfigKey, QString());
    if (text.isEmpty())
        return EmpNumberConfig();
    // Text that is not a JSON object yields an empty object here, which fromJson answers with the
    // defaults.
    return EmpNumberConfig::fromJson(QJsonDocument::fromJson(text.toUtf8()).object());
}

bool EmpNumberGenerator::saveConfig(VaultCore* store, const EmpNumberConfig& config)
{
    if (!storeOpen(store))
        return false;
    // Works on a copy, so the caller's configuration keeps its own values even when they are out
    // of bounds.
    EmpNumberConfig c = config;
    c.normalise();
    return store->setSecret(kConfigKey, QString::fromUtf8(QJsonDocument(c.toJson()).toJson(QJsonDocument::Compact)));
}

// Upper-cases the text and splits it at anything but A-Z and 0-9. Several words give their first
// characters, one word gives its beginning: with a maximum of 3, "Sunrise Palm Enterprises"
// becomes "SPE" and "Acme" becomes "ACM". The fallback is returned as given, without shortening.
QString EmpNumberGenerator::extractInitials(const QString& text, int maxLength, const QString& fallback)
{
    static const QRegularExpression separators(QStringLiteral("[^A-Z0-9]+"));
    const QStringList pieces = text.toUpper().split(separators, Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return fallback;
    if (pieces.size() == 1)
        return pieces.first().left(maxLength);
    QString initials;
    for (const QString& piece : pieces) {
        // Filler words add no letter, so "Bank of Kenya" gives "BK".
        if (piece == QLatin1String("AND") || piece == QLatin1String("THE") || piece == QLatin1String("OF"))
            continue;
        initials.append(piece.at(0));
        if (initials.size() >= maxLength)
            break;
    }
    // Reached without initials when the name holds filler words alone: "The Of" gives "THE".
    return initials.isEmpty() ? pieces.first().left(maxLength) : initials;
}

// Gives a code of exactly the asked length unless the fallback is used. With length 3, "Sales"
// becomes "SAL", and "R&D" loses its sign and is filled up to "RDX".
QString EmpNumberGenerator::extractCode(const QString& text, int length, const QString& fallback)
{
    static const QRegularExpression outside(QStringLiteral("[^A-Z0-9]"));
    QString code = text.toUpper().remove(outside);
    if (code.isEmpty())
        return fallback;
    if (code.size() < length)
        return code.leftJustified(length, QLatin1Char('X'));
    return code.left(length);
}

// Builds one number from the configuration and a sequence without touching the store, so it
// neither checks whether the number is taken nor advances the sequence. "manual" returns empty
// text, which previewNext handles before calling here.
QString EmpNumberGenerator::formatSample(const EmpNumberConfig& config, int sequence, const QString& companyName,
                                         const QString& country, const QString& branch, const QString& department,
                                         const QString& role, const QDate& date)
{
    const QString& scheme = config.scheme;
    if (scheme == QLatin1String("manual"))
        return QString();

    const QDate d = date.isValid() ? date : Clock::today();
    const QString& s = config.separator;
    const QString prefix = prefixPart(config.prefix);
    // Padding only widens: with 4 digits, 7 becomes "0007" and 12345 stays whole.
    const QString seq = QString::number(qMax(1, sequence)).rightJustified(config.paddingDigits, QLatin1Char('0'));
    const QString yyyy = QString::number(d.year()).rightJustified(4, QLatin1Char('0'));
    const QString yy = yyyy.right(2);
    const QString mm = QString::number(d.month()).rightJustified(2, QLatin1Char('0'));

    if (scheme == QLatin1String("company_seq"))
        return extractInitials(companyName, 3, QStringLiteral("ZS")) + s + seq;
    if (scheme == QLatin1String("year_seq"))
        return prefix + s + yyyy + s + seq;
    // Year and month are joined without a separator: November 2026 gives EMP-202611-0001.
    if (scheme == QLatin1String("year_month_seq"))
        return prefix + s + yyyy + mm + s + seq;
    if (scheme == QLatin1String("dept_seq"))
        return extractCode(department, 3, QStringLiteral("GEN")) + s + seq;
    if (scheme == QLatin1String("role_seq"))
        return extractCode(role, 3, QStringLiteral("STF")) + s + seq;
    if (scheme == QLatin1String("country_dept_year_seq"))
        return countryPart(country) + s + extractCode(department, 3, QStringLiteral("GEN")) + s + yy + s + seq;
    if (scheme == QLatin1String("numeric_payroll")) {
        // Small numbers are lifted to five digits: sequence 1 with start 1 gives "10001". A tenant
        // that starts at 5000 gets "5000" unchanged. Padding, prefix and separator are not used.
        const bool small = config.startNumber < 1000 && sequence < 1000;
        return QString::number(small ? qint64(sequence) + 10000 : qint64(sequence));
    }
    // The upper bound is exclusive, so the code runs from 10000 to 99999. The sequence is ignored
    // and each call can give another result.
    if (scheme == QLatin1String("prefix_random"))
        return prefix + s + QString::number(QRandomGenerator::global()->bounded(10000, 100000));
    if (scheme == QLatin1String("custom_pattern")) {
        QString out = config.customPattern.trimmed();
        if (out.isEmpty())
            out = QStringLiteral("{PREFIX}-{SEQ}");
        const QString countryValue = countryPart(country);
        // Each token is replaced wherever it occurs, in upper or lower case. The closing brace
        // keeps {YY} from matching inside {YYYY}. The separator setting plays no part here, and an
        // unknown token stays in the number as typed.
        const std::pair<const char*, QString> tokens[] = {
            {"{PREFIX}", prefix},
            {"{COMP}", extractInitials(companyName, 3, QStringLiteral("ZS"))},
            {"{COUNTRY}", countryValue},
            {"{BRANCH}", extractCode(branch, 3, countryValue)},
            {"{DEPT}", extractCode(department, 3, QStringLiteral("GEN"))},
            {"{ROLE}", extractCode(role, 3, QStringLiteral("STF"))},
            {"{YYYY}", yyyy},
            {"{YY}", yy},
            {"{MM}", mm},
            {"{SEQ}", seq},
        };
        for (const auto& [token, value] : tokens)
            out.replace(QLatin1String(token), value, Qt::CaseInsensitive);
        return out;
    }
    return prefix + s + seq; // "prefix_seq" and any unknown key
}

QString EmpNumberGenerator::previewNext(const VaultCore* store, const QString& department, const QString& role,
                                        const QDate& date, const EmpNumberConfig* config, QString* error)
{
    // Cleared first so that callers can tell two empty results apart: "manual" leaves the error
    // empty, an exhausted search fills it.
    if (error)
        error->clear();
    // A configuration passed in takes precedence over the stored one, so settings can be previewed
    // before they are saved.
    const EmpNumberConfig c = config ? *config : loadConfig(store);
    if (c.scheme == QLatin1String("manual"))
        return QString();

    Context ctx;
    QString tenantId;
    int staffCount = 0;
    const bool open = storeOpen(store);
    if (open) {
        const TenantConfig tenant = store->tenantConfig();
        ctx.companyName = tenant.name;
        ctx.country = tenant.country_code;
        ctx.branch = store->userProfile().branch_name;
        tenantId = store->currentTenantId();
        // Feeds the base below: with start 1, stored next 5 and 12 staff, the search begins at 13.
        // A closed store leaves the count at 0.
        staffCount = store->staffRecordCount(tenantId);
    }

    // Counting the staff as well as the stored sequence means a number proposed but never issued
    // is proposed again, and numbers typed by hand are stepped over.
    const qint64 base = std::max({qint64(c.nextSequence), qint64(c.startNumber), qint64(1),
                                  qint64(c.startNumber) + staffCount});
    // Two equal random draws are chance, not proof that the scheme is constant, so the early stop
    // below must not apply to them.
    const bool random = c.scheme == QLatin1String("prefix_random");
    QSet<QString> tried;
    QString first;
    for (int i = 0; i < kMaxCandidates; ++i) {
        const qint64 sequence = base + i;
        // The sum is held in 64 bits, so passing the int range is noticed here instead of
        // overflowing in the cast.
        if (sequence > std::numeric_limits<int>::max())
            break;
        const QString candidate = formatSample(c, int(sequence), ctx.companyName, ctx.country, ctx.branch,
                                               department, role, date);
        // Candidates are compared trimmed and in upper case, while the caller receives the
        // candidate as formatted.
        const QString key = candidate.trimmed().toUpper();
        // A pattern such as "{PREFIX}-{DEPT}" gives EMP-SAL for the second sequence too; if the
        // first was taken, the search ends here with the error text.
        if (i == 0)
            first = key;
        else if (!random && key == first && i == 1)
            break; // the number does not depend on the sequence: no other candidate will come
        // A random code drawn twice is not looked up again, though it still uses up one of the
        // attempts.
        if (tried.contains(key))
            continue;
        tried.insert(key);
        if (key.isEmpty())
            continue;
        // Without an open store nothing can be checked, so the first candidate is returned.
        // Testing open first also keeps a null store from being dereferenced.
        if (!open || !store->isEmployeeIdTaken(tenantId, key))
            return candidate;
    }
    if (error)
        *error = QStringLiteral("No free employee number was found: every number the scheme proposed is already "
                                "held by a staff member. Change the start number or the scheme, or type the "
                                "number by hand.");
    return QString();
}

// Moves the stored sequence on once a number has been issued; previewNext never does, so previews
// use nothing up. The number is only tested for being non-blank and its digits are not read, so
// one typed by hand advances the sequence as well.
bool EmpNumberGenerator::recordIssuedNumber(VaultCore* store, const QString& number)
{
    if (!storeOpen(store) || number.trimmed().isEmpty())
        return false;
    EmpNumberConfig c = loadConfig(store);
    const int staffCount = store->staffRecordCount(store->currentTenantId());
    // Takes the larger of one step forward and the staff-based position: next 5, start 1 and 12
    // staff give 13, while next 20 gives 21. The stored value therefore does not fall when staff
    // records become fewer.
    const qint64 next = std::max(qint64(c.nextSequence) + 1, qint64(c.startNumber) + staffCount);
    // Computed in 64 bits and capped, so a sequence at the int maximum stays there instead of
    // wrapping to a negative number.
    c.nextSequence = int(std::min<qint64>(next, std::numeric_limits<int>::max()));
    return saveConfig(store, c);
}

} // namespace zuvenika
