#pragma once

#include <QDialog>

#include <functional>

namespace zuvenika {

struct FinancialDocument;
class SyncEngine;
class VaultDatabase;

// Stands in for the KPI drill-down dialog (paid sales, low stock, stock valuation) and its
// document preview until they are built: exec() is recorded in PlaceholderCalls and returns at
// once with the result a test set (Rejected unless set), showing nothing; a test raises
// navigateRequested itself. showDocumentPreview only records the document it was given.
class KpiDetailDialog : public QDialog
{
    Q_OBJECT
public:
    enum class Mode { PaidSales, LowStock, InventoryValuation };

    KpiDetailDialog(Mode mode, VaultDatabase* store, SyncEngine* syncEngine, QWidget* parent = nullptr);

    int exec() override;
    Mode mode() const { return shownMode; }

    static void showDocumentPreview(QWidget* parent, VaultDatabase* store, const FinancialDocument& document);

    static int nextResult;
    // Called with each dialog as its exec() starts, so a test can raise its signal.
    static std::function<void(KpiDetailDialog*)> onExec;

signals:
    // A page request such as "inventory:low".
    void navigateRequested(const QString& request);

private:
    Mode shownMode;
    VaultDatabase* store = nullptr;
};

} // namespace zuvenika
