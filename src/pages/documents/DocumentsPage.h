#pragma once

#include "pages/documents/DocumentsRegisterList.h"
#include "ui/printing/SecondCopyGuard.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QWidget>

#include <functional>

class QColor;
class QComboBox;
class QDialog;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTableView;
class QVBoxLayout;
class QTimer;

namespace zuvenika {

class DocumentListModel;
class FiscalDeviceManager;
class HardwareManager;
class IntegrationGateway;
class SegmentedBar;
class SyncEngine;
class TableViewStack;
class VaultCore;
class VaultDatabase;
struct FinancialDocument;
struct TypesetDocument;

// The documents page (page key "documents"): every commercial and financial document of the
// tenant in one list with type segments, type and status filters and a free-text search, four
// tiles above it, and per row the actions its type, status and the role allow. It hosts the
// document dialogs.
//
// The page reads everything from the store on each refresh. Refreshes asked for in one turn of the
// event loop make one rebuild, and a hidden page only notes that it is behind and catches up when
// shown, so a busy store costs the window nothing while the page is not on screen.
//
// Split by area: DocumentsPage.cpp (construction, refresh scheduling, filters and tiles),
// DocumentsPageLayout.cpp (the widgets), DocumentsPageList.cpp (rights, tiles and rows of a
// rebuild), DocumentsPageRows.cpp (the chips and buttons of the rows on screen),
// DocumentsPageEditor.cpp (the document editor), the row actions (DocumentsPagePayments.cpp,
// DocumentsPageSharing.cpp, DocumentsPageConversions.cpp), the statements
// (DocumentsPageStatements.cpp) and DocumentsPageRegisters.cpp (the registers of registers/ and
// industry/).
class DocumentsPage : public QWidget
{
    Q_OBJECT
public:
    DocumentsPage(VaultDatabase* store, SyncEngine* syncEngine, HardwareManager* hardware, IntegrationGateway* gateway,
                  FiscalDeviceManager* fiscal, QWidget* parent = nullptr);
    ~DocumentsPage() override;

    // Selects the filter entries carrying these keys (a key no entry carries leaves its filter; an
    // empty key selects "all"), clears the search and refreshes.
    void applyPresetFilter(const QString& typeKey, const QString& statusKey);
    // The document editor; an empty key takes the type of the current segment.
    void openNewDocumentDialog(const QString& docType);

    void openFinancialStatementPreview(const FinancialDocument& document);
    // Where a register of the page writes a PDF: the platform's save dialog over `over` (tests
    // answer through savePathPrompt); empty when cancelled.
    QString askRegisterPdfPath(QWidget* over, const QString& caption, const QString& proposedName);
    // The registers and the statement snapshot, an opener a row of DocumentsRegisterList.h
    // (DocumentsPageRegisters.cpp; the snapshot's in DocumentsPageStatements.cpp).
#define ZUVENIKA_DOCUMENTS_OPENER(opener, ...) void opener();
    ZUVENIKA_DOCUMENTS_REGISTERS(ZUVENIKA_DOCUMENTS_OPENER, ZUVENIKA_DOCUMENTS_OPENER, ZUVENIKA_DOCUMENTS_OPENER)
#undef ZUVENIKA_DOCUMENTS_OPENER

    // Row actions.
    void convertLpoToBill(const FinancialDocument& document);
    void convertQuoteToInvoice(const FinancialDocument& document);
    void openReceiveGrnDialog(const FinancialDocument& document);
    // The goods receipt of the order whose row is current, or of the only one listed.
    void receiveSelectedOrder();
    void openPaymentDialog(const FinancialDocument& document);
    void promptMpesaForInvoice(const FinancialDocument& document);
    void signDocWithFiscal(const FinancialDocument& document);
    void openShareMenu(const FinancialDocument& document, QPushButton* button);
    void shareDocViaChannel(const FinancialDocument& document, const QString& channel);
    void exportDocPdf(const FinancialDocument& document);
    void printDoc(const FinancialDocument& document);

public slots:
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The table's own show: the rows on screen get their cells then (DocumentsPageRows.cpp).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class DocumentsPageTestAccess; // the tests read the widgets the page keeps

    // ---- Construction and filters (DocumentsPage.cpp) -------------------------------------------
    void ensureBuilt();
    void onSegmentChanged(int index);
    void onRowDoubleClicked(const QModelIndex& index);
    void openPaidSalesDetail();
    void showOpenInvoices();
    void showOrdersAndQuotes();
    void showArchive();

    // ---- Widgets (DocumentsPageLayout.cpp) -------------------------------------------------------
    void buildContent();
    QWidget* buildHeader();
    QWidget* buildTiles();
    QFrame* buildListCard();
    // What a narrow window gives up so that nothing is cut: the header buttons move below the
    // title, the tiles drop their "Details" hint, the row buttons show their glyphs only.
    void fitToWidth();
    // A push button with a leading glyph and the pointing hand.
    static QPushButton* makeButton(const QString& text, const QString& objectName, char32_t glyph,
                                   const QColor& colour, int glyphSize, QWidget* parent,
                                   const QString& toolTip = QString());

    // ---- Rebuild (DocumentsPageList.cpp) ---------------------------------------------------------
    void rebuildNow();
    void applyRights();

    // ---- Row actions (DocumentsPagePayments.cpp, DocumentsPageSharing.cpp,
    //      DocumentsPageConversions.cpp, DocumentsPageStatements.cpp) -------------------------------
    // The stored record of a row, read again before an action writes: false (after the "Record
    // changed" warning and a refresh) when it is gone or no longer passes stillOffered.
    bool rereadForAction(const FinancialDocument& shown, FinancialDocument* fresh,
                         bool (*stillOffered)(const FinancialDocument&));
    void pushOutbox();
    // The warning for a refused write, with the store's text.
    void showNotSaved(const QString& storeError);
    // Runs the store call of a dialog's confirming button: accepts the dialog when it stored,
    // else keeps it open with its input and shows the refusal.
    void acceptWhenStored(QDialog* dialog, const std::function<bool(QString* error)>& store);
    // The statement's PDF through the report engine: the save dialog over `over`, then the toast.
    // The platform's save dialog for a PDF (tests answer through savePathPrompt); empty when cancelled.
    QString askPdfPath(QWidget* over, const QString& caption, const QString& proposedName);
    // The report of a stored statement, rebuilt for the last 365 days.
    TypesetDocument storedStatementReport(const FinancialDocument& statement) const;
    void exportStatementPdf(const TypesetDocument& report, const QString& proposedName, QWidget* over,
                            const QString& doneTitle);
    // The report through the print dialog, its outcome told over `over`.
    void printStatement(const TypesetDocument& report, QWidget* over);

    // ---- Rows on screen (DocumentsPageRows.cpp) --------------------------------------------------
    void fillShownRows();
    QWidget* makeActionCell(const FinancialDocument& document);

    VaultDatabase* db = nullptr;

    VaultCore* core = nullptr; // the same store, as the core face this page reads
    SyncEngine* syncEngine = nullptr;
    HardwareManager* hardwareManager = nullptr;
    IntegrationGateway* integrationGateway = nullptr;
    FiscalDeviceManager* fiscalManager = nullptr;
    SecondCopyGuard reprints;

    bool built = false;
    QVBoxLayout* pageColumn = nullptr; // the page's column, in its scroll area
    bool rebuildWhenShown = false;
    QTimer* refreshTimer = nullptr;

    SegmentedBar* segmentBar = nullptr;
    QFrame* paidCard = nullptr;
    QLabel* paidValue = nullptr;
    QLabel* openValue = nullptr;
    QLabel* ordersValue = nullptr;
    QLabel* archivedValue = nullptr;
    bool paidDetailAllowed = false;
    QComboBox* typeFilter = nullptr;
    QComboBox* statusFilter = nullptr;
    QLineEdit* searchEdit = nullptr;
    QPushButton* recurringButton = nullptr;
    QPushButton* newLpoButton = nullptr;
    QPushButton* statementButton = nullptr;
    QPushButton* primaryButton = nullptr;
    QWidget* headerActions = nullptr;
    QHBoxLayout* headerActionsSlot = nullptr; // beside the title
    QHBoxLayout* actionsBelowRow = nullptr;   // under the title, when the page is narrow
    QHBoxLayout* filterRow = nullptr;
    QHBoxLayout* searchAboveRow = nullptr; // the search alone, when the page is narrow
    QList<QFrame*> kpiCards;
    bool compactRows = false;
    QTableView* table = nullptr;
    DocumentListModel* model = nullptr;
    TableViewStack* tableStack = nullptr;

    // The rights of the last rebuild, which the row buttons follow.
    int invoicesLevel = 0;
    int paymentsLevel = 0;
    std::function<QString(const QString& caption, const QString& proposedName)> savePathPrompt;
    // Rows that carry their cell widgets now.
    QSet<int> rowsWithWidgets;
    // The supplier bill's status of each goods-received note listed, by the note's id.
    QHash<QString, QString> grnBills;
};

} // namespace zuvenika
