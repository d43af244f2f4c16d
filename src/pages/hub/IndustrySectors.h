#pragma once

#include <QStringView>

#include <array>

namespace zuvenika {

// One sector of the industry hub: its name and the accent colour of its modules.
struct IndustrySector
{
    QStringView name;
    QStringView accentColor;
};

// The eight sectors in display order; a registry row names its sector by its place here (1 to 8).
inline constexpr std::array<IndustrySector, 8> kIndustrySectors = {{
    {u"Healthcare, Labs & Pharma", u"#0D9488"},
    {u"Agro, Mills & Export", u"#15803D"},
    {u"Energy, Water & Utilities", u"#EA580C"},
    {u"Aviation, Marine & Rail", u"#0369A1"},
    {u"Construction, Mining & Fab", u"#B45309"},
    {u"Telecom, Cyber & Pro Services", u"#4F46E5"},
    {u"Hospitality, Events & Retail", u"#9333EA"},
    {u"Inventory & Warehouse", u"#0F766E"},
}};

} // namespace zuvenika
