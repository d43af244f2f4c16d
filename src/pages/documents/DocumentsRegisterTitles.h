#pragma once
// Each register row's title (DocumentsRegisterList.h) under its opener's name, for a dialog of its
// own class or opener: `documents_row_titles::openGenerateStatementDialog` is the title the hub
// shows for it, so the dialog opens under it without spelling it again.
#include "pages/documents/DocumentsRegisterList.h"
#include "pages/industry/RowTitles.h"

namespace zuvenika::documents_row_titles {

ZUVENIKA_DOCUMENTS_REGISTERS(ZUVENIKA_ROW_TITLE, ZUVENIKA_ROW_TITLE, ZUVENIKA_OWN_ROW_TITLE)

} // namespace zuvenika::documents_row_titles
