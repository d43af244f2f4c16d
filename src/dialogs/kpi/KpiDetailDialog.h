#pragma once

#include "core/AppConstants.h"
#include "store/documents/FinancialDocument.h"
#include "store/items/InventoryItem.h"

#include <QDialog>
#include <QList>
#include <QSet>
#include <QString>

#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTimer;
class QVBoxLayout;

namespace zuvenika {

class KpiBreakdown;
class KpiDetailTableModel;
class SyncEngine;
class TableViewStack;
class VaultCore;
class VaultDatabase;

// The drill-down behind one key figure: a header naming it (with the CSV and PDF exports and a
// button to the matching page), four tiles with the figures, a searchable table of the documents
// or stock items behind them with their row actions, and a "Done" footer.
//
// The dialog reads the store when it opens and again, once per turn of the event loop, after any
// number of change announcements while it exists; a keystroke in the search field only filters
// what the last read found (the tiles never follow the search). Rights are read again on every
// read. Row actions act on the stored record, never on the row's copy, and show what the store
// answered.
//
// Split by area: KpiDetailDialog.cpp (construction, header, refresh scheduling, search),
// KpiDetailDialogRows.cpp (the chips and buttons of the rows on screen and the row actions),
// KpiDetailDialogExports.cpp (the CSV and PDF exports). What a mode counts is KpiBreakdown's, the
// cells are KpiDetailTableModel's and the preview is DocumentPreviewDialog.
class KpiDetailDialog : public QDialog
{
    Q_OBJECT
public:
    enum Mode {
        TodaySales = 0,
        MonthRevenue = 1,
        LowStock = 2,
        UnpaidInvoices = 3,
        PaidSales = 4,
        TaxCollected = 5,
        InventoryValuation = 6,
    };

    // vault and syncEngine may be null: without a store the dialog shows its empty frame; the
    // sync engine only pushes a paid invoice at once.
    KpiDetailDialog(Mode mode, VaultDatabase* vault, SyncEngine* syncEngine, QWidget* parent = nullptr);
    ~KpiDetailDialog() override;

    Mode detailMode() const { return mode; }

    // The preview of one document as it prints, with Save PDF and Print; nothing without a store.
    static void showDocumentPreview(QWidget* parent, VaultDatabase* vault, const FinancialDocument& doc);

    // Whether a mode lists stock items (else documents).
    static bool isInventoryMode(Mode mode) { return mode == LowStock || mode == InventoryValuation; }

signals:
    void navigateRequested(const QString& pageKey);

public slots:
    // Reads the store and refills the tiles, the count and the table.
    void refresh();
    void exportCsv();
    void exportPdfReport();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class KpiDetailDialogTestAccess; // the tests read the widgets the dialog keeps

    struct StatTile
    {
        QLabel* eyebrow = nullptr;
        QLabel* value = nullptr;
        QLabel* caption = nullptr;
    };

    // Construction (KpiDetailDialog.cpp).
    void configureModeMetadata();
    void buildHeader(QVBoxLayout* root);
    void buildTiles(QVBoxLayout* root);
    void buildCard(QVBoxLayout* root);
    void buildFooter(QVBoxLayout* root);
    void setStatTile(int index, const QString& label, const QString& value, const QString& caption);
    void scheduleRefresh();
    // Fills the table with the last read's records that match the search; no store read.
    void applySearch();
    void applyRights();

    // Rows on screen (KpiDetailDialogRows.cpp).
    void fillShownRows();
    void dropRowWidgets();
    // Puts the row's chip in place unless the one shown looks the same.
    void placeChip(int row, int column);
    // Sizes the columns but the stretching one to the header and the rows first to last.
    void fitColumns(int first, int last);
    // Puts the row buttons on screen again with their words, or with their glyphs alone.
    void setCompactButtons(bool compact);
    QWidget* makeActionCell(int row);
    void previewRow(int row);
    void markInvoicePaid(const FinancialDocument& shown);
    void addTenUnits(const QString& tenantId, const QString& itemId, const QString& itemName);
    void showRefusal(const QString& storeText);

    // Exports (KpiDetailDialogExports.cpp).
    QList<int> exportedColumns() const;
    QString exportCellText(int row, int column) const;
    QString proposedFileName(const QString& extension) const;
    QString askSavePath(const QString& caption, const QString& extension, const QString& filter);

    Mode mode;
    VaultDatabase* vault = nullptr;
    VaultCore* core = nullptr; // the same store, as the core face this page reads
    SyncEngine* syncEngine = nullptr;
    QString titleText;
    QString subtitleText;
    QString accentColor = QStringLiteral("#4F46E5");
    char32_t badgeGlyph = 0;
    QString navigationKey;
    QString navigationLabel;
    std::array<StatTile, 4> statTiles;
    QLineEdit* searchEdit = nullptr;
    QLabel* countLabel = nullptr;
    QTableView* table = nullptr;
    KpiDetailTableModel* model = nullptr;
    TableViewStack* tableStack = nullptr;
    QPushButton* navigationButton = nullptr;

    // What the last read found; the rows shown are those of it that match the search.
    std::unique_ptr<KpiBreakdown> lastRead;
    QList<FinancialDocument> rowDocuments;
    QList<InventoryItem> rowItems;
    // Rights of the last read.
    bool paymentsAllowed = false;
    bool stockAdjustAllowed = false;
    QSet<int> rowsWithWidgets;
    QList<int> headerWidths;      // what each header text needs, measured once
    bool columnsMayShrink = true; // set by each read of the store
    bool freshRead = false;       // the rows to show come from a new read, not from a search
    bool compactButtons = false;  // row buttons show their glyphs alone (a narrow table)
    int wordButtonsWidth = 0;     // what the action column needs with the words
    QTimer* refreshTimer = nullptr;
    int storeReads = 0; // how many times the store was read, for the dialog's own checks
    QString tenantId;
    QString tenantCurrency = AppConstants::defaultCurrency();
};

} // namespace zuvenika
