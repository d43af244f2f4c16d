// The interface languages, English first (the fallback of every lookup). Only Arabic is laid out
// right to left.
#include "core/AppLocale.h"

namespace zuvenika {

namespace {

struct LanguageRow
{
    const char* code;
    const char* nativeName;
    const char* englishDescription;
};

// The Igbo name carries combining tone marks; they are part of the text.
// clang-format off
constexpr LanguageRow kLanguages[] = {
    {"en", "English", "English (International)"},
    {"sw", "Kiswahili", "Swahili (Kenya, Tanzania, EAC)"},
    {"fr", "Français", "French (Francophone Africa & EU)"},
    {"ar", "العربية", "Arabic (MENA & North/East Africa)"},
    {"es", "Español", "Spanish (Latin America & Spain)"},
    {"pt", "Português", "Portuguese (Angola, Moz, Brazil)"},
    {"am", "አማርኛ", "Amharic (Ethiopia)"},
    {"lg", "Oluganda", "Luganda (Uganda)"},
    {"rw", "Ikinyarwanda", "Kinyarwanda (Rwanda)"},
    {"so", "Af-Soomaali", "Somali (Somalia & Horn of Africa)"},
    {"ha", "Hausa", "Hausa (West Africa)"},
    {"yo", "Yorùbá", "Yoruba (Nigeria & West Africa)"},
    {"ig", "Ásụ̀sụ́ Ìgbò", "Igbo (Nigeria)"},
    {"zu", "isiZulu", "Zulu (Southern Africa)"},
    {"af", "Afrikaans", "Afrikaans (South Africa & Namibia)"},
    {"zh", "中文 (简体)", "Chinese (Simplified)"},
    {"hi", "हिन्दी", "Hindi (India)"},
    {"de", "Deutsch", "German (DACH & Europe)"},
    {"it", "Italiano", "Italian"},
    {"nl", "Nederlands", "Dutch"},
    {"ru", "Русский", "Russian"},
    {"tr", "Türkçe", "Turkish"},
    {"id", "Bahasa Indonesia", "Indonesian"},
    {"ms", "Bahasa Melayu", "Malay (Malaysia & Singapore)"},
    {"ja", "日本語", "Japanese"},
    {"ko", "한국어", "Korean"},
};
// clang-format on

} // namespace

QList<LanguageOption> AppLocale::supportedLanguages()
{
    QList<LanguageOption> out;
    out.reserve(int(std::size(kLanguages)));
    for (const LanguageRow& r : kLanguages) {
        LanguageOption l;
        l.code = QString::fromUtf8(r.code);
        l.nativeName = QString::fromUtf8(r.nativeName);
        l.englishDescription = QString::fromUtf8(r.englishDescription);
        l.rightToLeft = l.code == QLatin1String("ar");
        out.append(l);
    }
    return out;
}

} // namespace zuvenika
