#pragma once

#include <QWidget>

class QComboBox;
class QDoubleSpinBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTableWidget;

namespace zuvenika {

class CoalescedRefresh;
class TableViewStack;
class VaultDatabase;

// "Reports & Currency": the all-time figures (paid sales, tax, stock value and its margin, each
// opening its drill-down), a currency converter over the saved exchange rates, and the table of
// those rates with the dialog that adds or replaces one. Rates are kept per device, one per pair.
// The widgets are built when the page first shows.
class AnalyticsFxPage : public QWidget
{
    Q_OBJECT
public:
    // vault is not owned.
    AnalyticsFxPage(VaultDatabase* vault, QWidget* parent = nullptr);

    // How many times the page has read the store, for telling one refresh from many.
    int refreshCount() const { return refreshes; }

    // The three analyses with their summary figures as an A4 PDF at path, read afresh from the
    // store and written whole; false without a store, for a blank path, or when nothing was written.
    bool exportExecutiveBoardPackPdf(const QString& path) const;

signals:
    void navigateRequested(const QString& pageKey);

public slots:
    void refresh();
    void recomputeFx();
    void addOrUpdateFxRate();
    // The studio of category margins, the salesperson leaderboard and dead stock, run modally over
    // the page; nothing without a store.
    void openExecutiveInsightsDialog();
    // The currency bureau's counter desk, run modally over the page; the page's figures follow
    // every deal at once.
    void openFxBureauCounterDeskDialog();
    // The foreign vendor bills desk; its header leads on to the bureau desk once it has closed.
    void openForeignVendorBillsFxDialog();
    // The desk of the commissions owed to outside referral agents.
    void openExternalReferralAgentsDialog();

protected:
    void setVisible(bool visible) override;

private:
    friend class AnalyticsFxPageTestAccess;

    void ensureBuilt();
    void buildLayout();
    QWidget* buildKpiRow();
    QWidget* buildConverterCard();
    // The card's title row with its two desk buttons.
    QHBoxLayout* converterHeader(QWidget* card);
    void fillRates();
    void openKpiDetail(int mode);
    QString baseCurrency() const;

    VaultDatabase* vault = nullptr;
    CoalescedRefresh* scheduler = nullptr;
    bool built = false;
    int refreshes = 0;

    QLabel* paidSalesValue = nullptr;
    QLabel* taxValue = nullptr;
    QLabel* inventoryValue = nullptr;
    QLabel* profitValue = nullptr;
    QWidget* kpiRow = nullptr;
    QWidget* converterCard = nullptr;
    QPushButton* studioButton = nullptr;
    QPushButton* updateRateButton = nullptr;
    QDoubleSpinBox* amountSpin = nullptr;
    QComboBox* fromCombo = nullptr;
    QComboBox* toCombo = nullptr;
    QLabel* resultLabel = nullptr;
    QTableWidget* ratesTable = nullptr;
    TableViewStack* ratesStack = nullptr;
};

} // namespace zuvenika
