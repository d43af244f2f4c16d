#pragma once
// Every row of the three page lists through one macro, for what reads them all (the hub's registry,
// the window's shortcut table, their tests): ZUVENIKA_MEMBER_ROWS expands
// ZUVENIKA_MEMBER_ROW(page, opener, key, sector, code, title) once a row, in list order, `page` the
// host's key (pos, inventory, documents), once the reader has defined it; what a row runs stays its
// page's. ZUVENIKA_MEMBER_OPENERS_<page>(opener) is the opener as the three member pointers
// (PosPage, InventoryPage, DocumentsPage) with the host's set.
#include "pages/documents/DocumentsRegisterList.h"
#include "pages/inventory/InventoryRegisterList.h"
#include "pages/pos/PosDeskList.h"

// clang-format off
#define ZUVENIKA_MEMBER_ON_POS(opener, unit, key, sector, code, title) \
    ZUVENIKA_MEMBER_ROW(pos, opener, key, sector, code, title)
#define ZUVENIKA_MEMBER_ON_INVENTORY(opener, unit, key, sector, code, title, look) \
    ZUVENIKA_MEMBER_ROW(inventory, opener, key, sector, code, title)
#define ZUVENIKA_MEMBER_ON_INVENTORY_OWN(opener, key, sector, code, title, look) \
    ZUVENIKA_MEMBER_ROW(inventory, opener, key, sector, code, title)
#define ZUVENIKA_MEMBER_ON_DOCUMENTS(opener, unit, key, sector, code, title) \
    ZUVENIKA_MEMBER_ROW(documents, opener, key, sector, code, title)
#define ZUVENIKA_MEMBER_ON_DOCUMENTS_OWN(opener, key, sector, code, title) \
    ZUVENIKA_MEMBER_ROW(documents, opener, key, sector, code, title)
#define ZUVENIKA_MEMBER_ROWS \
    ZUVENIKA_POS_DESKS(ZUVENIKA_MEMBER_ON_POS, ZUVENIKA_MEMBER_ON_POS) \
    ZUVENIKA_INVENTORY_REGISTERS(ZUVENIKA_MEMBER_ON_INVENTORY, ZUVENIKA_MEMBER_ON_INVENTORY, \
                                 ZUVENIKA_MEMBER_ON_INVENTORY_OWN) \
    ZUVENIKA_DOCUMENTS_REGISTERS(ZUVENIKA_MEMBER_ON_DOCUMENTS, ZUVENIKA_MEMBER_ON_DOCUMENTS, \
                                 ZUVENIKA_MEMBER_ON_DOCUMENTS_OWN)
#define ZUVENIKA_MEMBER_OPENERS_pos(opener) &PosPage::opener, nullptr, nullptr
#define ZUVENIKA_MEMBER_OPENERS_inventory(opener) nullptr, &InventoryPage::opener, nullptr
#define ZUVENIKA_MEMBER_OPENERS_documents(opener) nullptr, nullptr, &DocumentsPage::opener
// clang-format on
