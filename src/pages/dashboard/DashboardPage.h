#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPaintEvent;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

namespace zuvenika {

class CoalescedRefresh;
class RevenueChartWidget;
class SyncEngine;
class TableViewStack;
class VaultDatabase;
struct DashboardMetrics;

// The landing page: a greeting, the day's four key figures (each opening its drill-down), the last
// seven days of sales, the items running low with a one-click restock, and the newest documents.
// Everything shown is read from the store on each refresh; rights are applied again each time.
// The widgets are built right after the page's first paint (or at the first refresh asked for),
// so the main window's first frame after signing in does not wait for them; a page left before
// then is built when it is next shown.
class DashboardPage : public QWidget
{
    Q_OBJECT
public:
    // Both pointers are not owned; the sync engine may be null.
    DashboardPage(VaultDatabase* vault, SyncEngine* syncEngine, QWidget* parent = nullptr);

    // How many times the page has read the store, for telling one refresh from many.
    int refreshCount() const { return refreshes; }

signals:
    void navigateRequested(const QString& pageKey);

public slots:
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend class DashboardPageTestAccess;

    void ensureBuilt();
    void buildLayout();
    QWidget* buildHeader();
    QWidget* buildKpiRow();
    QWidget* buildChartCard();
    QWidget* buildLowStockCard();
    QWidget* buildRecentCard();
    void applyRights();
    void fillLowStock(const DashboardMetrics& metrics, const QString& tenantId);
    void fillRecent(const DashboardMetrics& metrics);
    QWidget* makeRestockCell(const QString& tenantId, const QString& itemId, const QString& itemName);
    void restockTen(const QString& tenantId, const QString& itemId, const QString& itemName);
    void openKpiDetail(int mode);
    void openRecentRow(int row);
    void onRefreshClicked();

    VaultDatabase* vault = nullptr;
    SyncEngine* syncEngine = nullptr;
    CoalescedRefresh* scheduler = nullptr;
    bool built = false;
    bool buildQueued = false;
    int refreshes = 0;
    bool restockAllowed = false;

    QLabel* greetingLabel = nullptr;
    QLabel* titleLabel = nullptr;
    QLabel* todayValue = nullptr;
    QLabel* monthValue = nullptr;
    QLabel* lowStockValue = nullptr;
    QLabel* unpaidValue = nullptr;
    RevenueChartWidget* chart = nullptr;
    QLabel* chartHint = nullptr;
    QWidget* kpiRow = nullptr;
    QWidget* chartCard = nullptr;
    QPushButton* newSaleButton = nullptr;
    QPushButton* newInvoiceButton = nullptr;
    QPushButton* productsButton = nullptr;
    QPushButton* refreshButton = nullptr;
    QPushButton* viewAllButton = nullptr;
    QTableWidget* recentTable = nullptr;
    TableViewStack* recentStack = nullptr;
    QTableWidget* lowStockTable = nullptr;
    TableViewStack* lowStockStack = nullptr;
};

} // namespace zuvenika
