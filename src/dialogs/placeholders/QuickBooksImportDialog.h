#pragma once

#include <QDialog>

namespace zuvenika {

class SyncEngine;
class VaultDatabase;

// Stands in for the accounting-package import and export dialog until it is built: exec() is
// recorded in PlaceholderCalls and returns at once with the result a test set (Rejected unless
// set); it reads and writes nothing.
class QuickBooksImportDialog : public QDialog
{
    Q_OBJECT
public:
    QuickBooksImportDialog(VaultDatabase* store, SyncEngine* syncEngine, QWidget* parent = nullptr);

    int exec() override;

    static int nextResult;
};

} // namespace zuvenika
