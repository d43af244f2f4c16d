#pragma once

#include "store/items/Category.h"

#include <QDialog>
#include <QList>
#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace zuvenika {

class VaultDatabase;

// The category manager of the inventory page: main categories and their subcategories in one
// table with their product counts, and (with full access) a form that adds, renames, recolours and
// moves them, a row button that starts a subcategory and one that deletes. Every change is stored
// at once; the table is read again after each.
class CategoryManagerDialog : public QDialog
{
    Q_OBJECT
public:
    CategoryManagerDialog(VaultDatabase* db, bool canEdit, QWidget* parent = nullptr);

    // The palette of the colour list: entry text and stored colour.
    static QList<std::pair<QString, QString>> palette();

    void reload();
    // The add / update action (the add button or Return in the name field).
    void saveCategory();
    void startSubcategory(const Category& parent);
    void startEdit(const Category& category);
    void cancelEdit();
    void deleteCategory(const Category& category);

    QString editingCategory() const { return editingId; }

private:
    void buildForm();
    void buildTable();
    void fillParentList();
    void setAddText();
    void fillRow(int row, const Category& category, const QList<Category>& all, int products);
    QWidget* makeActions(const Category& category, bool main);
    void onParentChanged();
    void showNotSaved();

    VaultDatabase* db = nullptr;
    QString tenant;
    QString editingId;
    QList<Category> shown; // the categories of the last reload, in table order
    bool canEdit = false;
    QLineEdit* nameEdit = nullptr;
    QComboBox* parentList = nullptr;
    QComboBox* colourList = nullptr;
    QPushButton* addButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QTableWidget* table = nullptr;
};

} // namespace zuvenika
