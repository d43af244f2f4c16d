// The report builder's frame: the kinds' names, the letterhead every kind shares, the dispatch to
// the kind that fills the body, then the common tail; with the money and time texts that every kind
// writes its figures with.
#include "services/reports/TypesetReportEngine.h"

#include "core/Clock.h"
#include "services/reports/ReportBuildContext.h"
#include "services/reports/LiveRegisterState.h"
#include "services/reports/ReportCommonTail.h"
#include "services/reports/ReportKindTable.h"
#include "store/VaultCore.h"
#include "store/ledger/BooksCurrency.h"
#include "store/settings/TenantConfig.h"
#include "store/settings/UserProfile.h"
#include "store/staff/ActionRights.h"

#include <QDateTime>

#include <cmath>

namespace zuvenika {

namespace {

const QString kReportSeparator = QStringLiteral("   ·   ");

// Lets the callers name settings by plain literals; the key is read as Latin-1, so it has to stay
// ASCII or Latin-1 text.
QString reportSetting(const VaultCore& store, const char* key, const QString& fallback)
{
    return store.getSecret(QString::fromLatin1(key), fallback);
}

// Address, city and country (unless the city already names it), then the industry.
QString addressLineOf(const VaultCore& store, const QString& countryCode)
{
    const QString address = reportSetting(store, "business_address", QString()).trimmed();
    const QString city = reportSetting(store, "business_city", QStringLiteral("Nairobi")).trimmed();
    // Without a stored country name the tenant's country code stands in, and Kenya only when that
    // is blank too.
    const QString country =
        reportSetting(store, "country_name", countryCode.isEmpty() ? QStringLiteral("Kenya") : countryCode).trimmed();
    const QString industry =
        reportSetting(store, "business_industry", QStringLiteral("Retail, Wholesale & Commercial Enterprise"))
            .trimmed();
    QStringList parts;
    if (!address.isEmpty())
        parts << address;
    if (!city.isEmpty())
        parts << city;
    // A city stored as "Nairobi, Kenya" already contains "kenya" in any letter case, so the
    // country is not printed twice. An empty city contains nothing, and the country is then added.
    if (!country.isEmpty() && !city.contains(country, Qt::CaseInsensitive))
        parts << country;
    QString line = parts.join(QStringLiteral(", "));
    if (!industry.isEmpty())
        line += kReportSeparator + industry;
    return line;
}

// Phone and email are each left out when blank; with neither, a fixed phrase takes their place, so
// the line is never empty.
QString contactLineOf(const TenantConfig& tenant)
{
    QStringList parts;
    if (!tenant.phone.trimmed().isEmpty())
        parts << QStringLiteral("Tel: ") + tenant.phone.trimmed();
    if (!tenant.email.trimmed().isEmpty())
        parts << QStringLiteral("Email: ") + tenant.email.trimmed();
    if (parts.isEmpty())
        parts << QStringLiteral("Official Enterprise Financial & Operational Ledger");
    return parts.join(kReportSeparator);
}

QString preparedByOf(const VaultCore& store)
{
    // Whoever works the till now, not the owner signed in behind them.
    const QString name = store.activeOperatorName();
    const QString role = store.activeRoleDisplayName();
    if (name.isEmpty())
        return role;
    // A name that already holds a bracket is printed as it stands, so "Jane (Cashier)" does not
    // gain a second role.
    if (name.contains(u'('))
        return name;
    return name + QStringLiteral(" (") + role + u')';
}

// Runs before the body is filled and before the payroll check, so a refused report still carries
// the business's letterhead. Several texts here are built from fields set a few lines earlier,
// which makes the order of the assignments matter.
void fillLetterhead(const VaultCore& store, const ReportBuildContext& context, TypesetDocument& d)
{
    const TenantConfig tenant = store.tenantConfig();
    const QString countryCode = tenant.country_code.trimmed();
    d.businessName = tenant.name.trimmed();
    if (d.businessName.isEmpty())
        d.businessName = QStringLiteral("Zuvenika Rovez Enterprise");
    d.logoBase64 = tenant.business_logo_base64;
    d.currency = context.currency;
    d.themeKey = reportSetting(store, "report_theme_style", QStringLiteral("navy_gold"));
    d.addressLine = addressLineOf(store, countryCode);
    // The seller PIN comes first and the general tax number is its fallback. The placeholder for a
    // blank result must be set before the jurisdiction line, which prints the same field.
    d.taxId = reportSetting(store, "kra_seller_pin", reportSetting(store, "business_tax_id", QString())).trimmed();
    if (d.taxId.isEmpty())
        d.taxId = QStringLiteral("Registered Enterprise");
    d.taxAuthorityLabel = reportSetting(store, "tax_authority_label", QStringLiteral("KRA eTIMS / Double-Entry GL"));
    d.contactLine = contactLineOf(tenant);
    // The three values go in through one arg call, which replaces all markers in a single pass; a
    // "%2" inside a value is therefore left alone.
    d.jurisdictionLine =
        QStringLiteral("Jurisdiction: %1   ·   Currency: %2   ·   Tax ID: %3")
            .arg(countryCode.isEmpty() ? QStringLiteral("KE") : countryCode, context.currency, d.taxId);
    d.generatedAt = context.english.toString(Clock::nowUtc().toLocalTime(), QStringLiteral("dd MMM yyyy, HH:mm:ss"));
    d.preparedBy = preparedByOf(store);
    d.preparerCaption = QStringLiteral("Prepared & Verified By");
    d.preparerName = d.preparedBy;
    d.reviewerCaption = QStringLiteral("Reviewed & Approved By (Finance / Director)");
}

// The statements that add the books' figures say how many records in another currency they add
// as written (stored before rates were kept, with none held).
QString booksNote(const VaultCore& store, const ReportBuildContext& context, ReportKind kind)
{
    // For the other kinds the store is not asked for a count and the note is empty.
    const bool books = kind == ReportKind::ProfitAndLoss || kind == ReportKind::BalanceSheet
        || kind == ReportKind::TrialBalance || kind == ReportKind::SalesTaxJournal;
    return books ? BooksCurrency::unconvertedNote(store.unconvertedRecordCount(context.tenantId)) : QString();
}

} // namespace

QString TypesetReportEngine::reportDisplayName(ReportKind kind)
{
    // The lookup gives null for a kind without an entry, hence the fallback name. Names are
    // decoded as UTF-8, so they may hold characters outside Latin-1.
    const ReportKindEntry* entry = ReportKindTable::find(kind);
    return entry ? QString::fromUtf8(entry->displayName) : QStringLiteral("Business Report");
}

QString TypesetReportEngine::reportShortDescription(ReportKind kind)
{
    const ReportKindEntry* entry = ReportKindTable::find(kind);
    return entry ? QString::fromUtf8(entry->shortDescription) : QString();
}

// The steps depend on their order: the context is needed by the letterhead and the body, and the
// tail comes last because the seal covers everything printed. A field changed after the tail would
// no longer match the digest.
TypesetDocument TypesetReportEngine::buildReport(const VaultCore* store, const ReportFilterParams& request)
{
    TypesetDocument d;
    d.kind = request.kind;
    if (!store || !store->isOpen())
        return d;
    const ReportBuildContext context = ReportBuildContext::of(*store, request);
    fillLetterhead(*store, context, d);
    const ReportKindEntry& kind = ReportKindTable::dispatched(request.kind);
    // Set before the body runs, so a body may replace it with a reference of its own, as the trial
    // balance does.
    d.reference = QString::fromLatin1(kind.reference);
    // Staff pay only for who may see it, whichever page asks for the report.
    if (request.kind == ReportKind::StaffPayrollRegister) {
        // A refusal leaves the letterhead, the reference, the title and the reason as a note. The
        // body and the tail are both skipped, so there are no pay figures, the digest and QR text
        // stay empty and the page count keeps its default of 1.
        if (const QString refused = ActionRights::refusal(*store, QStringLiteral("payroll.report")); !refused.isEmpty()) {
            d.title = QString::fromUtf8(kind.displayName);
            d.notes << refused;
            return d;
        }
    }
    kind.fillBody(context, d);
    ReportCommonTail::finish(d, booksNote(*store, context, request.kind));
    return d;
}

ZReportRecord TypesetReportEngine::computeLiveRegisterState(const VaultCore* store, double countedCash,
                                                            const QString& closedBy, const QString& notes)
{
    return LiveRegisterState::read(store, countedCash, closedBy, notes);
}

QString TypesetReportEngine::formatIsoTimestamp(const QString& timestamp, const QString& pattern)
{
    const QString text = timestamp.trimmed();
    if (text.isEmpty())
        return QStringLiteral("—");
    const QDateTime at = QDateTime::fromString(text, Qt::ISODateWithMs);
    // The caller's text goes back untrimmed, so an unreadable stamp is shown exactly as stored.
    if (!at.isValid())
        return timestamp;
    // The locale is fixed so that month names do not follow the machine's language. A stamp marked
    // as UTC moves to local time, which can change the day: 22:30 UTC shows as 01:30 the next day
    // at UTC+3. One without an offset is already taken as local.
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(at.toLocalTime(), pattern);
}

} // namespace zuvenika
