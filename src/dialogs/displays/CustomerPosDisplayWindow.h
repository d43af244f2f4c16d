#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QTableWidget;
class QTimer;

namespace zuvenika {

class VaultDatabase;
struct FinancialDocument;

// The screen that faces the customer at the counter: the newest document a customer may see
// (every type but the shop's own purchase orders, goods received, payment vouchers, debit notes and
// statements) with its number, payment method, customer, total and lines. It redraws every 2 s
// and when the display manager asks, reading only the newest documents, never the whole history.
// Once a document has been shown it stays until a newer one comes. A top-level window that
// deletes itself when closed; with a null store it keeps its opening texts.
class CustomerPosDisplayWindow : public QWidget
{
    Q_OBJECT
public:
    CustomerPosDisplayWindow(VaultDatabase* db, const QString& title, const QString& welcomeText,
                             QWidget* parent = nullptr);

    void refreshLatestSale();
    // How many times it has redrawn, by its timer or when asked.
    int refreshCount() const { return refreshes; }

    // Whether a customer may see a document of this type on the counter screen.
    static bool shownToCustomer(const QString& docType);

private:
    // The newest document shown to customers, read a few at a time, newest first.
    bool newestShownDocument(const QString& tenantId, FinancialDocument* out) const;
    void showDocument(const FinancialDocument& doc);

    VaultDatabase* db;
    QLabel* clockLabel = nullptr;
    QLabel* receiptTitleLabel = nullptr;
    QLabel* totalLabel = nullptr;
    QLabel* detailLabel = nullptr;
    QTableWidget* linesTable = nullptr;
    QTimer* refreshTimer = nullptr;
    int refreshes = 0;
};

} // namespace zuvenika
