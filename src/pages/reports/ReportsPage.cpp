/*
 * Shows the reports a user may see, builds the chosen one and lets it be paged, zoomed, printed or
 * exported. Widgets are made on first need: showing the page or calling one of its state getters
 * runs ensureBuilt. Store signals lead to a queued refresh, which applies permissions, refills the
 * pickers and rebuilds the document; choosing a report or a preset goes straight to the rebuild.
 * The document held here is what gets exported and printed, while the canvas receives a copy for
 * display.
 */
#include "pages/reports/ReportsPage.h"

#include "pages/reports/ReportPaperCanvas.h"
#include "services/reports/ReportFilterParams.h"
#include "core/AccessLevel.h"
#include "core/PermissionMatrix.h"
#include "core/StoredTime.h"
#include "services/reports/TypesetReportEngine.h"
#include "store/staff/ActionRights.h"
#include "store/VaultDatabase.h"
#include "store/counter/ZReportRecord.h"
#include "store/settings/TenantConfig.h"
#include "store/staff/AttendanceRecord.h"
#include "ui/FileQuestion.h"
#include "ui/UiKit.h"

#include <QComboBox>
#include <QDateEdit>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zuvenika {

ReportsPage::ReportsPage(VaultDatabase* store, SyncEngine* sync, QWidget* parent)
    : QWidget(parent)
    , store(store)
    , core(store)
    , sync(sync)
{
    // Without a store nothing is connected, and storeReady keeps the refresh and rebuild steps
    // from reading one.
    if (store) {
        connect(core, &VaultCore::dataChanged, this, &ReportsPage::scheduleRefresh);
        connect(store, &VaultDatabase::permissionsChanged, this, &ReportsPage::scheduleRefresh);
    }
}

// Const so that the getters can build on demand; a caller may read the kind or document before the
// page has ever been shown and still get a finished state.
void ReportsPage::ensureBuilt() const
{
    if (!built)
        const_cast<ReportsPage*>(this)->buildContent();
}

void ReportsPage::buildContent()
{
    // Set before the work starts, because the refresh below reaches methods that call ensureBuilt
    // themselves; with the flag still false they would start the build again without end.
    built = true;
    buildLayout();
    refreshCatalogAndRebuild();
}

void ReportsPage::setVisible(bool visible)
{
    // Built before it first shows, so it is laid out and whole from its first frame.
    if (visible)
        ensureBuilt();
    QWidget::setVisible(visible);
}

bool ReportsPage::hasCurrentKind() const
{
    ensureBuilt();
    return kindCurrent;
}

ReportKind ReportsPage::currentKind() const
{
    ensureBuilt();
    return kind;
}

const TypesetDocument& ReportsPage::currentDocument() const
{
    ensureBuilt();
    return document;
}

int ReportsPage::currentPageIndex() const
{
    ensureBuilt();
    return pageIndex;
}

double ReportsPage::zoomFactor() const
{
    ensureBuilt();
    return zoom;
}

int ReportsPage::buildCount() const
{
    ensureBuilt();
    return builds;
}

bool ReportsPage::storeReady() const
{
    return store && core->isOpen();
}

void ReportsPage::scheduleRefresh()
{
    // An unbuilt page reads the store when it is built.
    if (!built)
        return;
    // A hidden page only notes that it is stale and leaves the work to showEvent.
    if (!isVisible()) {
        outOfDate = true;
        return;
    }
    // Several changes signalled before the timer fires end in a single refresh.
    if (refreshQueued)
        return;
    refreshQueued = true;
    // A zero timer runs once control is back in the event loop, after the code that raised the
    // signal has finished. With this page as its context, it does not fire after the page is
    // destroyed.
    QTimer::singleShot(0, this, &ReportsPage::runScheduledRefresh);
}

void ReportsPage::runScheduledRefresh()
{
    // Lowered first so that a change arriving during the refresh can queue another. Visibility is
    // tested again because the page may have been hidden since the timer was set.
    refreshQueued = false;
    if (!isVisible()) {
        outOfDate = true;
        return;
    }
    refreshCatalogAndRebuild();
}

void ReportsPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, such as when a minimised window is
    // restored, and do not trigger the refresh.
    if (outOfDate && !event->spontaneous())
        refreshCatalogAndRebuild();
}

void ReportsPage::refreshCatalogAndRebuild()
{
    if (!built) {
        ensureBuilt(); // the build ends in this refresh
        return;
    }
    // Returning before outOfDate is cleared keeps a pending refresh pending until the store is
    // open.
    if (!storeReady())
        return;
    outOfDate = false;
    const PermissionMatrix rights = core->activePermissions();
    bool anyVisible = false;
    bool currentVisible = false;
    // Only a starting value: it is read solely when anyVisible is true, and by then the loop has
    // replaced it.
    ReportKind firstVisible = ReportKind::XReport;
    for (const ReportCatalogEntry& entry : std::as_const(catalog)) {
        // Staff pay also needs the payroll right, as the report engine itself asks.
        const bool visible = rights.effectiveLevel(entry.permissionKey) >= AccessLevel::ViewOnly
            && (entry.kind != ReportKind::StaffPayrollRegister
                || ActionRights::allows(*store, QStringLiteral("payroll.report")));
        entry.button->setVisible(visible);
        if (!visible)
            continue;
        if (!anyVisible)
            firstVisible = entry.kind;
        anyVisible = true;
        if (kindCurrent && entry.kind == kind)
            currentVisible = true;
    }
    // A report that is still permitted stays selected, on its page. If it has become hidden, the
    // first permitted one in catalogue order takes over from page one. With none permitted,
    // kindCurrent goes false and the rebuild below yields a blank document.
    if (anyVisible && !currentVisible) {
        kind = firstVisible;
        kindCurrent = true;
        pageIndex = 0;
    } else if (!anyVisible) {
        kindCurrent = false;
    }
    checkCurrentButtons();
    applyHeaderRights(rights);
    // The pickers are refilled before the rebuild, which reads the chosen shift or Z report from
    // them.
    populateFilterCombos();
    updateToolbarVisibility();
    rebuildCurrentDocument();
}

void ReportsPage::checkCurrentButtons()
{
    for (const ReportCatalogEntry& entry : std::as_const(catalog))
        entry.button->setChecked(kindCurrent && entry.kind == kind);
}

void ReportsPage::populateFilterCombos()
{
    ensureBuilt();
    if (!storeReady())
        return;
    // Clearing and refilling a combo box emits index changes; this flag marks them as the page's
    // own doing, and onThemeChosen, for one, ignores changes while it is up.
    refilling = true;
    const QString tenant = core->currentTenantId();

    // The choice is remembered by id, not by position, since new records move the rows. If the id
    // is no longer listed, findData gives -1 and the maximum turns that into 0, the live entry.
    const QString shiftBefore = shiftPicker->currentData().toString();
    shiftPicker->clear();
    shiftPicker->addItem(QStringLiteral("Current Active / Today's Handover"), QString());
    const QList<AttendanceRecord> shifts = core->getAttendances(tenant);
    // Offers at most the first 25 attendances the store returns.
    for (qsizetype i = 0; i < shifts.size() && i < 25; ++i) {
        const AttendanceRecord& a = shifts[i];
        // Both times on the shop's clock, in the form the rest of the page shows them.
        const QString out = a.check_out.trimmed().isEmpty() ? QStringLiteral("ON SHIFT")
                                                            : QStringLiteral("Out ") + StoredTime::localClock(a.check_out);
        shiftPicker->addItem(
            QStringLiteral("%1 · In %2 (%3)").arg(a.staff_name, StoredTime::localMinute(a.check_in), out), a.id);
    }
    shiftPicker->setCurrentIndex(std::max(0, shiftPicker->findData(shiftBefore)));

    const QString zBefore = zPicker->currentData().toString();
    zPicker->clear();
    // The live item names only the next number: the live state's numbering, without reading the
    // open period's sales, which every refresh would otherwise do twice.
    const std::vector<ZReportRecord> sealed = core->getZReports(tenant);
    // The live entry carries a null id, which is also what the rebuild passes on when it is
    // chosen.
    zPicker->addItem(QStringLiteral("Live Unclosed Preview (Next: %1)").arg(zReportNumber(nextZSequence(sealed))),
                     QString());
    const QLocale english(QLocale::English);
    for (const ZReportRecord& z : sealed) {
        zPicker->addItem(QStringLiteral("%1 — Closed %2 (%3 %4)")
                             .arg(z.z_number, StoredTime::localMinute(z.period_end), z.currency,
                                  english.toString(z.gross_sales, 'f', 2)),
                         z.id);
    }
    zPicker->setCurrentIndex(std::max(0, zPicker->findData(zBefore)));
    refilling = false;
}

void ReportsPage::updateToolbarVisibility()
{
    ensureBuilt();
    const bool period = kindCurrent
        && (kind == ReportKind::SalesTaxJournal || kind == ReportKind::ProfitAndLoss
            || kind == ReportKind::StaffPayrollRegister);
    periodGroup->setVisible(period);
    shiftGroup->setVisible(kindCurrent && kind == ReportKind::YReport);
    zGroup->setVisible(kindCurrent && kind == ReportKind::ZReport);
    // isVisibleTo asks whether a group would show if the row did. Plain isVisible would be false
    // whenever the row itself is hidden, and the row could then never come back for a shift or Z
    // report.
    filterRow->setVisible(period || shiftGroup->isVisibleTo(filterRow) || zGroup->isVisibleTo(filterRow));
}

void ReportsPage::rebuildCurrentDocument()
{
    ensureBuilt();
    if (!storeReady())
        return;
    if (kindCurrent) {
        ReportFilterParams params;
        params.kind = kind;
        params.fromDate = fromDate->date();
        params.toDate = toDate->date();
        // The request is put right; the edits stay as the user set them.
        if (params.fromDate > params.toDate)
            std::swap(params.fromDate, params.toDate);
        // An id goes only with the report it belongs to, so a shift left chosen in the picker has
        // no effect on a Z report.
        if (kind == ReportKind::YReport)
            params.shiftId = shiftPicker->currentData().toString();
        if (kind == ReportKind::ZReport)
            params.zReportId = zPicker->currentData().toString();
        document = TypesetReportEngine::buildReport(store, params);
        // Counts engine builds only; blanking the document leaves it alone.
        ++builds;
    } else {
        document = TypesetDocument();
    }
    // A rebuild can shorten the report: from index 5, a 3-page result moves to index 2, and an
    // empty one to index 0.
    if (pageIndex >= document.pageCount)
        pageIndex = std::max(document.pageCount, 1) - 1;
    canvas->setDocument(document, pageIndex);
    updatePageControls();
}

void ReportsPage::updatePageControls()
{
    ensureBuilt();
    // The index is zero-based and the label one-based. An empty document reads "Page 1 of 1" with
    // both buttons disabled.
    const int count = std::max(document.pageCount, 1);
    pageLabel->setText(QStringLiteral("Page %1 of %2").arg(pageIndex + 1).arg(count));
    prevButton->setEnabled(pageIndex > 0);
    nextButton->setEnabled(pageIndex + 1 < count);
}

void ReportsPage::selectKindAndRebuild(ReportKind next)
{
    kind = next;
    kindCurrent = true;
    pageIndex = 0;
    checkCurrentButtons();
    updateToolbarVisibility();
    rebuildCurrentDocument();
}

void ReportsPage::selectReport(ReportKind next)
{
    ensureBuilt();
    selectKindAndRebuild(next);
}

// Refills the pickers first so that a shift recorded since the last refresh can be found. An empty
// id, or one not listed, leaves the picker's choice as it stands.
void ReportsPage::openShiftYReport(const QString& attendanceId)
{
    ensureBuilt();
    populateFilterCombos();
    const int item = attendanceId.isEmpty() ? -1 : shiftPicker->findData(attendanceId);
    if (item >= 0) {
        refilling = true;
        shiftPicker->setCurrentIndex(item);
        refilling = false;
    }
    selectKindAndRebuild(ReportKind::YReport);
}

void ReportsPage::applyPreset(int preset)
{
    const QDate today = QDate::currentDate();
    // Preset 0 is today alone, 1 runs from the first of the month, and any other value from the
    // first of January. On 14 March these start on 14 March, 1 March and 1 January.
    const QDate from = preset == 0 ? today : preset == 1 ? QDate(today.year(), today.month(), 1)
                                                         : QDate(today.year(), 1, 1);
    // Both edits are silenced while they change, so no handler acts on a half-changed range; the
    // one rebuild follows explicitly. The earlier blocking state is put back, not simply switched
    // off.
    const bool fromBlocked = fromDate->blockSignals(true);
    const bool toBlocked = toDate->blockSignals(true);
    toDate->setDate(today);
    fromDate->setDate(from);
    fromDate->blockSignals(fromBlocked);
    toDate->blockSignals(toBlocked);
    rebuildCurrentDocument();
}

// Turns the page without rebuilding, since the canvas already holds the document. The index is
// stored unchecked and must lie within the document; the canvas clamps only its own copy.
void ReportsPage::showPage(int index)
{
    pageIndex = index;
    canvas->setPageIndex(index);
    scroll->verticalScrollBar()->setValue(0);
    updatePageControls();
}

// Works to two decimals: 0.85 plus a step of 0.1 gives 0.95 and the label 95%. The range of 0.6 to
// 1.8 lies inside the canvas's own limits, so the canvas never clamps further and the label
// matches what is drawn.
void ReportsPage::changeZoom(double step)
{
    // Rounded to a tenth so ten steps land on the same figures as one would write them.
    zoom = std::clamp(std::round((zoom + step) * 100.0) / 100.0, 0.6, 1.8);
    canvas->setZoom(zoom);
    zoomLabel->setText(QStringLiteral("%1%").arg(int(std::lround(zoom * 100))));
}

void ReportsPage::onThemeChosen(int index)
{
    if (!store || refilling || index < 0)
        return;
    // The theme is not among the report parameters, so it has to be saved before the rebuild. A
    // failed save leaves the document as it was.
    if (!core->setSecret(QStringLiteral("report_theme_style"), themePicker->itemData(index).toString())) {
        UiKit::showToast(this, QStringLiteral("Not saved"), QStringLiteral("The change could not be stored."), true);
        return;
    }
    rebuildCurrentDocument();
}

void ReportsPage::onChooseLogo()
{
    const QString path = FileQuestion::open(this, QStringLiteral("Select Company Logo for Reports & Documents"),
                                            QStringLiteral("Images (*.png *.jpg *.jpeg *.bmp *.webp)"));
    if (path.isEmpty() || !store)
        return;
    // A file that Qt cannot decode gives a null QImage; an empty encoding is reported as
    // unreadable before anything is stored.
    const QString encoded = UiKit::encodeProductImage(QImage(path));
    if (encoded.isEmpty()) {
        UiKit::showToast(this, QStringLiteral("Invalid image"), QStringLiteral("Could not read the selected logo image file."),
                         true);
        return;
    }
    const TenantConfig before = core->tenantConfig();
    TenantConfig config = before;
    config.business_logo_base64 = encoded;
    if (!core->saveTenantConfig(config)) {
        UiKit::showToast(this, QStringLiteral("Not saved"), QStringLiteral("The change could not be stored."), true);
        return;
    }
    if (!core->setSecret(QStringLiteral("business_logo_base64"), encoded)) {
        // Both places or neither: the masthead reads the configuration, other documents the setting.
        core->saveTenantConfig(before);
        UiKit::showToast(this, QStringLiteral("Not saved"), QStringLiteral("The change could not be stored."), true);
        return;
    }
    rebuildCurrentDocument();
    UiKit::showToast(this, QStringLiteral("Company logo updated"),
                     QStringLiteral("Corporate masthead updated across all reports and documents."));
}

QString ReportsPage::proposedFileName(const QString& suffix) const
{
    // simplified trims the ends and reduces inner runs of white space to one space, so " Blue
    // Dhow " becomes Blue_Dhow. The arguments are filled in together, so a "%2" inside a name is
    // not replaced in turn.
    QString business = document.businessName.simplified();
    business.replace(u' ', u'_');
    return QStringLiteral("%1_%2_%3.%4")
        .arg(business, document.reference, QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")), suffix);
}

// Writes the document as last built, without rebuilding, so the file matches the report on screen.
// A cancelled file dialog ends quietly, while a writer returning false shows the caller's failure
// text.
void ReportsPage::exportDocument(const QString& suffix, const QString& title, const QString& filter,
                                 bool (*write)(const QString&, const TypesetDocument&), const QString& done,
                                 const QString& failed)
{
    const QString path = FileQuestion::save(this, title, proposedFileName(suffix), filter);
    if (path.isEmpty())
        return;
    if (write(path, document))
        UiKit::showToast(this, done, path);
    else
        UiKit::showToast(this, QStringLiteral("Export failed"), failed, true);
}

void ReportsPage::onExportPdf()
{
    ensureBuilt();
    exportDocument(QStringLiteral("pdf"), QStringLiteral("Export Publication-Grade PDF Report"),
                   QStringLiteral("PDF Documents (*.pdf)"), &TypesetReportEngine::exportPdf,
                   QStringLiteral("PDF report exported"), QStringLiteral("Could not write to the selected PDF path."));
}

void ReportsPage::onExportCsv()
{
    ensureBuilt();
    exportDocument(QStringLiteral("csv"), QStringLiteral("Export Audit CSV Schedule"),
                   QStringLiteral("CSV Spreadsheets (*.csv)"), &TypesetReportEngine::exportCsv,
                   QStringLiteral("CSV schedule exported"), QStringLiteral("Could not write to the selected CSV path."));
}

void ReportsPage::onPrintReport()
{
    ensureBuilt();
    // The notice appears only when the dialog call returns true; otherwise nothing is said.
    if (TypesetReportEngine::printReportDialog(this, document))
        UiKit::showToast(this, QStringLiteral("Sent to printer"),
                         QStringLiteral("%1 (%2)").arg(document.title, document.reference));
}

} // namespace zuvenika
