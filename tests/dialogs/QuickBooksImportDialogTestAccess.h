#pragma once
// A batch of the test's own put on show in the import dialog, as if its files had been read.

#include "dialogs/QuickBooksImportDialog.h"

namespace zuvenika {

class QuickBooksImportDialogTestAccess
{
public:
    QuickBooksImportDialogTestAccess() = delete;

    static void show(QuickBooksImportDialog& d, const QuickBooksImportBatch& batch)
    {
        d.current = batch;
        d.committed = false;
        d.showBatch();
    }
};

} // namespace zuvenika
