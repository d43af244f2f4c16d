/*
 * Gives tests direct reach into a team page's inner widgets, table models and role editor state.
 * The constructor has the page build itself first, and the accessors rely on the pointers that
 * exist from then on. Table accessors use a Table value as an index into the page's arrays, and
 * the cell helpers go from a model index to the widget the view holds there, making row widgets
 * beforehand. Only a reference to the page is kept, so results show its state at the moment of the
 * call and the page must outlive this object.
 */
#pragma once

#include "pages/staff/StaffPage.h"
#include "ui/registers/RegisterRowWidgets.h"
#include "ui/registers/RegisterTableModel.h"
#include "ui/registers/RegisterTableView.h"
#include "ui/tables/TableViewStack.h"
#include "ui/widgets/EmptyStateWidget.h"
#include "ui/widgets/SegmentedBar.h"
#include "ui/widgets/SmoothStackedWidget.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>

namespace zuvenika {

// The team page's widgets and its tables' cells, for its tests.
class StaffPageTestAccess
{
public:
    // The values index the page's tables, tableStacks and emptyStates, so their order must match
    // the order of those arrays.
    enum Table { Directory, Cards, Attendance, Tasks, Payroll };

    explicit StaffPageTestAccess(StaffPage& page)
        : p(page)
    {
        p.ensureBuilt();
    }

    SegmentedBar* segments() const { return p.segments; }
    SmoothStackedWidget* stack() const { return p.stack; }
    // The index is not checked; the caller must pass one that exists in the page's array.
    QFrame* kpiCard(int i) const { return p.kpiCards[std::size_t(i)]; }
    QString kpiValue(int i) const { return p.kpiValues[std::size_t(i)]->text(); }
    QStringList kpiValues() const
    {
        QStringList out;
        for (QLabel* l : p.kpiValues)
            out << l->text();
        return out;
    }
    QStringList badges() const
    {
        // One entry per segment, blank ones included, so a position in the list is also the
        // segment's index.
        QStringList out;
        for (int i = 0; i < p.segments->segmentCount(); ++i)
            out << p.segments->segmentBadge(i);
        return out;
    }
    QPushButton* verifyButton() const { return p.verifyButton; }
    QPushButton* departmentButton() const { return p.departmentButton; }
    QPushButton* advancesButton() const { return p.advancesButton; }
    QPushButton* addMemberButton() const { return p.addMemberButton; }
    QPushButton* clockInButton() const { return p.clockInButton; }
    QPushButton* assignTaskButton() const { return p.assignTaskButton; }
    QPushButton* recordPayButton() const { return p.recordPayButton; }
    RegisterTableView* view(Table t) const { return p.tables[std::size_t(t)]->view(); }
    RegisterTableModel* model(Table t) const { return p.tables[std::size_t(t)]->model(); }
    TableViewStack* tableStack(Table t) const { return p.tableStacks[std::size_t(t)]; }
    EmptyStateWidget* emptyState(Table t) const { return p.emptyStates[std::size_t(t)]; }
    bool showsEmptyState(Table t) const { return tableStack(t)->currentWidget() == emptyState(t); }
    int rows(Table t) const { return model(t)->rowCount(); }
    // A row's texts, cells joined by "|".
    QString rowText(Table t, int row) const
    {
        // Reads the model and not the widgets, so this works before any row widget is made. Empty
        // cells keep their place: "A", "" and "B" give "A||B".
        QStringList cells;
        for (int c = 0; c < model(t)->columnCount(); ++c)
            cells << model(t)->index(row, c).data().toString();
        return cells.join(u'|');
    }
    // The widgets of every row, made now.
    void makeRowWidgets(Table t) const { p.tables[std::size_t(t)]->prepareAllRows(); }
    QWidget* cellWidget(Table t, int row, int column) const
    {
        // indexWidget() returns null for a cell whose widget has not been set, so the rows are
        // prepared before asking.
        makeRowWidgets(t);
        return view(t)->indexWidget(model(t)->index(row, column));
    }
    // The texts of a cell's pill labels or buttons.
    QStringList cellTexts(Table t, int row, int column) const
    {
        // Button texts come first and label texts after them, whatever their order on screen.
        // Empty labels are left out but buttons without text are not. A cell without a widget
        // gives an empty list.
        QStringList out;
        if (QWidget* w = cellWidget(t, row, column)) {
            for (QPushButton* b : w->findChildren<QPushButton*>())
                out << b->text();
            for (QLabel* l : w->findChildren<QLabel*>())
                if (!l->text().isEmpty())
                    out << l->text();
        }
        return out;
    }
    QPushButton* cellButton(Table t, int row, int column, const QString& text) const
    {
        // The text must match exactly. The result is null both when the cell has no widget and
        // when no button has that text.
        if (QWidget* w = cellWidget(t, row, column))
            for (QPushButton* b : w->findChildren<QPushButton*>())
                if (b->text() == text)
                    return b;
        return nullptr;
    }
    QListWidget* roleList() const { return p.roleList; }
    // Selects the role of that name in the list; true when it is then the selected role.
    bool selectRole(const QString& name) const
    {
        for (int i = 0; i < p.roleList->count(); ++i)
            if (p.roleList->item(i)->text() == name) {
                // Changing the row lets the page react as it would to a user's choice. The result
                // then comes from the page's own selectedRole, so a selection the page did not
                // take up gives false.
                p.roleList->setCurrentRow(i);
                return p.selectedRole.name == name;
            }
        return false;
    }
    QLineEdit* roleName() const { return p.roleName; }
    QLineEdit* roleDescription() const { return p.roleDescription; }
    QTableWidget* matrixTable() const { return p.matrixTable; }
    QComboBox* previewSelector() const { return p.previewSelector; }
    QPushButton* newRoleButton() const { return p.newRoleButton; }
    QPushButton* copyRoleButton() const { return p.copyRoleButton; }
    QPushButton* deleteRoleButton() const { return p.deleteRoleButton; }
    QPushButton* saveRoleButton() const { return p.saveRoleButton; }
    QPushButton* allViewOnlyButton() const { return p.allViewOnlyButton; }
    QPushButton* unlockAllButton() const { return p.unlockAllButton; }
    // The row must exist and have a widget in column 2, because the result of cellWidget() is used
    // without a null check.
    QComboBox* levelChooser(int row) const { return p.matrixTable->cellWidget(row, 2)->findChild<QComboBox*>(); }
    const PermissionMatrix& workingMatrix() const { return p.workingMatrix; }
    const RoleDefinition& selectedRole() const { return p.selectedRole; }
    int refreshCount() const { return p.refreshCount; }

private:
    StaffPage& p;
};

} // namespace zuvenika
