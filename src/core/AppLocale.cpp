// Lookups over the language and country tables.
#include "core/AppLocale.h"

#include <QStringList>

namespace zuvenika {

namespace {

// Lower-cased words of a text: runs of letters and digits (so "Côte d'Ivoire" is côte, d, ivoire).
QStringList wordsOf(const QString& lowered)
{
    QStringList out;
    QString word;
    for (const QChar c : lowered) {
        if (c.isLetterOrNumber() || c.category() == QChar::Mark_NonSpacing) {
            word.append(c);
        } else if (!word.isEmpty()) {
            out.append(word);
            word.clear();
        }
    }
    if (!word.isEmpty())
        out.append(word);
    return out;
}

// Where needle occurs in hay as consecutive whole words, or -1.
qsizetype wordRunAt(const QStringList& hay, const QStringList& needle)
{
    if (needle.isEmpty() || needle.size() > hay.size())
        return -1;
    for (qsizetype i = 0; i + needle.size() <= hay.size(); ++i) {
        bool all = true;
        for (qsizetype j = 0; j < needle.size() && all; ++j)
            all = hay.at(i + j) == needle.at(j);
        if (all)
            return i;
    }
    return -1;
}

// A name that adds a compass point to the typed words is another country: "South Sudan" is not
// Sudan. Other extra words ("DR" Congo, "United Arab" Emirates) still let a partial name resolve.
bool addsCompassPoint(const QStringList& nameWords, qsizetype runStart, qsizetype runLength)
{
    static const QStringList compass = {QStringLiteral("north"), QStringLiteral("south"), QStringLiteral("east"),
                                        QStringLiteral("west")};
    for (qsizetype i = 0; i < nameWords.size(); ++i) {
        if (i >= runStart && i < runStart + runLength)
            continue;
        if (compass.contains(nameWords.at(i)))
            return true;
    }
    return false;
}

CountryProfile genericProfile(const CountryProfile& first, const QString& trimmed)
{
    CountryProfile p = first;
    p.code = trimmed.left(2).toUpper();
    p.name = trimmed;
    p.currencyCode = QStringLiteral("USD");
    p.currencyLabel = QStringLiteral("USD — US Dollar ($)");
    p.dialCode = QStringLiteral("+1");
    p.taxAuthority = QStringLiteral("National Revenue & Tax Authority");
    p.taxIdLabel = QStringLiteral("Tax ID / VAT Registration Number");
    p.sampleTaxId = QStringLiteral("TAX-00123456");
    p.vatRatePercent = 15.0;
    p.fiscalIntegrationId = QStringLiteral("generic_fiscal");
    p.paymentRails = QStringLiteral("Card, Bank Transfer & Mobile Wallet");
    p.complianceSummary = QStringLiteral("Standard VAT / Sales Tax • Double-Entry General Ledger");
    return p; // defaultLanguage stays that of the first row
}

} // namespace

LanguageOption AppLocale::languageByCode(const QString& code)
{
    const QString key = code.trimmed().toLower();
    const QList<LanguageOption> languages = supportedLanguages();
    for (const LanguageOption& l : languages) {
        if (l.code.toLower() == key || l.nativeName.toLower() == key || l.englishDescription.toLower() == key)
            return l;
    }
    return languages.first();
}

CountryProfile AppLocale::profileForCountry(const QString& query)
{
    const QString trimmed = query.trimmed();
    const QString key = trimmed.toLower();
    const QList<CountryProfile> profiles = countryProfiles();
    if (key.isEmpty())
        return profiles.first();

    // Whole code or whole name first.
    for (const CountryProfile& p : profiles) {
        if (p.code.toLower() == key || p.name.toLower() == key)
            return p;
    }

    // Then partial names, word by word: a listed name inside a longer text ("Netherlands (NL)"),
    // or the typed words inside a listed name ("Congo", "Emirates"). Never part of a word, so
    // Niger is not Nigeria and Mali is not Somalia.
    const QStringList keyWords = wordsOf(key);
    for (const CountryProfile& p : profiles) {
        const QStringList nameWords = wordsOf(p.name.toLower());
        if (wordRunAt(keyWords, nameWords) >= 0)
            return p;
        const qsizetype at = wordRunAt(nameWords, keyWords);
        if (at >= 0 && !addsCompassPoint(nameWords, at, keyWords.size()))
            return p;
    }

    return genericProfile(profiles.first(), trimmed);
}

} // namespace zuvenika
