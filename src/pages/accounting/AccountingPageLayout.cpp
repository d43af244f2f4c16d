// The page's widgets: the header with its register buttons, the four cards, the tab bar and the
// four tab pages.
#include "pages/accounting/AccountingPage.h"

#include "core/Clock.h"
#include "pages/accounting/AccountTableModel.h"
#include "pages/accounting/ExpenseTableModel.h"
#include "pages/accounting/JournalTableModel.h"
#include "pages/accounting/PaymentTableModel.h"
#include "pages/accounting/VendorTableModel.h"
#include "pages/pos/PosCellDelegate.h"
#include "ui/UiKit.h"
#include "ui/tables/ColumnWidthFloor.h"
#include "ui/tables/MeasuredHeaderView.h"
#include "ui/tables/RowsInView.h"
#include "ui/tables/TableViewStack.h"
#include "ui/theme/IconFont.h"
#include "ui/widgets/EmptyStateWidget.h"
#include "ui/widgets/HeaderButtonFit.h"
#include "ui/widgets/SegmentedBar.h"
#include "ui/widgets/TypedNumberBox.h"
#include "ui/forms/LineEditRoom.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

// Pixels. modelTable passes it both to the shared styling and to the vertical header, so the two
// agree on the height of a row in each table of the page.
constexpr int kRowHeight = 48;

// Passing the frame to the QVBoxLayout constructor installs the layout on it, so the frame owns
// the layout and the tab builders only add to it. The object name is set here so that the four tab
// frames match the same style sheet selector.
QVBoxLayout* tabLayout(QFrame* tab)
{
    tab->setObjectName(QStringLiteral("Card"));
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(18, 16, 18, 16);
    layout->setSpacing(12);
    return layout;
}

// The field is handed back unconnected. Each caller connects textChanged to its own rebuild slot.
QLineEdit* searchField(const QString& placeholder, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setPlaceholderText(placeholder);
    edit->setClearButtonEnabled(true);
    IconFont::attachLeadingIcon(edit, 0xF002, QColor(QStringLiteral("#64748B")));
    return edit;
}

// A model table: the shared look, painted pills and buttons, sized to the rows on show only.
QTableView* modelTable(QAbstractItemModel* model, const QList<int>& textColumns, PosCellDelegate** delegate,
                       QWidget* parent)
{
    // The caller passes the table's future container as parent. Everything made below hangs on the
    // table itself, so it goes when the table goes.
    auto* table = new QTableView(parent);
    // Titles take two lines where a laptop's width leaves their column narrower than they are.
    auto* titles = new MeasuredHeaderView(table);
    // Must come before anything is set on the horizontal header: the view drops its default header
    // here, and settings made on that one would be lost. The pointer fetched further down is
    // therefore this same header.
    table->setHorizontalHeader(titles);
    table->setModel(model);
    // Runs before the header, padding and row settings that follow, so that where both set the
    // same property the values given here win over the shared look.
    UiKit::styleTable(table, kRowHeight);
    titles->setTitlesWrap(true);
    // 46 px less the 4 px of padding above and below, set in the style sheet that follows, leaves
    // at most 38 px for a title's two lines.
    titles->setFixedHeight(46);
    // Narrower padding than the shared look: eight columns and a row's three buttons stay in view
    // on a laptop.
    table->setStyleSheet(
        QStringLiteral("QTableView::item { padding: 7px 7px 8px 7px; } QHeaderView::section { padding: 4px 7px; }"));
    // No click or key press opens a cell editor. Where a table has row buttons, its clicks come
    // back through the delegate's buttonClicked signal instead.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Fixed mode keeps rows from being dragged or fitted to their contents, so the default section
    // size below is the height they get.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    QHeaderView* h = table->horizontalHeader();
    // QTableView reads this header's precision when it works out a column's width: 0 looks at the
    // visible rows only, where Qt's default looks at up to 1000.
    h->setResizeContentsPrecision(0);
    // The column widths are measured over the rows on screen, not the first thousand rows.
    table->verticalHeader()->setResizeContentsPrecision(0);
    // The two text columns share what is left, at least 100 wide each (their tool tips hold the
    // whole texts).
    new ColumnWidthFloor(table, textColumns, 100);
    *delegate = new PosCellDelegate(table);
    // A view does not take ownership of its delegate, which is why the delegate was given the
    // table as parent. It is also written through the caller's pointer without a check, so each
    // call has to pass a real address, even when the caller has no further use for the delegate.
    table->setItemDelegate(*delegate);
    RowsInView::keep(table);
    return table;
}

} // namespace

// Like buildCards and buildTabs, this appends to root, so root must exist beforehand and the order
// in which the three are called is the order of their parts down the page.
void AccountingPage::buildHeader()
{
    // makePageHeader fills this in through the address passed to it. It is used without a null
    // check when the buttons are added.
    QHBoxLayout* actions = nullptr;
    QWidget* header = UiKit::makePageHeader(
        QStringLiteral("Accounting, Bills & QuickBooks"),
        QStringLiteral("Expenses, supplier bills (A/P), chart of accounts, double-entry journals, bank reconciliation "
                       "& QuickBooks migration"),
        0xF24E, QStringLiteral("#4F46E5"), this, &actions);
    quickBooksButton = UiKit::makeIconButton(this, QStringLiteral("  QuickBooks"), 0xF021, QStringLiteral("#059669"), 13,
                                  QStringLiteral("Import data from QuickBooks Online (.CSV / .QBO) or QuickBooks "
                                                 "Desktop (.IIF), or export books"));
    assetsButton = UiKit::makeIconButton(this, QStringLiteral("  Assets"), 0xF1AD, QStringLiteral("#0EA5E9"), 13,
                              QStringLiteral("Fixed Assets & Automatic Monthly Depreciation Register (Straight-Line & "
                                             "Reducing Balance)"));
    budgetsButton = UiKit::makeIconButton(this, QStringLiteral("  Budgets"), 0xF200, QStringLiteral("#8B5CF6"), 13,
                               QStringLiteral("Monthly Revenue Targets & Expense Budgets vs. Actuals Variance Report"));
    chequesButton = UiKit::makeIconButton(this, QStringLiteral("  Cheques"), 0xF571, QStringLiteral("#0D9488"), 13,
                               QStringLiteral("Post-Dated Cheques (PDC-XXXX), Maturity Alerts, Bank Clearing & Bounce "
                                              "Penalty Register"));
    expenseButton = UiKit::makeIconButton(this, QStringLiteral("  Expense"), 0xF067, QStringLiteral("#FFFFFF"), 13);
    // A style sheet can pick out this one button by its object name, so a new name would also drop
    // any style tied to the old one.
    expenseButton->setObjectName(QStringLiteral("AccentBtn"));
    connect(quickBooksButton, &QPushButton::clicked, this, &AccountingPage::openQuickBooksDialog);
    connect(assetsButton, &QPushButton::clicked, this, &AccountingPage::openFixedAssetsDialog);
    connect(budgetsButton, &QPushButton::clicked, this, &AccountingPage::openBudgetsVarianceDialog);
    connect(chequesButton, &QPushButton::clicked, this, &AccountingPage::openPostDatedChequesDialog);
    // The lambda swallows the checked flag that clicked carries, so the dialog opens with its
    // default arguments. The supplier and ledger account buttons are connected in the same way.
    connect(expenseButton, &QPushButton::clicked, this, [this] { openExpenseBillDialog(); });
    // The order in this list is the order of the buttons in the header, whatever order they were
    // created in.
    for (QPushButton* b : {quickBooksButton, assetsButton, budgetsButton, chequesButton, expenseButton})
        actions->addWidget(b);
    root->addWidget(header);
    // Narrower than the header needs with every text (a laptop beside the sidebar), the three
    // register buttons show their glyph alone; their tool tips name them.
    HeaderButtonFit::attach(header, {assetsButton, budgetsButton, chequesButton});
}

// The cards can be built before the tabs although their click handlers use the filters: the
// lambdas capture only the page and read typeFilter and statusFilter when clicked. Both are
// created in buildExpensesTab, so no click may arrive before buildTabs has run. The numbers given
// to showTab follow the order of the segments there: 0 is the expenses tab, 2 the chart of
// accounts.
void AccountingPage::buildCards()
{
    auto* row = new QHBoxLayout;
    // Each of the four cards is added with a stretch of 1, so they divide the width on equal
    // terms.
    row->setSpacing(14);
    row->addWidget(UiKit::makeKpiCard(QStringLiteral("MONTHLY EXPENSES"),
                                      QStringLiteral("Recorded bills & direct expenses"), 0xF543,
                                      QStringLiteral("#E11D48"), &monthlyValue, this,
                                      [this] {
                                          showTab(0);
                                          // Index 0 is "All Statuses", the first item
                                          // buildExpensesTab adds to this filter. If the index
                                          // really changes, the combo box signals it and the
                                          // expenses table is rebuilt.
                                          statusFilter->setCurrentIndex(0);
                                      }),
                   1);
    row->addWidget(UiKit::makeKpiCard(QStringLiteral("UNPAID BILLS (A/P)"), QStringLiteral("Unpaid supplier payables"),
                                      0xF017, QStringLiteral("#D97706"), &unpaidValue, this,
                                      [this] {
                                          showTab(0);
                                          // Index 2 is "Supplier Bills (A/P)", the third item
                                          // added to the type filter. An item inserted ahead of it
                                          // would make this card select something else without any
                                          // compile error.
                                          typeFilter->setCurrentIndex(2);
                                      }),
                   1);
    row->addWidget(UiKit::makeKpiCard(QStringLiteral("LIQUID CASH & BANK"),
                                      QStringLiteral("Combined liquid book balance"), 0xF555, QStringLiteral("#10B981"),
                                      &liquidValue, this, [this] { showTab(2); }),
                   1);
    row->addWidget(UiKit::makeKpiCard(QStringLiteral("INPUT VAT CREDIT"),
                                      QStringLiteral("Tax credit on bills & expenses"), 0xF3ED,
                                      QStringLiteral("#4F46E5"), &vatValue, this, [this] { showTab(0); }),
                   1);
    // Takes the whole row, so it comes after the last card has been added.
    UiKit::wrapKpiCardTexts(row);
    root->addLayout(row);
}

// The segments and the stacked pages are tied together by position alone: the index from the bar
// goes unchanged to the stack. Segment 0 has to match the page added first, segment 3 the page
// added fourth, and a new tab needs its segment and its page at the same place. The fifth page,
// index 4, has no segment, so a click on the bar cannot lead to it.
void AccountingPage::buildTabs()
{
    tabs = new SegmentedBar(this);
    tabs->addSegment(QStringLiteral("Expenses & Supplier Bills (A/P)"), 0xF543, QColor(QStringLiteral("#E11D48")));
    tabs->addSegment(QStringLiteral("Suppliers & Vendors"), 0xF0B1, QColor(QStringLiteral("#D97706")));
    tabs->addSegment(QStringLiteral("Chart of Accounts & Journals"), 0xF24E, QColor(QStringLiteral("#4F46E5")));
    tabs->addSegment(QStringLiteral("Bank & M-Pesa Reconciliation"), 0xF19C, QColor(QStringLiteral("#059669")));
    stack = new QStackedWidget(this);
    // All four pages are built at once, not when first opened, so their filters, buttons, models
    // and tables exist as soon as this method returns. The first page added becomes the stack's
    // current one.
    stack->addWidget(buildExpensesTab());
    stack->addWidget(buildVendorsTab());
    stack->addWidget(buildLedgerTab());
    stack->addWidget(buildReconciliationTab());
    // Shown instead of the tabs when the role may see none of them.
    stack->addWidget(new EmptyStateWidget(
        0xF023, QStringLiteral("#64748B"), QStringLiteral("No accounting sections for this role"),
        QStringLiteral("Your role may not open the expenses, suppliers, chart of accounts or reconciliation. Ask the "
                       "owner for access."),
        QString(), this));
    // Connected once the bar and the stack are both filled, so nothing the bar may signal while
    // segments are being added reaches a stack without pages.
    connect(tabs, &SegmentedBar::currentChanged, stack, &QStackedWidget::setCurrentIndex);
    root->addWidget(tabs);
    // The stretch gives the pages the spare height, while the header, the cards and the bar have
    // none.
    root->addWidget(stack, 1);
}

// The search field and both filters feed one slot, rebuildExpensesTable. The table's row buttons
// report through the delegate to onExpenseButton, and the button of the empty view opens the same
// dialog as the header's Expense button.
QWidget* AccountingPage::buildExpensesTab()
{
    auto* tab = new QFrame(this);
    QVBoxLayout* layout = tabLayout(tab);
    auto* filters = new QHBoxLayout;
    filters->setSpacing(10);
    // A hint short enough to show whole beside the filters; the tip says all it searches.
    expenseSearch = searchField(QStringLiteral("Search ref, payee, account or notes"), tab);
    expenseSearch->setToolTip(QStringLiteral("Search by ref number, supplier/payee, expense account, or notes"));
    LineEditRoom::holdHintWhole(expenseSearch);
    typeFilter = new QComboBox(tab);
    typeFilter->setMinimumWidth(175);
    // Each item carries a key as its data beside the visible text, so the wording can change
    // without touching the keys. The positions matter as well, because buildCards selects an item
    // by index.
    typeFilter->addItem(QStringLiteral("All Bills & Expenses"), QString());
    typeFilter->addItem(QStringLiteral("Direct Expenses"), QStringLiteral("expense"));
    typeFilter->addItem(QStringLiteral("Supplier Bills (A/P)"), QStringLiteral("bill"));
    statusFilter = new QComboBox(tab);
    statusFilter->setMinimumWidth(155);
    // The first item has to stay the one for all statuses, since the monthly expenses card selects
    // index 0.
    statusFilter->addItem(QStringLiteral("All Statuses"), QString());
    statusFilter->addItem(QStringLiteral("Paid"), QStringLiteral("paid"));
    statusFilter->addItem(QStringLiteral("Unpaid (A/P)"), QStringLiteral("unpaid"));
    statusFilter->addItem(QStringLiteral("Part Paid"), QStringLiteral("partial"));
    // In a button's text a single ampersand marks a shortcut letter, so "&&" is needed to show
    // one. Tool tips have no such rule and use a plain "&".
    fleetButton = UiKit::makeIconButton(this, QStringLiteral("  Fleet && Fuel Log (FLT)"), 0xF0D1, QStringLiteral("#0284C7"), 13,
                             QStringLiteral("Log delivery van / motorbike fuel, odometer km/L efficiency, servicing & "
                                            "insurance renewals with automatic Operating Expense posting"));
    connect(fleetButton, &QPushButton::clicked, this, &AccountingPage::openFleetFuelLogsDialog);
    filters->addWidget(expenseSearch, 1);
    filters->addWidget(typeFilter);
    filters->addWidget(statusFilter);
    filters->addWidget(fleetButton);
    // Adding the row to the tab's layout also makes the tab the parent of fleetButton, which was
    // created with the page as parent. From then on the button shows and hides with its tab.
    layout->addLayout(filters);
    connect(expenseSearch, &QLineEdit::textChanged, this, &AccountingPage::rebuildExpensesTable);
    // Both filters are connected only after their items are in. The first addItem on an empty
    // combo box moves its index from -1 to 0 and emits this signal, which would run the rebuild
    // before expensesModel and expensesStack exist.
    connect(typeFilter, &QComboBox::currentIndexChanged, this, &AccountingPage::rebuildExpensesTable);
    connect(statusFilter, &QComboBox::currentIndexChanged, this, &AccountingPage::rebuildExpensesTable);

    expensesModel = new ExpenseTableModel(this);
    // Created before the table and the empty view because it is the parent of both.
    expensesStack = new TableViewStack(tab);
    expensesTable = modelTable(expensesModel, {ExpenseTableModel::PayeeColumn, ExpenseTableModel::AccountColumn},
                               &expensesDelegate, expensesStack);
    expensesTable->setObjectName(QStringLiteral("ExpensesTable"));
    // expensesDelegate is set by modelTable, so this connection cannot be made any earlier.
    connect(expensesDelegate, &PosCellDelegate::buttonClicked, this, &AccountingPage::onExpenseButton);
    auto* empty = new EmptyStateWidget(0xF543, QStringLiteral("#E11D48"),
                                       QStringLiteral("No expenses or supplier bills recorded yet"),
                                       QStringLiteral("Record rent, utilities, transport, or supplier stock bills to "
                                                      "compute true Net Profit and Input VAT."),
                                       QStringLiteral("+ Record Expense / Bill"), expensesStack);
    connect(empty, &EmptyStateWidget::actionClicked, this, [this] {
        // The level is looked up at each click on the empty view's button. At 0 or 1 the click
        // does nothing, and from 2 upwards the dialog opens.
        if (levelOf("accounting.expenses") >= 2)
            openExpenseBillDialog();
    });
    expensesStack->setViews(expensesTable, empty);
    layout->addWidget(expensesStack, 1);
    return tab;
}

// Built on the same pattern as the expenses tab, with one search field as its only filter. The
// name column and the phone and email column share the width the others leave.
QWidget* AccountingPage::buildVendorsTab()
{
    auto* tab = new QFrame(this);
    QVBoxLayout* layout = tabLayout(tab);
    auto* toolbar = new QHBoxLayout;
    toolbar->setSpacing(10);
    vendorSearch = searchField(QStringLiteral("Search suppliers by name, contact, phone or KRA PIN"), tab);
    vendorSearch->setToolTip(QStringLiteral("Search suppliers by company name, contact person, phone, or KRA PIN"));
    LineEditRoom::holdHintWhole(vendorSearch);
    returnsButton =
        UiKit::makeIconButton(this, QStringLiteral("  Purchase Returns && Debit Notes (PRN)"), 0xF2EA, QStringLiteral("#DC2626"), 13,
                   QStringLiteral("Return defective or short-delivered stock to suppliers, offset Accounts "
                                  "Payable (A/P) & print Debit Note PDFs"));
    addSupplierButton = UiKit::makeIconButton(this, QStringLiteral("  + Supplier"), 0xF0B1, QStringLiteral("#D97706"), 13);
    connect(returnsButton, &QPushButton::clicked, this, &AccountingPage::openPurchaseReturnsDialog);
    // openVendorDialog is called without arguments here and from the empty view below, so both
    // ways in open it in the same state.
    connect(addSupplierButton, &QPushButton::clicked, this, [this] { openVendorDialog(); });
    connect(vendorSearch, &QLineEdit::textChanged, this, &AccountingPage::rebuildVendorsTable);
    toolbar->addWidget(vendorSearch, 1);
    toolbar->addWidget(returnsButton);
    toolbar->addWidget(addSupplierButton);
    layout->addLayout(toolbar);

    vendorsModel = new VendorTableModel(this);
    vendorsStack = new TableViewStack(tab);
    vendorsTable = modelTable(vendorsModel, {VendorTableModel::NameColumn, VendorTableModel::PhoneEmailColumn},
                              &vendorsDelegate, vendorsStack);
    vendorsTable->setObjectName(QStringLiteral("SuppliersTable"));
    // Row buttons of this table go to onVendorButton. The connection has to follow modelTable,
    // which sets vendorsDelegate.
    connect(vendorsDelegate, &PosCellDelegate::buttonClicked, this, &AccountingPage::onVendorButton);
    auto* empty = new EmptyStateWidget(0xF0B1, QStringLiteral("#D97706"), QStringLiteral("No suppliers registered yet"),
                                       QStringLiteral("Add your wholesale suppliers, landlords, and utility providers "
                                                      "to track payment terms and payable aging."),
                                       QStringLiteral("+ Add Supplier"), vendorsStack);
    connect(empty, &EmptyStateWidget::actionClicked, this, [this] {
        // Same rule as in the expenses tab, but with the suppliers' own permission key, so a role
        // can have one right without the other.
        if (levelOf("accounting.vendors") >= 2)
            openVendorDialog();
    });
    vendorsStack->setViews(vendorsTable, empty);
    layout->addWidget(vendorsStack, 1);
    return tab;
}

// Two tables share this page, accounts above and journals below. Neither sits in a TableViewStack,
// so with no rows the table itself stays on show instead of a message with a button.
QWidget* AccountingPage::buildLedgerTab()
{
    auto* tab = new QFrame(this);
    QVBoxLayout* layout = tabLayout(tab);
    auto* accountsHeader = new QHBoxLayout;
    auto* accountsTitle = new QLabel(QStringLiteral("Chart of Accounts (General Ledger)"), tab);
    accountsTitle->setStyleSheet(QStringLiteral("font-size: 14px; font-weight: 800; background: transparent;"));
    // Wrapping lets the title become narrower than its one-line width, which leaves room for the
    // three buttons beside it. The journals title wraps for the same reason.
    accountsTitle->setWordWrap(true);
    pettyCashButton =
        UiKit::makeIconButton(this, QStringLiteral("  Petty Cash Imprest Box (PCV)"), 0xF555, QStringLiteral("#0D9488"), 12,
                   QStringLiteral("Custodian Petty Cash Float Box, Voucher Payouts (PCV-XXXX) & 1-Click "
                                  "Imprest Ceiling Replenishment"));
    equityButton =
        UiKit::makeIconButton(this, QStringLiteral("  Partner Equity && Dividends (EQT)"), 0xF200, QStringLiteral("#7C3AED"), 12,
                   QStringLiteral("Multi-Partner Equity Capital Calls (GL 3000) & Dividend / Profit-Share "
                                  "Distributions with WHT (GL 3100)"));
    addAccountButton = UiKit::makeIconButton(this, QStringLiteral("  New Ledger Account"), 0xF067, QStringLiteral("#4F46E5"), 12);
    connect(pettyCashButton, &QPushButton::clicked, this, &AccountingPage::openPettyCashImprestDialog);
    connect(equityButton, &QPushButton::clicked, this, &AccountingPage::openPartnerEquityDividendsDialog);
    connect(addAccountButton, &QPushButton::clicked, this, [this] { openAccountDialog(); });
    // The title takes the spare width, which pushes the buttons to the right edge.
    accountsHeader->addWidget(accountsTitle, 1);
    accountsHeader->addWidget(pettyCashButton);
    accountsHeader->addWidget(equityButton);
    accountsHeader->addWidget(addAccountButton);
    layout->addLayout(accountsHeader);
    accountsModel = new AccountTableModel(this);
    accountsTable = modelTable(accountsModel, {AccountTableModel::NameColumn}, &accountsDelegate, tab);
    accountsTable->setObjectName(QStringLiteral("AccountsTable"));
    // The stretches 3 and 2 divide the spare height between the tables: of 500 px, about 300 go to
    // the accounts and 200 to the journals, as far as their minimum heights allow.
    layout->addWidget(accountsTable, 3);

    auto* journalsHeader = new QHBoxLayout;
    auto* journalsTitle = new QLabel(QStringLiteral("Recent Double-Entry Journal Entries & Adjustments"), tab);
    journalsTitle->setStyleSheet(QStringLiteral("font-size: 13.5px; font-weight: 800; background: transparent;"));
    journalsTitle->setWordWrap(true);
    deferredButton =
        UiKit::makeIconButton(this, QStringLiteral("  Deferred Revenue (DEF)"), 0xF274, QStringLiteral("#7C3AED"), 13,
                   QStringLiteral("Upfront Customer Retainers & Unearned Revenue Liability (GL 2400 \u2192 "
                                  "Monthly Recognition)"));
    loansButton = UiKit::makeIconButton(this, QStringLiteral("  Loans && Amortization (FIN)"), 0xF19C, QStringLiteral("#0284C7"), 13,
                             QStringLiteral("Business Loans, Chattel Mortgages & Reducing-Balance EMI Amortization (GL "
                                            "2500 / 6900)"));
    addJournalButton = UiKit::makeIconButton(this, QStringLiteral("  + Journal"), 0xF0AE, QStringLiteral("#4F46E5"), 13);
    connect(deferredButton, &QPushButton::clicked, this, &AccountingPage::openDeferredRevenueDialog);
    connect(loansButton, &QPushButton::clicked, this, &AccountingPage::openBusinessLoansDialog);
    connect(addJournalButton, &QPushButton::clicked, this, &AccountingPage::openJournalEntryDialog);
    journalsHeader->addWidget(journalsTitle, 1);
    journalsHeader->addWidget(deferredButton);
    journalsHeader->addWidget(loansButton);
    journalsHeader->addWidget(addJournalButton);
    layout->addLayout(journalsHeader);
    journalsModel = new JournalTableModel(this);
    // A local is enough because nothing on this page connects to the journal table's delegate.
    // modelTable still needs an address to write to, and the delegate lives on as a child of its
    // table.
    PosCellDelegate* journalsDelegate = nullptr;
    journalsTable = modelTable(journalsModel, {JournalTableModel::MemoColumn, JournalTableModel::LinesColumn},
                               &journalsDelegate, tab);
    journalsTable->setObjectName(QStringLiteral("JournalsTable"));
    layout->addWidget(journalsTable, 2);
    return tab;
}

// A change of account or of ending balance runs rebuildReconciliationTab, while
// runStatementReconciliation starts only from its button. The panel comes first, then the summary
// line, then the payments table, which takes the remaining height.
QWidget* AccountingPage::buildReconciliationTab()
{
    auto* tab = new QFrame(this);
    QVBoxLayout* layout = tabLayout(tab);
    auto* panel = new QFrame(tab);
    panel->setObjectName(QStringLiteral("SubtlePanel"));
    // Two lines: the statement's fields, then its actions, so the panel fits a laptop's width.
    auto* lines = new QVBoxLayout(panel);
    lines->setContentsMargins(14, 12, 14, 12);
    lines->setSpacing(10);
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    auto* actions = new QHBoxLayout;
    actions->setSpacing(12);
    // Both rows are hooked into the panel's layout while still empty, so each widget added to them
    // later becomes a child of the panel, including the three buttons created with the page as
    // parent.
    lines->addLayout(row);
    lines->addLayout(actions);
    reconcileAccount = new QComboBox(panel);
    reconcileAccount->setMinimumWidth(240);
    // The box grows to fit its longest account name and does not go below the 240 px set above.
    reconcileAccount->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The account code is stored as text in the item's data, apart from the label that repeats it,
    // so a change of code has to be made in both. The first item is the one selected when the page
    // opens.
    reconcileAccount->addItem(QStringLiteral("1010 \u00B7 Business Bank Account (Checking)"), QStringLiteral("1010"));
    reconcileAccount->addItem(QStringLiteral("1020 \u00B7 M-Pesa / Mobile Money Till"), QStringLiteral("1020"));
    reconcileAccount->addItem(QStringLiteral("1000 \u00B7 Cash Drawer & Petty Cash"), QStringLiteral("1000"));
    // The starting date comes from the program's own Clock and not straight from QDate, so it
    // follows whatever day Clock reports.
    statementDate = new QDateEdit(Clock::today(), panel);
    statementDate->setCalendarPopup(true);
    statementDate->setDisplayFormat(QStringLiteral("dd MMM yyyy"));
    statementBalance = new TypedNumberBox(panel);
    // A QDoubleSpinBox starts with a range of 0 to 99.99 and clamps values outside it, so the
    // range has to be widened before a real balance is set. The negative half admits an overdrawn
    // account.
    statementBalance->setRange(-999999999, 999999999);
    statementBalance->setDecimals(2);
    // One step of the arrows moves the balance by 1000. Smaller amounts, down to two decimals, are
    // typed.
    statementBalance->setSingleStep(1000);
    statementBalance->setMinimumWidth(145);
    depositSlipButton = UiKit::makeIconButton(this, QStringLiteral("  + Bank Deposit Slip"), 0xF19C, QStringLiteral("#0D9488"), 13,
                                   QStringLiteral("Bundle register cash & cheques into numbered Bank Deposit Slips "
                                                  "(BNK-DEP-XXXX) with balanced GL journal & Cash Drawer safe-drop"));
    importStatementButton =
        UiKit::makeIconButton(this, QStringLiteral("  Import Bank / M-Pesa CSV or .QBO..."), 0xF6DD, QStringLiteral("#059669"), 13);
    finishReconciliationButton =
        UiKit::makeIconButton(this, QStringLiteral("  Finish Reconciliation"), 0xF058, QStringLiteral("#FFFFFF"), 13);
    finishReconciliationButton->setObjectName(QStringLiteral("PrimaryBtn"));
    connect(depositSlipButton, &QPushButton::clicked, this, &AccountingPage::openBankDepositSlipsDialog);
    // Opens the same dialog as the header's QuickBooks button, so a change to that dialog shows in
    // both places.
    connect(importStatementButton, &QPushButton::clicked, this, &AccountingPage::openQuickBooksDialog);
    connect(finishReconciliationButton, &QPushButton::clicked, this, &AccountingPage::runStatementReconciliation);
    // Connected after the items are added and the range is set, since both can emit change
    // signals. The summary label and the payments model are created further down, so code placed
    // between here and there must not change the account or the balance, or the rebuild would run
    // without them.
    connect(reconcileAccount, &QComboBox::currentIndexChanged, this, &AccountingPage::rebuildReconciliationTab);
    connect(statementBalance, &QDoubleSpinBox::valueChanged, this, &AccountingPage::rebuildReconciliationTab);
    // Each field under its label, so the three fit a laptop's width beside each other.
    const auto field = [&](const QString& label, QWidget* input) {
        // The lambda captures row and panel by reference, which holds because it is called only
        // inside this method. The three calls below set the order of the fields from left to
        // right.
        auto* column = new QVBoxLayout;
        column->setSpacing(4);
        column->addWidget(new QLabel(label, panel));
        column->addWidget(input);
        row->addLayout(column);
    };
    field(QStringLiteral("Account:"), reconcileAccount);
    field(QStringLiteral("Statement Date:"), statementDate);
    field(QStringLiteral("Statement Ending Balance:"), statementBalance);
    // Stretch at the end of this row keeps the fields to the left, and stretch at the start of the
    // next keeps the buttons to the right.
    row->addStretch(1);
    actions->addStretch(1);
    actions->addWidget(depositSlipButton);
    actions->addWidget(importStatementButton);
    actions->addWidget(finishReconciliationButton);
    layout->addWidget(panel);
    // Created without text, so the line stays blank until something sets it.
    reconcileSummary = new QLabel(tab);
    reconcileSummary->setStyleSheet(
        QStringLiteral("font-size: 13px; font-weight: 800; color: #4F46E5; background: transparent;"));
    layout->addWidget(reconcileSummary);
    paymentsModel = new PaymentTableModel(this);
    // Local for the same reason as in the ledger tab: no button signal of this table is connected
    // here, and the table keeps the delegate alive.
    PosCellDelegate* paymentsDelegate = nullptr;
    paymentsTable = modelTable(paymentsModel, {PaymentTableModel::PayeeColumn}, &paymentsDelegate, tab);
    paymentsTable->setObjectName(QStringLiteral("PaymentsTable"));
    layout->addWidget(paymentsTable, 1);
    return tab;
}

} // namespace zuvenika
