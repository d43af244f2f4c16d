// Construction of the documents page (on first show or use), the scheduling of its refreshes, the
// preset filters, the segment bar, the tiles and the row double-click.
#include "pages/documents/DocumentsPage.h"

#include "core/AccessLevel.h"
#include "core/PermissionMatrix.h"
#include "dialogs/kpi/KpiDetailDialog.h"
#include "pages/documents/DocumentListModel.h"
#include "store/documents/FinancialDocument.h"
#include "store/VaultDatabase.h"
#include "ui/widgets/SegmentedBar.h"
#include "ui/UiKit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QTimer>

namespace zuvenika {

DocumentsPage::DocumentsPage(VaultDatabase* store, SyncEngine* sync, HardwareManager* hardware,
                             IntegrationGateway* gateway, FiscalDeviceManager* fiscal, QWidget* parent)
    : QWidget(parent)
    , db(store)
    , core(store)
    , syncEngine(sync)
    , hardwareManager(hardware)
    , integrationGateway(gateway)
    , fiscalManager(fiscal)
{
    // The content is made when the page is first shown or used, so signing in pays nothing for a
    // page the user may not open.
    refreshTimer = new QTimer(this);
    refreshTimer->setSingleShot(true);
    refreshTimer->setInterval(0);
    connect(refreshTimer, &QTimer::timeout, this, &DocumentsPage::rebuildNow);
    if (db) {
        connect(core, &VaultCore::dataChanged, this, &DocumentsPage::refresh);
        connect(db, &VaultDatabase::permissionsChanged, this, &DocumentsPage::refresh);
    }
}

DocumentsPage::~DocumentsPage() = default;

void DocumentsPage::ensureBuilt()
{
    if (built)
        return;
    built = true;
    buildContent();
    rebuildNow();
}

void DocumentsPage::showEvent(QShowEvent* event)
{
    ensureBuilt();
    QWidget::showEvent(event);
    if (rebuildWhenShown)
        rebuildNow();
    else
        fillShownRows();
    // Once the shown page is laid out, its parts know their widths.
    QTimer::singleShot(0, this, &DocumentsPage::fitToWidth);
}

void DocumentsPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitToWidth();
}

void DocumentsPage::refresh()
{
    if (!built)
        return; // the first show builds from the store as it is then
    // Hidden in the window's stack: one rebuild when it shows again covers every change meanwhile.
    if (parentWidget() && !isVisibleTo(window())) {
        refreshTimer->stop();
        rebuildWhenShown = true;
        return;
    }
    if (!refreshTimer->isActive())
        refreshTimer->start();
}

void DocumentsPage::applyPresetFilter(const QString& typeKey, const QString& statusKey)
{
    ensureBuilt();
    searchEdit->clear();
    const auto select = [](QComboBox* box, const QString& key) {
        const int at = box->findData(key, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (at >= 0)
            box->setCurrentIndex(at);
    };
    select(typeFilter, typeKey);
    select(statusFilter, statusKey);
    refresh();
}

void DocumentsPage::onSegmentChanged(int index)
{
    {
        // The segment decides the types again: the reset alone must not refresh.
        const QSignalBlocker blocker(typeFilter);
        typeFilter->setCurrentIndex(0);
    }
    // Beside the button's own plus sign.
    static const char* const labels[] = {"  New Invoice / Document", "  New Invoice / Document",
                                         "  New Invoice / Document", "  New LPO",
                                         "  New Quotation",          "  New Delivery Note / GRN",
                                         "  New Credit / Debit Note", "  New Document"};
    primaryButton->setText(QString::fromUtf8(index >= 0 && index < 8 ? labels[index] : labels[0]));
    refresh();
}

void DocumentsPage::openPaidSalesDetail()
{
    if (!paidDetailAllowed)
        return;
    KpiDetailDialog dialog(KpiDetailDialog::Mode::PaidSales, db, syncEngine, this);
    connect(&dialog, &KpiDetailDialog::navigateRequested, this,
            [this](const QString&) { applyPresetFilter(QString(), QStringLiteral("paid")); });
    dialog.exec();
}

void DocumentsPage::showOpenInvoices()
{
    segmentBar->setCurrentIndex(1);
    applyPresetFilter(QStringLiteral("invoice"), QStringLiteral("unpaid"));
}

void DocumentsPage::showOrdersAndQuotes()
{
    segmentBar->setCurrentIndex(3);
    refresh();
}

void DocumentsPage::showArchive()
{
    segmentBar->setCurrentIndex(0);
    applyPresetFilter(QString(), QString());
    UiKit::showToast(this, QStringLiteral("Showing all documents"), QStringLiteral("Displaying full searchable archive."));
}

void DocumentsPage::onRowDoubleClicked(const QModelIndex& index)
{
    if (!db || !index.isValid())
        return;
    const QString id = model->index(index.row(), DocumentListModel::Reference).data(Qt::UserRole).toString();
    if (id.isEmpty())
        return;
    // The row may be older than the store: act on the document as it is stored now.
    for (const FinancialDocument& d : core->getDocuments(core->currentTenantId(), QString())) {
        if (d.id != id)
            continue;
        if (d.doc_type == QLatin1String("financial_statement"))
            openFinancialStatementPreview(d);
        else
            KpiDetailDialog::showDocumentPreview(this, db, d);
        return;
    }
}

} // namespace zuvenika
