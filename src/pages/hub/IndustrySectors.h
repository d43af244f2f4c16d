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

// The sector names, spelled once: the registry's search texts are joined from them when the
// program is compiled.
#define ZUVENIKA_INDUSTRY_SECTOR_1 "Healthcare, Labs & Pharma"
#define ZUVENIKA_INDUSTRY_SECTOR_2 "Agro, Mills & Export"
#define ZUVENIKA_INDUSTRY_SECTOR_3 "Energy, Water & Utilities"
#define ZUVENIKA_INDUSTRY_SECTOR_4 "Aviation, Marine & Rail"
#define ZUVENIKA_INDUSTRY_SECTOR_5 "Construction, Mining & Fab"
#define ZUVENIKA_INDUSTRY_SECTOR_6 "Telecom, Cyber & Pro Services"
#define ZUVENIKA_INDUSTRY_SECTOR_7 "Hospitality, Events & Retail"
#define ZUVENIKA_INDUSTRY_SECTOR_8 "Inventory & Warehouse"

// The eight sectors in display order; a registry row names its sector by its place here (1 to 8).
inline constexpr std::array<IndustrySector, 8> kIndustrySectors = {{
    {u"" ZUVENIKA_INDUSTRY_SECTOR_1, u"#0D9488"},
    {u"" ZUVENIKA_INDUSTRY_SECTOR_2, u"#15803D"},
    {u"" ZUVENIKA_INDUSTRY_SECTOR_3, u"#EA580C"},
    {u"" ZUVENIKA_INDUSTRY_SECTOR_4, u"#0369A1"},
    {u"" ZUVENIKA_INDUSTRY_SECTOR_5, u"#B45309"},
    {u"" ZUVENIKA_INDUSTRY_SECTOR_6, u"#4F46E5"},
    {u"" ZUVENIKA_INDUSTRY_SECTOR_7, u"#9333EA"},
    {u"" ZUVENIKA_INDUSTRY_SECTOR_8, u"#0F766E"},
}};

} // namespace zuvenika
