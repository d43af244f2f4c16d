#include "pages/reports/ReportPaperCanvas.h"
#include "pages/reports/ReportsPage.h"

#include "store/VaultCore.h"
#include "ui/UiKit.h"
#include "ui/theme/IconFont.h"
#include "ui/widgets/HeaderButtonFit.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace zuvenika {

namespace {

struct ReportCatalogRow
{
    const char* group; // empty: same group as the row before
    const char* label;
    const char* code;
    ReportKind kind;
    const char* permissionKey;
    char32_t glyph;
};

const ReportCatalogRow kReportCatalogRows[] = {
    {"REGISTER CLOSURES (X · Y · Z)", "X-Report (Live Till)", "REG-X", ReportKind::XReport, "reports.register_xyz",
     0xF788},
    {"", "Y-Report (Shift Handover)", "REG-Y", ReportKind::YReport, "reports.register_xyz", 0xF4FC},
    {"", "Z-Report (End-of-Day)", "FISCAL-Z", ReportKind::ZReport, "reports.register_xyz", 0xF5BF},
    {"FINANCIAL STATEMENTS", "Sales & VAT Journal", "TAX-JNL", ReportKind::SalesTaxJournal, "reports.financial",
     0xF543},
    {"", "Profit & Loss Statement", "FIN-P&L", ReportKind::ProfitAndLoss, "reports.financial", 0xF24E},
    {"", "Balance Sheet", "FIN-BS", ReportKind::BalanceSheet, "reports.financial", 0xF19C},
    {"", "Trial Balance (GL)", "FIN-TB", ReportKind::TrialBalance, "reports.financial", 0xF0AE},
    {"OPERATIONAL SCHEDULES", "Stock Valuation", "INV-VAL", ReportKind::InventoryValuation, "reports.operational",
     0xF468},
    {"", "Shifts & Payroll", "HR-PAY", ReportKind::StaffPayrollRegister, "reports.operational", 0xF508},
    {"", "Customer Aging (A/R)", "AR-AGE", ReportKind::ReceivablesAging, "reports.operational", 0xF0C0},
    {"", "Supplier Aging (A/P)", "AP-AGE", ReportKind::PayablesAging, "reports.operational", 0xF0B1},
};

struct ReportThemeChoice
{
    const char* label;
    const char* key;
};

const ReportThemeChoice kReportThemes[] = {
    {"Navy & Gold (Executive)", "navy_gold"}, {"Emerald Prestige", "emerald"}, {"Royal Indigo", "indigo"},
    {"Crimson Audit", "crimson"},             {"Classic Slate", "charcoal"},
};

QPushButton* reportIconButton(char32_t glyph, int size, QWidget* parent)
{
    auto* b = new QPushButton(parent);
    b->setIcon(IconFont::icon(glyph, QColor("#64748B"), size));
    b->setFixedSize(30, 30);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QWidget* reportFilterGroup(QWidget* parent, const QString& objectName)
{
    auto* w = new QWidget(parent);
    w->setObjectName(objectName);
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    return w;
}

} // namespace

void ReportsPage::buildLayout()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(28, 22, 28, 22);
    root->setSpacing(16);
    QHBoxLayout* actions = nullptr;
    QWidget* header = UiKit::makePageHeader(
        QStringLiteral("Reports Center"),
        QStringLiteral("Publication-grade X, Y & Z fiscal register closures, tax journals, financial statements, "
                       "and audit schedules"),
        0xF56C, QStringLiteral("#4F46E5"), this, &actions);
    root->addWidget(header);

    auditButton = new QPushButton(QStringLiteral("  Security Audit"), this);
    auditButton->setObjectName(QStringLiteral("ReportAuditButton"));
    auditButton->setIcon(IconFont::icon(0xF3ED, QColor("#DC2626"), 14));
    auditButton->setToolTip(
        QStringLiteral("Tamper-Evident SHA-256 Hash-Chained Owner Security Audit Trail & Shrinkage Alerts"));
    auditButton->setVisible(false); // shown once the session is known to be the owner's
    zCloseButton = new QPushButton(QStringLiteral("  Close Day && Issue Z-Report..."), this);
    zCloseButton->setObjectName(QStringLiteral("AccentBtn"));
    zCloseButton->setIcon(IconFont::icon(0xF5BF, Qt::white, 14));
    for (QPushButton* b : {auditButton, zCloseButton}) {
        b->setCursor(Qt::PointingHandCursor);
        actions->addWidget(b);
    }
    UiKit::markReadOnlyButton(auditButton);
    connect(auditButton, &QPushButton::clicked, this, &ReportsPage::openSecurityAuditLogDialog);
    connect(zCloseButton, &QPushButton::clicked, this, &ReportsPage::onRunZClosureWizard);

    auto* pdf = new QPushButton(QStringLiteral("  Export PDF"), this);
    pdf->setObjectName(QStringLiteral("PrimaryBtn"));
    pdf->setIcon(IconFont::icon(0xF1C1, Qt::white, 14));
    auto* print = new QPushButton(QStringLiteral("  Print"), this);
    print->setObjectName(QStringLiteral("ReportPrintButton"));
    print->setIcon(IconFont::icon(0xF02F, QColor("#4F46E5"), 14));
    auto* csv = new QPushButton(QStringLiteral("  Export CSV"), this);
    csv->setObjectName(QStringLiteral("ReportCsvButton"));
    csv->setIcon(IconFont::icon(0xF6DD, QColor("#059669"), 14));
    for (QPushButton* b : {pdf, print, csv}) {
        b->setCursor(Qt::PointingHandCursor);
        UiKit::markReadOnlyButton(b);
        actions->addWidget(b);
    }
    connect(pdf, &QPushButton::clicked, this, &ReportsPage::onExportPdf);
    connect(print, &QPushButton::clicked, this, &ReportsPage::onPrintReport);
    connect(csv, &QPushButton::clicked, this, &ReportsPage::onExportCsv);
    // Beside the sidebar on a laptop the title and five buttons need more than the page's width:
    // the audit log, print and CSV buttons then show their glyph alone, named by their tool tips.
    HeaderButtonFit::attach(header, {auditButton, print, csv});

    auto* body = new QHBoxLayout;
    body->setSpacing(18);
    body->addWidget(buildCatalogCard());

    auto* preview = new QFrame(this);
    preview->setObjectName(QStringLiteral("Card"));
    auto* previewColumn = new QVBoxLayout(preview);
    previewColumn->setContentsMargins(0, 0, 0, 0);
    previewColumn->setSpacing(0);
    previewColumn->addWidget(buildToolbar());
    scroll = new QScrollArea(preview);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    scroll->setWidgetResizable(true);
    canvas = new ReportPaperCanvas(scroll);
    scroll->setWidget(canvas);
    previewColumn->addWidget(scroll, 1);
    body->addWidget(preview, 1);
    root->addLayout(body, 1);
}

QWidget* ReportsPage::buildCatalogCard()
{
    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("Card"));
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(0, 0, 0, 0);
    // On a short screen the list scrolls rather than cutting the entries or the note below them.
    auto* listScroll = new QScrollArea(card);
    listScroll->setObjectName(QStringLiteral("ReportCatalogScroll"));
    listScroll->setFrameShape(QFrame::NoFrame);
    listScroll->setWidgetResizable(true);
    listScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listScroll->viewport()->setAutoFillBackground(false);
    auto* list = new QWidget(listScroll);
    list->setObjectName(QStringLiteral("ReportCatalogList"));
    list->setAutoFillBackground(false);
    listScroll->setWidget(list);
    cardColumn->addWidget(listScroll);
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(14, 16, 14, 16);
    column->setSpacing(5);
    bool firstGroup = true;
    for (const ReportCatalogRow& row : kReportCatalogRows) {
        if (*row.group) {
            if (!firstGroup)
                column->addSpacing(4);
            firstGroup = false;
            auto* title = new QLabel(QString::fromUtf8(row.group), card);
            title->setObjectName(QStringLiteral("NavGroupLabel"));
            title->setContentsMargins(8, 8, 4, 2);
            column->addWidget(title);
        }
        auto* b = new QPushButton(
            QStringLiteral("  %1  [%2]").arg(QString::fromUtf8(row.label).replace(u'&', QStringLiteral("&&")), QString::fromUtf8(row.code)), card);
        b->setCheckable(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setMinimumHeight(36);
        b->setIcon(IconFont::icon(row.glyph, QColor("#4F46E5"), 13));
        b->setStyleSheet(QStringLiteral(
            "QPushButton { text-align: left; padding: 6px 10px; border-radius: 9px; font-size: 12px; font-weight: "
            "700; border: 1px solid transparent; }QPushButton:hover { background-color: rgba(99, 102, 241, 0.08); "
            "}QPushButton:checked { background-color: rgba(79, 70, 229, 0.14); color: #4F46E5; border: 1px solid "
            "rgba(79, 70, 229, 0.32); }"));
        column->addWidget(b);
        const ReportKind k = row.kind;
        catalog.append({k, QString::fromLatin1(row.permissionKey), b});
        connect(b, &QPushButton::clicked, this, [this, k] { selectReport(k); });
    }
    column->addStretch(1);
    auto* panel = new QFrame(card);
    panel->setObjectName(QStringLiteral("SubtlePanel"));
    auto* panelColumn = new QVBoxLayout(panel);
    panelColumn->setContentsMargins(12, 10, 12, 10);
    panelColumn->setSpacing(4);
    auto* heading = new QLabel(QStringLiteral("Audit-Grade Typesetting"), panel);
    heading->setStyleSheet(
        QStringLiteral("font-size: 11.5px; font-weight: 800; color: #4F46E5; background: transparent;"));
    panelColumn->addWidget(heading);
    auto* caption = new QLabel(QStringLiteral("Every report includes decimal-aligned figures, double-ruled totals, "
                                              "and a scannable SHA-256 verification seal."),
                               panel);
    caption->setObjectName(QStringLiteral("Caption"));
    caption->setStyleSheet(QStringLiteral("background: transparent;"));
    caption->setWordWrap(true);
    panelColumn->addWidget(caption);
    column->addWidget(panel);
    // At least 276 wide, wider when the entries' labels need it, so none is cut.
    const int scrollBar = listScroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    card->setFixedWidth(std::max(276, list->sizeHint().width() + scrollBar + 2));
    return card;
}

QWidget* ReportsPage::buildToolbar()
{
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("ReportToolbar"));
    auto* rows = new QVBoxLayout(bar);
    rows->setContentsMargins(16, 10, 16, 10);
    rows->setSpacing(8);
    // The filters take a line of their own, so the toolbar fits a 1366-pixel screen.
    filterRow = new QWidget(bar);
    filterRow->setObjectName(QStringLiteral("ReportFilterRow"));
    auto* row = new QHBoxLayout(filterRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    rows->addWidget(filterRow);
    row->addWidget(buildPeriodGroup(bar));
    addReadingPickers(bar, row);
    row->addStretch(1);
    // Closer set than the filters: beside the sidebar on a laptop the theme list keeps its longest
    // name whole with the logo button's glyph alone.
    row = new QHBoxLayout;
    row->setSpacing(6);
    rows->addLayout(row);
    QPushButton* logo = addViewerControls(bar, row);
    followToolbar();
    HeaderButtonFit::attach(bar, {logo});
    return bar;
}

// The period's two dates and its presets.
QWidget* ReportsPage::buildPeriodGroup(QWidget* bar)
{
    periodGroup = reportFilterGroup(bar, QStringLiteral("TransparentWrap"));
    auto* periodRow = static_cast<QHBoxLayout*>(periodGroup->layout());
    periodRow->addWidget(new QLabel(QStringLiteral("Period:"), periodGroup));
    const QDate today = QDate::currentDate();
    fromDate = new QDateEdit(today.addDays(-29), periodGroup);
    fromDate->setObjectName(QStringLiteral("ReportFromDate"));
    toDate = new QDateEdit(today, periodGroup);
    toDate->setObjectName(QStringLiteral("ReportToDate"));
    for (QDateEdit* e : {fromDate, toDate}) {
        e->setCalendarPopup(true);
        e->setDisplayFormat(QStringLiteral("dd MMM yyyy"));
    }
    periodRow->addWidget(fromDate);
    periodRow->addWidget(new QLabel(QStringLiteral("to"), periodGroup));
    periodRow->addWidget(toDate);
    const QStringList presets{QStringLiteral("Today"), QStringLiteral("This Month"), QStringLiteral("YTD")};
    for (int i = 0; i < presets.size(); ++i) {
        auto* b = new QPushButton(presets[i], periodGroup);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(QStringLiteral(
            "QPushButton { padding: 4px 10px; font-size: 11.5px; font-weight: 700; border-radius: 7px; }"));
        connect(b, &QPushButton::clicked, this, [this, i] { applyPreset(i); });
        periodRow->addWidget(b);
    }
    return periodGroup;
}

// The shift reading's and the Z-closure record's pickers.
void ReportsPage::addReadingPickers(QWidget* bar, QHBoxLayout* row)
{
    shiftGroup = reportFilterGroup(bar, QStringLiteral("ReportShiftGroup"));
    shiftGroup->layout()->addWidget(new QLabel(QStringLiteral("Shift Reading:"), shiftGroup));
    shiftPicker = new QComboBox(shiftGroup);
    shiftPicker->setObjectName(QStringLiteral("ReportShiftPicker"));
    shiftPicker->setMinimumWidth(260);
    shiftPicker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    shiftGroup->layout()->addWidget(shiftPicker);
    row->addWidget(shiftGroup);

    zGroup = reportFilterGroup(bar, QStringLiteral("ReportZGroup"));
    zGroup->layout()->addWidget(new QLabel(QStringLiteral("Z-Closure Record:"), zGroup));
    zPicker = new QComboBox(zGroup);
    zPicker->setObjectName(QStringLiteral("ReportZPicker"));
    zPicker->setMinimumWidth(290);
    zPicker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    zGroup->layout()->addWidget(zPicker);
    row->addWidget(zGroup);
}

// The logo, the theme, the pages and the zoom of the previewed document.
QPushButton* ReportsPage::addViewerControls(QWidget* bar, QHBoxLayout* row)
{
    auto* logo = new QPushButton(QStringLiteral("  Logo..."), bar);
    logo->setObjectName(QStringLiteral("ReportLogoButton"));
    logo->setIcon(IconFont::icon(0xF1AD, QColor("#0F172A"), 12));
    logo->setCursor(Qt::PointingHandCursor);
    logo->setToolTip(QStringLiteral("Upload a PNG or JPG company logo for the corporate report mastheads"));
    connect(logo, &QPushButton::clicked, this, &ReportsPage::onChooseLogo);
    row->addWidget(logo);
    row->addStretch(1);

    auto* themeLabel = new QLabel(QStringLiteral("Theme:"), bar);
    themeLabel->setStyleSheet(QStringLiteral("font-size: 11.5px; font-weight: 700; color: #475569;"));
    row->addWidget(themeLabel);
    themePicker = new QComboBox(bar);
    themePicker->setObjectName(QStringLiteral("ReportThemePicker"));
    // As wide as its longest name, never squeezed below it.
    themePicker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (const ReportThemeChoice& t : kReportThemes)
        themePicker->addItem(QString::fromUtf8(t.label), QString::fromLatin1(t.key));
    const QString stored = storeReady()
        ? core->getSecret(QStringLiteral("report_theme_style"), QStringLiteral("navy_gold"))
        : QStringLiteral("navy_gold");
    themePicker->setCurrentIndex(std::max(0, themePicker->findData(stored)));
    row->addWidget(themePicker);

    prevButton = reportIconButton(0xF053, 12, bar);
    prevButton->setObjectName(QStringLiteral("ReportPrevPage"));
    pageLabel = new QLabel(QStringLiteral("Page 1 of 1"), bar);
    pageLabel->setObjectName(QStringLiteral("ReportPageLabel"));
    pageLabel->setStyleSheet(QStringLiteral("font-size: 12px; font-weight: 700; min-width: 76px;"));
    pageLabel->setAlignment(Qt::AlignCenter);
    nextButton = reportIconButton(0xF054, 12, bar);
    nextButton->setObjectName(QStringLiteral("ReportNextPage"));
    row->addWidget(prevButton);
    row->addWidget(pageLabel);
    row->addWidget(nextButton);

    auto* zoomOut = reportIconButton(0xF010, 13, bar);
    zoomOut->setObjectName(QStringLiteral("ReportZoomOut"));
    zoomLabel = new QLabel(QStringLiteral("85%"), bar);
    zoomLabel->setObjectName(QStringLiteral("ReportZoomLabel"));
    zoomLabel->setStyleSheet(QStringLiteral("font-size: 12px; font-weight: 700; min-width: 40px;"));
    zoomLabel->setAlignment(Qt::AlignCenter);
    auto* zoomIn = reportIconButton(0xF00E, 13, bar);
    zoomIn->setObjectName(QStringLiteral("ReportZoomIn"));
    row->addWidget(zoomOut);
    row->addWidget(zoomLabel);
    row->addWidget(zoomIn);
    connect(zoomOut, &QPushButton::clicked, this, [this] { changeZoom(-0.1); });
    connect(zoomIn, &QPushButton::clicked, this, [this] { changeZoom(0.1); });
    return logo;
}

void ReportsPage::followToolbar()
{
    connect(fromDate, &QDateEdit::dateChanged, this, &ReportsPage::rebuildCurrentDocument);
    connect(toDate, &QDateEdit::dateChanged, this, &ReportsPage::rebuildCurrentDocument);
    for (QComboBox* picker : {shiftPicker, zPicker}) {
        connect(picker, &QComboBox::currentIndexChanged, this, [this] {
            if (!refilling)
                rebuildCurrentDocument();
        });
    }
    connect(themePicker, &QComboBox::currentIndexChanged, this, &ReportsPage::onThemeChosen);
    connect(prevButton, &QPushButton::clicked, this, [this] {
        if (pageIndex > 0)
            showPage(pageIndex - 1);
    });
    connect(nextButton, &QPushButton::clicked, this, [this] {
        if (pageIndex + 1 < document.pageCount)
            showPage(pageIndex + 1);
    });
}

} // namespace zuvenika
