#pragma once

#include "store/items/BomComponent.h"
#include "store/items/InventoryItem.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QHBoxLayout;
class QScrollArea;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QVBoxLayout;

namespace zuvenika {

class ModernToggle;
class VariantBuilderPanel;
class VaultDatabase;

// The item editor: a product's name, category, unit, codes, prices, stock, tax, batch, warranty,
// picture, variants and recipe in one modal dialog. Save checks the input and stores the item
// before the dialog closes, so a refusal keeps everything typed. The class is split by area:
// ItemEditorDialog.cpp (the form and the save) and ItemEditorDialogParts.cpp (picture, categories
// and recipe).
class ItemEditorDialog : public QDialog
{
    Q_OBJECT
public:
    // item null: a new product. manageCategories runs the page's category manager for "+".
    ItemEditorDialog(VaultDatabase* db, const InventoryItem* item, std::function<void()> manageCategories,
                     QWidget* parent = nullptr);

    // What the save did, for the page's toast once the dialog has closed.
    bool wasAdded() const { return added; }
    QString savedName() const { return saved; }
    // The stored item changed or went away since the editor opened; the page refreshes its list.
    bool recordChanged() const { return changed; }

    // Picture: a file, the clipboard, none.
    bool loadPictureFile(const QString& path);
    void pickProductImageFile();
    void pasteProductImage();
    void removePicture();
    QString pictureText() const { return picture; }

    void manageCategoriesFromEditor();
    void addRecipeComponent();
    void deleteRecipeComponent(int row);
    void save();
    // Sizes the dialog to its form, scrolling it when the form is higher than the available room
    // (the screen's, unless a size is given; an invalid size keeps the last one).
    void fitInto(const QSize& available);

private:
    void buildForm(QVBoxLayout* main);
    // The parts of the form, in screen order; each grid part advances row past its rows.
    void buildNameAndCodeFields(QGridLayout* grid, int& row);
    void buildPriceFields(QGridLayout* grid, int& row, const QString& currency);
    void buildStockFields(QGridLayout* grid, int& row);
    void buildTaxAndWarrantyFields(QGridLayout* grid, int& row);
    void buildOptionPanels(QVBoxLayout* main);
    void buildButtonRow();
    void wireOptionPanels();
    void buildPictureColumn(QVBoxLayout* column);
    QWidget* buildRecipePanel();
    void fillCategoryCombo(const QString& selectId);
    void fillComponentCombo();
    void rebuildComponentTable();
    void refreshImagePreview();
    void onVariableProductToggled(bool on);
    void adoptPicture(const QImage& image);
    void showNotSaved(const QString& error);
    InventoryItem recordFrom(const InventoryItem& base) const;
    void settleStockAgainst(const InventoryItem& stored, InventoryItem& record) const;

    VaultDatabase* db = nullptr;
    InventoryItem original;
    bool editing = false;
    bool stockEditable = true;
    std::function<void()> manageCategories;
    QString tenant;
    QString picture;
    QList<BomComponent> components;
    bool added = false;
    bool changed = false;
    QString saved;

    QSize room;
    QWidget* body = nullptr;
    QScrollArea* scroll = nullptr;
    QHBoxLayout* buttonRow = nullptr;
    QPushButton* pictureButton = nullptr;
    QPushButton* removeButton = nullptr;
    QLineEdit* nameEdit = nullptr;
    QComboBox* categoryCombo = nullptr;
    QComboBox* unitCombo = nullptr;
    QLineEdit* skuEdit = nullptr;
    QLineEdit* barcodeEdit = nullptr;
    QDoubleSpinBox* priceSpin = nullptr;
    QDoubleSpinBox* costSpin = nullptr;
    QDoubleSpinBox* wholesaleSpin = nullptr;
    QDoubleSpinBox* wholesaleMinSpin = nullptr;
    QDoubleSpinBox* stockSpin = nullptr;
    QDoubleSpinBox* lowStockSpin = nullptr;
    QLineEdit* batchEdit = nullptr;
    QLineEdit* expiryEdit = nullptr;
    QDoubleSpinBox* taxSpin = nullptr;
    ModernToggle* taxableToggle = nullptr;
    QSpinBox* warrantySpin = nullptr;
    ModernToggle* serialToggle = nullptr;
    ModernToggle* variableToggle = nullptr;
    VariantBuilderPanel* variantPanel = nullptr;
    ModernToggle* recipeToggle = nullptr;
    QWidget* recipePanel = nullptr;
    QComboBox* componentCombo = nullptr;
    QDoubleSpinBox* componentQty = nullptr;
    QTableWidget* componentTable = nullptr;

    friend class ItemEditorDialogTestAccess;
};

} // namespace zuvenika
