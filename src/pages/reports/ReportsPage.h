#pragma once

#include "services/reports/ReportKind.h"
#include "services/reports/TypesetDocument.h"

#include <QList>
#include <QString>
#include <QWidget>

class QComboBox;
class QDateEdit;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QShowEvent;

namespace zuvenika {

class PermissionMatrix;
class ReportPaperCanvas;
class SyncEngine;
class VaultCore;
class VaultDatabase;

// One catalogue button and the report it opens.
struct ReportCatalogEntry
{
    ReportKind kind = ReportKind::XReport;
    QString permissionKey;
    QPushButton* button = nullptr;
};

// The report centre: the catalogue of typeset reports the role may see, the filters the current
// report takes, and a paper preview of one page at a time, with PDF, CSV and print exports.
class ReportsPage : public QWidget
{
    Q_OBJECT
public:
    ReportsPage(VaultDatabase* store, SyncEngine* sync, QWidget* parent = nullptr);

    void selectReport(ReportKind kind);
    void openShiftYReport(const QString& attendanceId);
    void updateToolbarVisibility();
    void populateFilterCombos();
    void updatePageControls();

    // False while no catalogue entry is visible: nothing is built.
    bool hasCurrentKind() const;
    ReportKind currentKind() const;
    const TypesetDocument& currentDocument() const;
    int currentPageIndex() const;
    double zoomFactor() const;
    // How many documents this page has built, for telling one rebuild from many.
    int buildCount() const;

    // What became of the backup a sealed Z report started, told by whoever ran it while the
    // zReportSealed signal is handled: said with the sealing.
    void noteSealBackup(const QString& outcome, bool failed);

signals:
    void zReportSealed(const QString& zNumber);

public slots:
    void refreshCatalogAndRebuild();
    void rebuildCurrentDocument();
    void onExportPdf();
    void onPrintReport();
    void onExportCsv();
    void onRunZClosureWizard();
    void openSecurityAuditLogDialog();

protected:
    void setVisible(bool visible) override;
    void showEvent(QShowEvent* event) override;

private:
    friend class ReportsPageTestAccess;

    QString sealBackup;
    bool sealBackupFailed = false;

    // The page is built when it first shows or is first used, so signing in does not wait for
    // its widgets and its first report.
    void ensureBuilt() const;
    void buildContent();
    bool built = false;

    void buildLayout();
    QWidget* buildCatalogCard();
    QWidget* buildToolbar();
    // The toolbar's parts: the filters' line, then the viewer's, then what each input does.
    QWidget* buildPeriodGroup(QWidget* bar);
    void addReadingPickers(QWidget* bar, QHBoxLayout* row);
    QPushButton* addViewerControls(QWidget* bar, QHBoxLayout* row);
    void followToolbar();
    bool storeReady() const;
    // A store change: one refresh on the next turn while shown, else one when next shown.
    void scheduleRefresh();
    void runScheduledRefresh();
    void selectKindAndRebuild(ReportKind next);
    void checkCurrentButtons();
    void applyPreset(int preset);
    void showPage(int index);
    void changeZoom(double step);
    void onThemeChosen(int index);
    void onChooseLogo();
    // The header buttons that follow the role: the Z closure by its keys, the audit log for the owner.
    void applyHeaderRights(const PermissionMatrix& rights);
    // Who the wizard proposes as closer: the open shift's staff name, else the profile's name.
    QString defaultCloserName() const;
    QString proposedFileName(const QString& suffix) const;
    void exportDocument(const QString& suffix, const QString& title, const QString& filter,
                        bool (*write)(const QString&, const TypesetDocument&), const QString& done,
                        const QString& failed);

    VaultDatabase* store = nullptr;

    VaultCore* core = nullptr; // the same store, as the core face this page reads
    SyncEngine* sync = nullptr;

    ReportKind kind = ReportKind::XReport;
    bool kindCurrent = true;
    TypesetDocument document;
    int pageIndex = 0;
    double zoom = 0.85;
    bool refilling = false;
    bool refreshQueued = false;
    bool outOfDate = false;
    int builds = 0;
    QList<ReportCatalogEntry> catalog;

    QPushButton* auditButton = nullptr;
    QPushButton* zCloseButton = nullptr;
    QWidget* filterRow = nullptr;
    QWidget* periodGroup = nullptr;
    QWidget* shiftGroup = nullptr;
    QWidget* zGroup = nullptr;
    QDateEdit* fromDate = nullptr;
    QDateEdit* toDate = nullptr;
    QComboBox* shiftPicker = nullptr;
    QComboBox* zPicker = nullptr;
    QComboBox* themePicker = nullptr;
    QPushButton* prevButton = nullptr;
    QPushButton* nextButton = nullptr;
    QLabel* pageLabel = nullptr;
    QLabel* zoomLabel = nullptr;
    QScrollArea* scroll = nullptr;
    ReportPaperCanvas* canvas = nullptr;
};

} // namespace zuvenika
