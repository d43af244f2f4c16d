/*
 * Hands tests the item editor's own input widgets as live pointers, so what a test types or
 * toggles acts on the dialog itself.
 */
#pragma once
// The item editor's editors, for the tests that type into them as a user would.

#include "pages/inventory/ItemEditorDialog.h"
#include "pages/inventory/VariantBuilderPanel.h"
#include "ui/widgets/ModernToggle.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

namespace zuvenika {

class ItemEditorDialogTestAccess
{
public:
    // Only binds the reference and builds nothing; in the initialiser the outer d is the member,
    // the inner one the parameter.
    explicit ItemEditorDialogTestAccess(ItemEditorDialog& d)
        : d(d)
    {
    }
    // Like the getters below, reads the dialog's pointer afresh at each call, with no caching and
    // no null check.
    QLineEdit* name() const { return d.nameEdit; }
    QLineEdit* sku() const { return d.skuEdit; }
    QComboBox* category() const { return d.categoryCombo; }
    QComboBox* unit() const { return d.unitCombo; }
    QDoubleSpinBox* price() const { return d.priceSpin; }
    QDoubleSpinBox* cost() const { return d.costSpin; }
    QLineEdit* expiry() const { return d.expiryEdit; }
    QDoubleSpinBox* stock() const { return d.stockSpin; }
    ModernToggle* variable() const { return d.variableToggle; }
    VariantBuilderPanel* variants() const { return d.variantPanel; }
    ModernToggle* recipe() const { return d.recipeToggle; }
    QComboBox* componentCombo() const { return d.componentCombo; }
    QDoubleSpinBox* componentQty() const { return d.componentQty; }
    QTableWidget* componentTable() const { return d.componentTable; }
    QPushButton* removePicture() const { return d.removeButton; }

private:
    // Not owned: the dialog must outlive this object, which can't be reassigned to another one.
    ItemEditorDialog& d;
};

} // namespace zuvenika
