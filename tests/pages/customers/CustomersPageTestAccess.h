#pragma once
// The customers page's members as its tests read and drive them (the page keeps them private).

#include "pages/customers/CampaignTableModel.h"
#include "pages/customers/CustomerTableModel.h"
#include "pages/customers/CustomersPage.h"
#include "pages/customers/FeedbackTableModel.h"
#include "pages/pos/PaintedButtonRow.h"
#include "pages/pos/PaintedChip.h"
#include "pages/pos/PosCellDelegate.h"
#include "ui/tables/TableViewStack.h"
#include "ui/widgets/EmptyStateWidget.h"
#include "ui/widgets/SegmentedBar.h"
#include "ui/widgets/SmoothStackedWidget.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace zuvenika {

class CustomersPageTestAccess
{
public:
    explicit CustomersPageTestAccess(CustomersPage& page)
        : p(page)
    {
        p.ensureBuilt(); // the page makes its content on first show or use; a test reads it at once
    }

    int rebuilds() const { return p.rebuilds; }
    QStringList cards() const
    {
        return {p.customersValue->text(), p.owedValue->text(), p.campaignsValue->text(), p.feedbackValue->text()};
    }
    QFrame* campaignsCard() const { return p.campaignsCard; }
    QFrame* feedbackCard() const { return p.feedbackCard; }
    SegmentedBar* tabs() const { return p.tabs; }
    SmoothStackedWidget* stack() const { return p.stack; }
    QPushButton* loyaltyButton() const { return p.loyaltyButton; }
    QPushButton* addCustomerButton() const { return p.addCustomerButton; }
    QLineEdit* directorySearch() const { return p.directorySearch; }
    QComboBox* directoryFilter() const { return p.directoryFilter; }
    CustomerTableModel* directoryModel() const { return p.directoryModel; }
    TableViewStack* directoryStack() const { return p.directoryStack; }
    CampaignTableModel* campaignsModel() const { return p.campaignsModel; }
    FeedbackTableModel* feedbackModel() const { return p.feedbackModel; }
    QLineEdit* feedbackSearch() const { return p.feedbackSearch; }

    // The names of the directory's rows, in order.
    QStringList directoryNames() const
    {
        QStringList names;
        for (int r = 0; r < p.directoryModel->rowCount(); ++r)
            names << p.directoryModel->customerAt(r)->name;
        return names;
    }
    // The painted buttons of a directory row: their ids, and whether each is enabled.
    PaintedButtonRow directoryButtons(int row) const
    {
        return p.directoryModel->index(row, CustomerTableModel::ActionsColumn)
            .data(PosCellDelegate::ButtonRowRole)
            .value<PaintedButtonRow>();
    }
    // A click on a row's painted button (as the table's delegate reports it).
    void clickDirectoryButton(int row, int button)
    {
        p.onDirectoryButton(p.directoryModel->index(row, CustomerTableModel::ActionsColumn), button);
    }
    void clickCard(int card)
    {
        QList<QFrame*> frames = p.findChildren<QFrame*>(QStringLiteral("KpiCard"));
        if (QFrame* f = frames.value(card))
            QTest::mouseClick(f, Qt::LeftButton, {}, f->rect().center());
    }

private:
    CustomersPage& p;
};

} // namespace zuvenika
