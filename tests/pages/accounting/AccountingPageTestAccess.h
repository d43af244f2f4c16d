/*
 * Lets the accounting page's tests reach its private widgets, models and click handlers, so that a
 * test acts on the same objects the page itself uses. Constructing it builds the page's content
 * first, because the getters read the page's pointers as they stand. What they return is the
 * page's own object and not a copy, so a change made through it shows on the page. The click
 * methods enter through the page's handlers or a simulated mouse press, so everything after the
 * click is the page's own code.
 */
#pragma once
// The accounting page's members as its tests read and drive them (the page keeps them private).

#include "pages/accounting/AccountTableModel.h"
#include "pages/accounting/AccountingPage.h"
#include "pages/accounting/ExpenseTableModel.h"
#include "pages/accounting/JournalTableModel.h"
#include "pages/accounting/PaymentTableModel.h"
#include "pages/accounting/VendorTableModel.h"
#include "ui/tables/TableViewStack.h"
#include "ui/widgets/EmptyStateWidget.h"
#include "ui/widgets/SegmentedBar.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>

namespace zuvenika {

class AccountingPageTestAccess
{
public:
    explicit AccountingPageTestAccess(AccountingPage& page)
        : p(page)
    {
        p.ensureBuilt(); // the page makes its content on first show or use; a test reads it at once
    }

    int rebuilds() const { return p.rebuilds; }
    QStringList cards() const
    {
        // The order is fixed: month, unpaid, liquid, VAT. A test compares by position, and
        // compares the displayed text with its currency and separators, not a number.
        return {p.monthlyValue->text(), p.unpaidValue->text(), p.liquidValue->text(), p.vatValue->text()};
    }
    SegmentedBar* tabs() const { return p.tabs; }
    QStackedWidget* stack() const { return p.stack; }
    QPushButton* quickBooksButton() const { return p.quickBooksButton; }
    QPushButton* expenseButton() const { return p.expenseButton; }
    QPushButton* addSupplierButton() const { return p.addSupplierButton; }
    QPushButton* addJournalButton() const { return p.addJournalButton; }
    QPushButton* addAccountButton() const { return p.addAccountButton; }
    QPushButton* finishReconciliationButton() const { return p.finishReconciliationButton; }
    QPushButton* importStatementButton() const { return p.importStatementButton; }
    QLineEdit* expenseSearch() const { return p.expenseSearch; }
    QComboBox* typeFilter() const { return p.typeFilter; }
    QComboBox* statusFilter() const { return p.statusFilter; }
    QTableView* expensesTable() const { return p.expensesTable; }
    ExpenseTableModel* expensesModel() const { return p.expensesModel; }
    TableViewStack* expensesStack() const { return p.expensesStack; }
    QLineEdit* vendorSearch() const { return p.vendorSearch; }
    QTableView* vendorsTable() const { return p.vendorsTable; }
    VendorTableModel* vendorsModel() const { return p.vendorsModel; }
    TableViewStack* vendorsStack() const { return p.vendorsStack; }
    AccountTableModel* accountsModel() const { return p.accountsModel; }
    JournalTableModel* journalsModel() const { return p.journalsModel; }
    PaymentTableModel* paymentsModel() const { return p.paymentsModel; }
    QComboBox* reconcileAccount() const { return p.reconcileAccount; }
    QDateEdit* statementDate() const { return p.statementDate; }
    QDoubleSpinBox* statementBalance() const { return p.statementBalance; }
    QLabel* reconcileSummary() const { return p.reconcileSummary; }

    // A click on a row's painted button (as the table's delegate reports it).
    void clickExpenseButton(int row, int button)
    {
        // The row is counted in the model at the moment of the call, so filtering or reloading the
        // list can put another record under the same number.
        p.onExpenseButton(p.expensesModel->index(row, ExpenseTableModel::ActionsColumn), button);
    }
    void clickVendorButton(int row, int button)
    {
        p.onVendorButton(p.vendorsModel->index(row, VendorTableModel::ActionsColumn), button);
    }
    // The card click as the card's own action runs it.
    void clickCard(int card)
    {
        // The search goes through every level below the page and matches the object name, so a
        // card's number is its place in the order found, from 0.
        QList<QFrame*> frames;
        for (QFrame* f : p.findChildren<QFrame*>(QStringLiteral("KpiCard")))
            frames << f;
        // A number past the last card gives null here, and then nothing is clicked.
        if (QFrame* f = frames.value(card))
            QTest::mouseClick(f, Qt::LeftButton, {}, f->rect().center());
    }

private:
    // Held by reference, so the page must outlive this object.
    AccountingPage& p;
};

} // namespace zuvenika
