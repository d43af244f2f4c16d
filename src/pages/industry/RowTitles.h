#pragma once
// A page list's rows as named titles: expanding the list with these defines, in the namespace
// where it stands, one `constexpr const char*` a row, named after the row's opener and holding its
// title (PosDeskTitles.h, InventoryRegisterTitles.h, DocumentsRegisterTitles.h); what a list adds after
// the title (the inventory rows' look) is not read.
#define ZUVENIKA_ROW_TITLE(opener, unit, key, sector, code, title, ...) inline constexpr const char* opener = title;
#define ZUVENIKA_OWN_ROW_TITLE(opener, key, sector, code, title, ...) inline constexpr const char* opener = title;
