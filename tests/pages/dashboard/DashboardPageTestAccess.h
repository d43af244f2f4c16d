/*
 * Reads the dashboard page's own widgets and hands their texts, figures and pointers to tests.
 * Constructing it builds the page first, so the getters find their widgets. Nothing is cached:
 * each call reads what the page holds at that moment, so a test sees a refresh by calling again.
 */
#pragma once
// The widgets the dashboard keeps, for its tests.

#include "pages/dashboard/DashboardPage.h"
#include "ui/tables/TableViewStack.h"
#include "ui/widgets/RevenueChartWidget.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace zuvenika {

class DashboardPageTestAccess
{
public:
    explicit DashboardPageTestAccess(DashboardPage& page)
        : p(page)
    {
        p.ensureBuilt();
    }
    QString greeting() const { return p.greetingLabel->text(); }
    QString title() const { return p.titleLabel->text(); }
    QStringList kpis() const
    {
        // Today, month, low stock, unpaid: tests pick a tile by its index, and kpiCaptions() keeps
        // the same order.
        return {p.todayValue->text(), p.monthValue->text(), p.lowStockValue->text(), p.unpaidValue->text()};
    }
    QStringList kpiCaptions() const
    {
        QStringList texts;
        // The caption is found through the value label's parent, which holds both.
        for (QLabel* value : {p.todayValue, p.monthValue, p.lowStockValue, p.unpaidValue})
            texts << value->parentWidget()->findChild<QLabel*>(QStringLiteral("Caption"))->text();
        return texts;
    }
    // The chart's figure of each day, and the words beside its title.
    QList<double> chartFigures() const
    {
        QList<double> figures;
        for (const auto& entry : p.chart->entries())
            figures << entry.second;
        return figures;
    }
    QString chartHint() const { return p.chartCard->findChild<QLabel*>(QStringLiteral("Caption"))->text(); }
    QWidget* kpiRow() const { return p.kpiRow; }
    QWidget* chartCard() const { return p.chartCard; }
    QPushButton* newInvoice() const { return p.newInvoiceButton; }
    QPushButton* newSale() const { return p.newSaleButton; }
    QPushButton* refreshButton() const { return p.refreshButton; }
    QTableWidget* recent() const { return p.recentTable; }
    QTableWidget* lowStock() const { return p.lowStockTable; }
    // Whatever the stack shows in place of the table counts as empty.
    bool lowStockEmpty() const { return p.lowStockStack->currentWidget() != p.lowStockTable; }
    bool recentEmpty() const { return p.recentStack->currentWidget() != p.recentTable; }
    QWidget* lowStockShown() const { return p.lowStockStack->currentWidget(); }
    // The pill's words in a cell.
    static QString pill(QTableWidget* t, int row, int column)
    {
        // An icon is a label too, so labels with a pixmap or no text are passed over and the rest
        // joined by spaces.
        QStringList words;
        if (QWidget* w = t->cellWidget(row, column))
            for (QLabel* l : w->findChildren<QLabel*>())
                if (!l->text().isEmpty() && l->pixmap().isNull())
                    words << l->text();
        return words.join(u' ');
    }
    QPushButton* restock(int row) const
    {
        // The result is null when the row has no widget in column 2 or that widget holds no
        // button.
        QWidget* cell = p.lowStockTable->cellWidget(row, 2);
        return cell ? cell->findChild<QPushButton*>() : nullptr;
    }

private:
    // Not owned: the page must outlive this object.
    DashboardPage& p;
};

} // namespace zuvenika
