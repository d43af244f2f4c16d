#pragma once

#include <QHash>
#include <QString>

namespace zuvenika {

// The built-in dictionary of interface texts: language code -> English text -> translation.
// Built once on first use (thread-safe) and read-only afterwards, so lookups may run on any thread.
class TranslationDictionary {
public:
    using Language = QHash<QString, QString>;

    static const QHash<QString, Language>& languages();
    // The first-launch wizard's own texts, kept apart from the table above: a new user picks the
    // language there before any other screen is shown. Only the wizard's passes read them.
    static const QHash<QString, Language>& wizardTexts();
    // The translation of the exact key in the language, or a null text when there is none; a
    // screen's own table, when given, is looked up after the shared one.
    static QString lookup(const QString& languageCode, const QString& key,
                          const QHash<QString, Language>* own = nullptr);
    // One English text in the language: the whole trimmed text must be a key; up to two leading
    // blanks of indentation are kept. Anything else comes back unchanged.
    static QString translate(const QString& text, const QString& languageCode,
                             const QHash<QString, Language>* own = nullptr);

    struct Entry {
        const char* english;
        const char* translated;
    };
    struct Table {
        const char* code;
        const Entry* entries;
        int count;
    };

private:
    // The data, one table per language in a fixed order.
    static const Table* tables(int* count);
    static const Table* wizardTables(int* count);
    static QHash<QString, Language> build(const Table* t, int n);
};

} // namespace zuvenika
