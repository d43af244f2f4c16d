#pragma once

#include "pages/inventory/ProductCsv.h"

#include "pages/inventory/InventoryRegisterList.h"
#include "store/items/Category.h"
#include "store/items/InventoryItem.h"

#include <QList>
#include <QString>
#include <QWidget>

class QComboBox;
class QFrame;
class QLabel;
class QAction;
class QLineEdit;
class QMenu;
class QModelIndex;
class QPushButton;
class QShowEvent;
class QTableView;
class QVBoxLayout;
class QTimer;

namespace zuvenika {

class ProductCellDelegate;
struct StockTransferRecord;
struct StockWastageRecord;
class ProductTableModel;
class TableViewStack;
class VaultCore;
class VaultDatabase;
struct QuickBooksImportBatch;

// The products-and-stock page (page key "inventory"): the header with the catalogue and stock
// buttons, four KPI cards, the search field and the category and stock-state filters over the
// product table. It is also the host of the catalogue and stock dialogs, one opener each.
//
// The class is split over several source files by area: InventoryPage.cpp (construction, the
// coalesced refresh and the two filter presets), InventoryPageLayout.cpp (the widgets),
// InventoryPageRefresh.cpp (rights, filters, KPI values, the rows), InventoryPageRowActions.cpp
// (restock and removal), InventoryPageCategories.cpp (the category manager),
// InventoryPageItemEditor.cpp (the item editor), InventoryPageTools.cpp (the Tools menu),
// InventoryPageFiles.cpp (import and export), InventoryPageCatalogTools.cpp (the label studio and
// the serial ledger), InventoryPageStock.cpp (the stock operations, whose dialogs live in stock/)
// and InventoryPageOpeners.cpp (the registers of stock/, warehouse/, intake/ and industry/).
class InventoryPage : public QWidget
{
    Q_OBJECT
public:
    explicit InventoryPage(VaultDatabase* db, QWidget* parent = nullptr);
    ~InventoryPage() override;

    // The stock-state filter entries (text, data), in menu order.
    static QList<std::pair<QString, QString>> stockStates();

    void filterToLowStock();
    void showAllStock();

    // Row actions (InventoryPageRowActions.cpp): each starts from the row's copy of the item and
    // acts on the stored record.
    void restockItem(const InventoryItem& rowItem);
    // Restock of the product whose row is current, or of the only one listed (after a scan).
    void restockSelected();
    // The label studio over the whole catalogue.
    void openLabels() { openBarcodeStudioDialog(nullptr); }
    void removeItem(const InventoryItem& rowItem);

    // The registers and stock dialogs, an opener a row of InventoryRegisterList.h. The stock take,
    // transfers and break-bulk need full access to "inventory.stock_adjust" and items to work on,
    // and run as ordinary modal dialogs (InventoryPageStock.cpp); the registers run as module
    // dialogs (InventoryPageOpeners.cpp).
#define ZUVENIKA_INVENTORY_OPENER(opener, ...) void opener();
    ZUVENIKA_INVENTORY_REGISTERS(ZUVENIKA_INVENTORY_OPENER, ZUVENIKA_INVENTORY_OPENER, ZUVENIKA_INVENTORY_OPENER)
#undef ZUVENIKA_INVENTORY_OPENER
    // Writes the transfer's A4 note; false without a store or a path, or when the file was not written.
    bool exportStockTransferPdf(const StockTransferRecord& record, const QString& path) const;
    // Writes a write-off's A4 certificate; false without a store or a path, or when the file was not written.
    bool exportWastageCertificatePdf(const StockWastageRecord& record, const QString& filePath) const;
    void openBarcodeStudioDialog(const InventoryItem* item = nullptr);
    void openSerialWarrantyDialog(const InventoryItem* item = nullptr);

public slots:
    void refresh();
    void openCategoryDialog();
    void openItemDialog(const InventoryItem* item = nullptr);
    void importCsv();
    void exportCsv();

protected:
    void showEvent(QShowEvent* event) override;

private:
    friend class InventoryPageTestAccess;

    // Construction (InventoryPage.cpp): the content is built on first show or first use.
    void ensureBuilt() const;
    void buildContent();
    // One refresh per turn of the event loop however many changes the store announces in it; a
    // hidden page refreshes when it shows again.
    void scheduleRefresh();
    // Clears the search, shows every category and selects that stock state, then refreshes.
    void presetFilters(const QString& state);

    // Layout (InventoryPageLayout.cpp).
    void buildHeader();
    void buildKpiRow();
    void buildTableCard();
    // The Tools menu (InventoryPageTools.cpp), and the two entries that are no plain opener.
    void buildToolsMenu();
    void openSerialLookup();
    void openQuickBooksDialog();
    void onKpiTotalProducts();
    void onKpiStockValue();
    void onKpiLowStock();
    void onKpiExpiry();
    void onRowButton(const QModelIndex& index, int button);

    // Refresh (InventoryPageRefresh.cpp).
    void applyRights();
    void rebuildCategoryFilter();
    void updateKpis();
    // Lists the rows that pass the search, category and stock-state filters over the items of the
    // last refresh (no store read: typing never waits for the store).
    void applyFilters();

    // Row actions: the stored record behind a row's copy, or a "Record changed" warning (and a
    // refresh) when it is gone or no longer an active product.
    bool rereadForAction(const InventoryItem& rowItem, InventoryItem* stored);
    void showNotSaved(const QString& error);
    // After a stored transfer: asks where to write its note, writes it and opens it.
    void saveTransferNote(const StockTransferRecord& record);
    // Import and export (InventoryPageFiles.cpp) once the file is chosen.
    void importFromFile(const QString& path);
    // The page's own layout as read: the good rows added or (by SKU) updated, the bad ones named.
    void importOwnLayout(const ProductCsv::Reading& reading, const QString& name);
    // A file the accounting-package reader takes: its products shown in the import dialog's review
    // (each column it reads, which the user may change), committed there on "Import", and what the
    // store took said here once the dialog closes.
    void reviewImportedProducts(const QString& path);
    void exportToFile(const QString& path);

    VaultDatabase* db = nullptr;

    VaultCore* core = nullptr; // the same store, as the core face this page reads
    bool built = false;
    QVBoxLayout* pageColumn = nullptr; // the page's column, in its scroll area
    bool refreshWhenShown = false;
    int refreshes = 0; // how many refreshes ran, for the page's own checks
    QTimer* refreshTimer = nullptr;

    // What the last refresh read.
    QString tenant;
    QList<Category> categories;
    QList<InventoryItem> items;

    QFrame* stockValueCard = nullptr;
    QLabel* totalProductsValue = nullptr;
    QLabel* stockValueValue = nullptr;
    QLabel* lowStockValue = nullptr;
    QLabel* expiryValue = nullptr;
    QLineEdit* searchEdit = nullptr;
    QComboBox* categoryFilter = nullptr;
    QComboBox* stockStateFilter = nullptr;
    QPushButton* categoriesButton = nullptr;
    QPushButton* labelsButton = nullptr;
    QPushButton* reorderButton = nullptr;
    QPushButton* toolsButton = nullptr;
    QPushButton* addProductButton = nullptr;
    QMenu* toolsMenu = nullptr;
    // The Tools entries the refresh shows or enables by the role's rights.
    QAction* categoriesAction = nullptr;
    QAction* stockTakeAction = nullptr;
    QAction* transferAction = nullptr;
    QAction* quickBooksAction = nullptr;
    QAction* importAction = nullptr;
    QAction* exportAction = nullptr;
    QTableView* table = nullptr;
    ProductTableModel* model = nullptr;
    ProductCellDelegate* delegate = nullptr;
    TableViewStack* tableStack = nullptr;
};

} // namespace zuvenika
