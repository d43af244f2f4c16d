// The eighteen colour presets of the credential cards, in the order the pickers list them.
#include "core/CredentialCardRenderer.h"

#include <array>

namespace zuvenika {

namespace {

struct ThemeRow
{
    const char* name;
    const char* bandFrom;
    const char* bandTo;
    const char* accent;
    const char* ground;
    const char* ink;
    const char* muted;
    const char* onBand;
};

constexpr std::array<ThemeRow, CredentialCardRenderer::kThemeCount> kThemeRows = {{
    {"Midnight Indigo", "#1E1B4B", "#4F46E5", "#10B981", "#FFFFFF", "#0F172A", "#64748B", "#FFFFFF"},
    {"Emerald Corporate", "#064E3B", "#059669", "#FBBF24", "#FFFFFF", "#052E16", "#4B5563", "#FFFFFF"},
    {"Crimson Executive", "#7F1D1D", "#DC2626", "#F59E0B", "#FFFFFF", "#1F1111", "#6B7280", "#FFFFFF"},
    {"Ocean Blue", "#0C4A6E", "#0284C7", "#38BDF8", "#F8FAFC", "#0F172A", "#64748B", "#FFFFFF"},
    {"Sunset Orange", "#9A3412", "#F97316", "#FACC15", "#FFFBF5", "#1C1917", "#78716C", "#FFFFFF"},
    {"Royal Purple", "#3B0764", "#7E22CE", "#E879F9", "#FFFFFF", "#1E1B2E", "#6B7280", "#FFFFFF"},
    {"Slate Minimal", "#1E293B", "#475569", "#94A3B8", "#FFFFFF", "#0F172A", "#64748B", "#FFFFFF"},
    {"Teal Fresh", "#134E4A", "#0D9488", "#5EEAD4", "#F0FDFA", "#042F2E", "#4B5563", "#FFFFFF"},
    {"Gold Premium", "#1C1917", "#44403C", "#D4A017", "#FFFDF7", "#1C1917", "#78716C", "#F5D77A"},
    {"Forest Green", "#14532D", "#166534", "#84CC16", "#F7FEE7", "#052E16", "#4B5563", "#FFFFFF"},
    {"Rose Elegant", "#881337", "#E11D48", "#FDA4AF", "#FFF1F2", "#1F1115", "#6B7280", "#FFFFFF"},
    {"Charcoal Tech", "#111827", "#1F2937", "#22D3EE", "#F9FAFB", "#111827", "#6B7280", "#22D3EE"},
    {"Sky Light", "#0369A1", "#7DD3FC", "#0EA5E9", "#FFFFFF", "#0C4A6E", "#64748B", "#FFFFFF"},
    {"Coffee Warm", "#3F2A1E", "#7C4A2D", "#D6A77A", "#FFF8F1", "#2B1D14", "#7C6F64", "#FFFFFF"},
    {"Arctic White", "#E2E8F0", "#F8FAFC", "#2563EB", "#FFFFFF", "#0F172A", "#64748B", "#0F172A"},
    {"Savanna Amber", "#78350F", "#D97706", "#FDE68A", "#FFFBEB", "#1C1917", "#78716C", "#FFFFFF"},
    {"Lagoon Cyan", "#155E75", "#06B6D4", "#A5F3FC", "#ECFEFF", "#083344", "#4B5563", "#FFFFFF"},
    {"Ruby Night", "#2A0A12", "#9F1239", "#FB7185", "#FFFFFF", "#1F1115", "#6B7280", "#FFFFFF"},
}};

const std::array<CredentialTheme, CredentialCardRenderer::kThemeCount>& allThemes()
{
    static const auto themes = [] {
        std::array<CredentialTheme, CredentialCardRenderer::kThemeCount> out;
        for (size_t i = 0; i < kThemeRows.size(); ++i) {
            const ThemeRow& r = kThemeRows[i];
            out[i] = {QString::fromLatin1(r.name),
                      QColor(r.bandFrom),
                      QColor(r.bandTo),
                      QColor(r.accent),
                      QColor(r.ground),
                      QColor(r.ink),
                      QColor(r.muted),
                      QColor(r.onBand)};
        }
        return out;
    }();
    return themes;
}

} // namespace

const CredentialTheme& CredentialCardRenderer::theme(int index)
{
    const auto& themes = allThemes();
    return index >= 0 && index < kThemeCount ? themes[size_t(index)] : themes[0];
}

QStringList CredentialCardRenderer::themeNames()
{
    QStringList names;
    for (const CredentialTheme& t : allThemes())
        names << t.name;
    return names;
}

QString CredentialCardRenderer::typeName(CredentialType type)
{
    switch (type) {
    case CredentialType::EventBadge:
        return QStringLiteral("Event Badge");
    case CredentialType::BusinessCard:
        return QStringLiteral("Business Card");
    case CredentialType::StaffIdCard:
        break;
    }
    return QStringLiteral("Staff ID Card");
}

} // namespace zuvenika
