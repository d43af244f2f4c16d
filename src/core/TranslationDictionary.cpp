/*
 * Turns static tables into nested hashes, language code to English key to translation, and answers
 * lookups in them. translate() normalises the code and the text, lookup() tries the shared hash
 * and then the caller's own, and translate() puts the indentation back. Each hash is built on
 * first request and lives as long as the process.
 */
#include "core/TranslationDictionary.h"

namespace zuvenika {

QHash<QString, TranslationDictionary::Language> TranslationDictionary::build(const Table* t, int n)
{
    QHash<QString, Language> out;
    for (int i = 0; i < n; ++i) {
        Language& lang = out[QString::fromLatin1(t[i].code)];
        lang.reserve(t[i].count);
        // insert() replaces an earlier value, so of two entries with the same English text the
        // later one wins.
        for (int j = 0; j < t[i].count; ++j)
            lang.insert(QString::fromUtf8(t[i].entries[j].english), QString::fromUtf8(t[i].entries[j].translated));
    }
    return out;
}

const QHash<QString, TranslationDictionary::Language>& TranslationDictionary::languages()
{
    // A function-local static is initialised once even when two threads arrive together.
    static const QHash<QString, Language> dictionary = [] {
        int n = 0;
        const Table* t = tables(&n);
        return build(t, n);
    }();
    return dictionary;
}

const QHash<QString, TranslationDictionary::Language>& TranslationDictionary::wizardTexts()
{
    static const QHash<QString, Language> dictionary = [] {
        int n = 0;
        const Table* t = wizardTables(&n);
        return build(t, n);
    }();
    return dictionary;
}

QString TranslationDictionary::lookup(const QString& languageCode, const QString& key,
                                     const QHash<QString, Language>* own)
{
    for (const QHash<QString, Language>* all : {&languages(), own}) {
        if (!all)
            continue;
        const auto lang = all->constFind(languageCode);
        if (lang == all->constEnd())
            continue;
        // value() gives a null text for a missing key, while an entry translated as "" is empty
        // but not null, so it counts as found and ends the search.
        const QString t = lang->value(key);
        if (!t.isNull())
            return t;
    }
    return {};
}

QString TranslationDictionary::translate(const QString& text, const QString& languageCode,
                                        const QHash<QString, Language>* own)
{
    const QString code = languageCode.trimmed().toLower();
    // English is the source language: a process that stays in English never builds the hash.
    if (code.isEmpty() || code == QLatin1String("en") || text.isEmpty())
        return text;
    const QString t = lookup(code, text.trimmed(), own);
    if (t.isNull())
        return text;
    // Two blanks are tested before one, since the shorter test would match both. "  Save" looks up
    // "Save" and gets two blanks back; a third leading blank or a trailing one is dropped once a
    // translation is found.
    if (text.startsWith(QLatin1String("  ")))
        return QLatin1String("  ") + t;
    if (text.startsWith(QLatin1Char(' ')))
        return QLatin1Char(' ') + t;
    return t;
}

} // namespace zuvenika
