#pragma once

#include "store/ledger/ExpenseBill.h"
#include "store/ledger/LedgerAccount.h"
#include "store/ledger/Vendor.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QComboBox;
class QDateEdit;
class QDialog;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QShowEvent;
class QStackedWidget;
class QTableView;
class QVBoxLayout;

namespace zuvenika {

class AccountTableModel;
class ExpenseTableModel;
class JournalTableModel;
class PageRefresh;
class PaymentTableModel;
class PosCellDelegate;
struct BankDepositSlipRecord;
struct SupplierPurchaseReturn;
class SegmentedBar;
class SyncEngine;
class TableViewStack;
class VaultCore;
class VaultDatabase;
class VendorTableModel;

// The books page (page key "accounting"): four indicator cards over the expenses and bills, the
// liquid accounts and the input VAT, then four tabs (expenses and supplier bills, suppliers, the
// chart of accounts with its journals, reconciliation) and the launch buttons of the finance
// registers. It keeps itself current through the store's signals; however many changes arrive in
// one turn of the event loop, the page rebuilds once, on the next turn, and a hidden page once when
// it shows.
//
// Split by area: AccountingPage.cpp (construction, the coalesced refresh, rights, the cards, the
// import dialog), AccountingPageLayout.cpp (the widgets), AccountingPageExpenses.cpp (the
// expenses tab, the bill and payment forms, deletion), AccountingPageVendors.cpp (the suppliers
// tab and the supplier form), AccountingPageStatement.cpp (the supplier statement and its PDF),
// AccountingPageChart.cpp (the chart of accounts, the journals and their two forms),
// AccountingPageReconcile.cpp (the reconciliation tab), AccountingPageLedger.cpp (the register
// openers and the debit note's PDF).
class AccountingPage : public QWidget
{
    Q_OBJECT
public:
    AccountingPage(VaultDatabase* store, SyncEngine* syncEngine, QWidget* parent = nullptr);
    ~AccountingPage() override;

    // A file name built from a record's text: characters that cannot stand in a file name
    // (/ \ : * ? " < > | and control characters) become "_".
    static QString fileNameSafe(const QString& text);
    // "Supplier_Statement_" + the name, blanks simplified to one "_", made safe, + ".pdf".
    static QString proposedStatementFileName(const Vendor& vendor);

public slots:
    // Asks for one rebuild on the next turn of the event loop.
    void refresh();
    void applyPermissions();
    void openQuickBooksDialog();
    void openExpenseBillDialog(const ExpenseBill* existing = nullptr, const QString& prefillVendorName = QString(),
                               const QString& defaultRecordType = QStringLiteral("expense"));
    void openPayBillDialog(const ExpenseBill& bill);
    void openVendorDialog(const Vendor* existing = nullptr);
    void openVendorStatementDialog(const Vendor& vendor);
    // Writes the statement as taken now; true only when this call wrote the file.
    bool exportVendorStatementPdf(const Vendor& vendor, const QString& filePath) const;
    void openAccountDialog(const LedgerAccount* existing = nullptr);
    void openJournalEntryDialog();
    void openFixedAssetsDialog();
    void openBudgetsVarianceDialog();
    void openPostDatedChequesDialog();
    void openPurchaseReturnsDialog();
    // Writes one return's debit note (A4); true only when this call wrote the file.
    bool exportPurchaseReturnPdf(const SupplierPurchaseReturn& ret, const QString& path) const;
    void openBankDepositSlipsDialog();
    // Writes one slip's deposit voucher (A4); true only when this call wrote the file.
    bool exportBankDepositSlipPdf(const BankDepositSlipRecord& slip, const QString& path) const;
    void openFleetFuelLogsDialog();
    void openPettyCashImprestDialog();
    void openDeferredRevenueDialog();
    void openBusinessLoansDialog();
    void openPartnerEquityDividendsDialog();
    void runStatementReconciliation();

protected:
    void showEvent(QShowEvent* event) override;

private:
    friend class AccountingPageTestAccess;

    // Construction (AccountingPage.cpp): the widgets are made on first show or first use.
    void ensureBuilt() const;
    void buildContent();
    // The rebuild itself: the cards and every tab from one fresh read of the store.
    void rebuildNow();
    void updateCards();
    QString currency() const;
    QString cardMoney(double amount) const;
    int levelOf(const char* key) const;
    void pushSoon() const;
    // "Not saved" with the store's text, on the dialog.
    static void showNotSaved(QWidget* over, const QString& storeError);

    // Layout (AccountingPageLayout.cpp).
    void buildHeader();
    void buildCards();
    void buildTabs();
    QWidget* buildExpensesTab();
    QWidget* buildVendorsTab();
    QWidget* buildLedgerTab();
    QWidget* buildReconciliationTab();
    void showTab(int index);

    // Expenses tab (AccountingPageExpenses.cpp).
    void rebuildExpensesTable();
    void onExpenseButton(const QModelIndex& index, int button);
    void deleteExpenseBill(const ExpenseBill& row);
    // The stored record behind a row's copy: false when it is gone (or, with mustBeOpen, no longer
    // owes anything).
    bool rereadBill(const ExpenseBill& row, bool mustBeOpen, ExpenseBill* stored);
    void staleRecord();
    // The start every form over a listed record shares: the page built and a store there, and,
    // with rereads, the record read again as stored now (reread); a record gone since the list was
    // shown gets the "Record changed" warning and a refresh. False when the form must not open.
    bool readyToOpen(bool rereads, const std::function<bool()>& reread);

    // Suppliers tab (AccountingPageVendors.cpp).
    void rebuildVendorsTable();
    void onVendorButton(const QModelIndex& index, int button);

    // Chart of accounts and journals (AccountingPageChart.cpp); reconciliation
    // (AccountingPageReconcile.cpp).
    void rebuildCoaAndJournals();
    void rebuildReconciliationTab();

    VaultDatabase* db = nullptr;

    VaultCore* core = nullptr; // the same store, as the core face this page reads
    SyncEngine* sync = nullptr;
    bool built = false;
    QVBoxLayout* root = nullptr; // the page's column, in its scroll area
    PageRefresh* refresher = nullptr;
    int rebuilds = 0;
    QString tenant;
    // The read of the last rebuild, shared by the cards and the two tables.
    QList<ExpenseBill> bills;
    QList<Vendor> vendors;
    QList<LedgerAccount> chart; // with the balances computed

    QLabel* monthlyValue = nullptr;
    QLabel* unpaidValue = nullptr;
    QLabel* liquidValue = nullptr;
    QLabel* vatValue = nullptr;
    SegmentedBar* tabs = nullptr;
    QStackedWidget* stack = nullptr;

    QPushButton* quickBooksButton = nullptr;
    QPushButton* assetsButton = nullptr;
    QPushButton* budgetsButton = nullptr;
    QPushButton* chequesButton = nullptr;
    QPushButton* expenseButton = nullptr;
    QPushButton* fleetButton = nullptr;
    QPushButton* returnsButton = nullptr;
    QPushButton* addSupplierButton = nullptr;
    QPushButton* pettyCashButton = nullptr;
    QPushButton* equityButton = nullptr;
    QPushButton* addAccountButton = nullptr;
    QPushButton* deferredButton = nullptr;
    QPushButton* loansButton = nullptr;
    QPushButton* addJournalButton = nullptr;
    QPushButton* depositSlipButton = nullptr;
    QPushButton* importStatementButton = nullptr;
    QPushButton* finishReconciliationButton = nullptr;

    QLineEdit* expenseSearch = nullptr;
    QComboBox* typeFilter = nullptr;
    QComboBox* statusFilter = nullptr;
    QTableView* expensesTable = nullptr;
    ExpenseTableModel* expensesModel = nullptr;
    PosCellDelegate* expensesDelegate = nullptr;
    TableViewStack* expensesStack = nullptr;

    QLineEdit* vendorSearch = nullptr;
    QTableView* vendorsTable = nullptr;
    VendorTableModel* vendorsModel = nullptr;
    PosCellDelegate* vendorsDelegate = nullptr;
    TableViewStack* vendorsStack = nullptr;

    QTableView* accountsTable = nullptr;
    AccountTableModel* accountsModel = nullptr;
    PosCellDelegate* accountsDelegate = nullptr;
    QTableView* journalsTable = nullptr;
    JournalTableModel* journalsModel = nullptr;

    QComboBox* reconcileAccount = nullptr;
    QDateEdit* statementDate = nullptr;
    QDoubleSpinBox* statementBalance = nullptr;
    QLabel* reconcileSummary = nullptr;
    QTableView* paymentsTable = nullptr;
    PaymentTableModel* paymentsModel = nullptr;
};

} // namespace zuvenika
