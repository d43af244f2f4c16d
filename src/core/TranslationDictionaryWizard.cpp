// The first-launch wizard's own texts: the step line, titles and the short lines under them, the
// form's labels, switches and buttons, as the wizard builds them in English.
#include "core/TranslationDictionary.h"

#include <iterator>

namespace zuvenika {

namespace {

// Each row is the English key, then the Swahili text. The key has to equal the wizard's trimmed
// English text character for character, or that text stays in English. "Step %1 of %2" is a key
// with its markers in place: "Step 2 of 5" would not match it, and the translation needs both
// markers for the numbers.
const TranslationDictionary::Entry wizardSw[] = {
    {"Skip", "Ruka"},
    {"Back", "Rudi Nyuma"},
    {"Next", "Endelea"},
    {"Finish", "Maliza"},
    {"Step %1 of %2", "Hatua %1 kati ya %2"},
    {"Your Business", "Biashara Yako"},
    {"Name, country and language of your receipts and screens.", "Jina, nchi na lugha ya risiti na skrini zako."},
    {"Business name", "Jina la biashara"},
    {"Country", "Nchi"},
    {"Currency", "Sarafu"},
    {"Phone", "Simu"},
    {"Tax ID", "Namba ya Mlipakodi"},
    {"Language", "Lugha"},
    {"Business Modules", "Moduli za Biashara"},
    {"Industry modules (the industry hub)", "Moduli za viwanda (kitovu cha viwanda)"},
    {"Switch on the packs you need. Change them later in Settings.",
     "Washa vifurushi unavyohitaji. Badilisha baadaye kwenye Mipangilio."},
    {"Printer & Fiscal Device", "Printa na Kifaa cha Kodi"},
    {"Where receipts print, and whether documents are signed.", "Risiti zinapochapishwa, na kama nyaraka zinasainiwa."},
    {"Scan for Devices", "Tafuta Vifaa"},
    {"Receipt printer", "Printa ya risiti"},
    {"Receipt paper", "Karatasi ya risiti"},
    {"Sign documents with a fiscal device or service", "Saini nyaraka kwa kifaa au huduma ya kodi"},
    {"Fiscal profile", "Wasifu wa kodi"},
    {"Environment", "Mazingira"},
    {"Appearance", "Mwonekano"},
    {"Light", "Mwanga"},
    {"Dark", "Giza"},
    {"Light or dark: you can switch at any time from the top bar.",
     "Mwanga au giza: badilisha wakati wowote kwenye upau wa juu."},
};

} // namespace

// The array is static because the caller gets a pointer to it, and count must not be null. Both
// sizes come from std::size, so a new row or a new language is counted by itself. Language codes
// are written in lower case because translate() lowers the requested code before the lookup.
const TranslationDictionary::Table* TranslationDictionary::wizardTables(int* count)
{
    static const Table all[] = {{"sw", wizardSw, int(std::size(wizardSw))}};
    *count = int(std::size(all));
    return all;
}

} // namespace zuvenika
