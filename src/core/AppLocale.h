#pragma once

#include "core/CountryProfile.h"
#include "core/LanguageOption.h"

#include <QHash>
#include <QList>
#include <QString>

class QWidget;

namespace zuvenika {

// The locale knowledge of the suite: the interface languages and the country profiles, and the
// lookups that turn a code or a typed name into one of them. No state: every call builds its
// answer from the built-in tables.
class AppLocale
{
public:
    // ---- Languages and country profiles ---------------------------------------------------------
    static QList<LanguageOption> supportedLanguages();
    // The language whose code, native name or English description equals code (trimmed, any
    // letter case); English when none does.
    static LanguageOption languageByCode(const QString& code);

    static QList<CountryProfile> countryProfiles();
    // The profile for an ISO code or a country name; Kenya for an empty query, a generic profile
    // named after the query when no country fits.
    static CountryProfile profileForCountry(const QString& query);

    // ---- Translation of texts and widget trees --------------------------------------------------
    // One English text in the language (code trimmed, any case) when the whole trimmed text is a
    // dictionary key, keeping up to two leading blanks; otherwise the text unchanged. Any thread.
    static QString trText(const QString& text, const QString& languageCode);
    // Sets the tree's layout direction for the language and rewrites the texts of labels, buttons,
    // check boxes, table headers, sidebar items and segmented bars from their English sources.
    // GUI thread only; defined in the ui library (src/ui/locale/AppLocaleWidgets.cpp). A screen
    // with texts of its own (the first-launch wizard) passes its table, read after the shared one.
    static void translateWidgetTree(QWidget* root, const QString& languageCode,
                                    const QHash<QString, QHash<QString, QString>>* ownTexts = nullptr);
};

} // namespace zuvenika
