// The team page: construction of the header, the KPI cards, the segmented bar and the five table
// pages. The roles page is built in StaffPageRoles.cpp.
#include "pages/staff/StaffPage.h"

#include "store/VaultDatabase.h"
#include "ui/UiKit.h"
#include "ui/registers/RegisterRowWidgets.h"
#include "ui/registers/RegisterTableView.h"
#include "ui/tables/TableViewStack.h"
#include "ui/theme/IconFont.h"
#include "ui/widgets/EmptyStateWidget.h"
#include "ui/widgets/SegmentedBar.h"
#include "ui/widgets/ScrollingPage.h"
#include "ui/widgets/SmoothStackedWidget.h"
#include "ui/tables/RowsInView.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <span>

namespace zuvenika {

namespace {

using ColumnFit = RegisterColumn::Fit;

// The directory's and the cards' names and roles keep room for two lines of a name beside its
// avatar while the table has the room; department and salary wrap rather than push them out. The
// pills and row buttons are row widgets: on a narrow window the text columns give way to them.
constexpr RegisterColumn kDirectoryColumns[] = {
    {"Staff ID"},
    {"Team Member", ColumnFit::Stretch, 190},
    {"Role & Title", ColumnFit::Stretch, 200},
    {"Department", ColumnFit::Width, 120},
    {"Monthly Salary", ColumnFit::Width, 150},
    {"Status", ColumnFit::Widgets},
    {"Actions", ColumnFit::Actions},
};
// An entry that gives only a title, such as "Staff ID", takes its fit and width from
// RegisterColumn's defaults.
constexpr RegisterColumn kCardColumns[] = {
    {"Team Member", ColumnFit::Stretch, 190},
    {"Staff ID"},
    {"Card Serial & Rev", ColumnFit::Width, 150},
    {"Valid Until"},
    {"Photo", ColumnFit::Widgets},
    {"Design & Print Cards", ColumnFit::Actions},
};
constexpr RegisterColumn kAttendanceColumns[] = {
    {"Team Member", ColumnFit::Stretch},
    {"Clocked In"},
    {"Clocked Out"},
    {"Shift Status", ColumnFit::Widgets},
    {"Action", ColumnFit::Actions},
};
constexpr RegisterColumn kTaskColumns[] = {
    {"Task", ColumnFit::Stretch},
    {"Assigned To"},
    {"Priority", ColumnFit::Widgets},
    {"Status", ColumnFit::Widgets},
    {"Action", ColumnFit::Actions},
};
constexpr RegisterColumn kPayrollColumns[] = {
    {"Month"},      {"Team Member", ColumnFit::Stretch}, {"Base Salary"}, {"Allowances"}, {"Deductions"},
    {"Net Pay"},    {"Payslip", ColumnFit::Actions},
};

// A toolbar button of a tab page.
struct StaffToolButton
{
    // "&&" shows as one ampersand, because Qt reads a single one in a button's text as a mnemonic
    // mark. Tips are not read that way and write it once.
    const char* text;
    char32_t glyph;
    const char* colour; // nullptr: white
    int size;
    const char* role; // style role (object name), nullptr for none
    const char* tip;
    // A pointer to a method without arguments, so an entry whose action needs one leaves this null
    // and goes through sheet instead. The two are tested separately: an entry that set both would
    // run both on a click.
    void (StaffPage::*open)();
    // A pointer to the data member itself, not to a button. buildTablePage, as a member, may name
    // the private fields here, and the toolbar helper can then fill them without having access of
    // its own.
    QPushButton* StaffPage::*member; // where the page keeps it, nullptr when not kept
    // Card type 0 is a real choice, so "no sheet" has to be negative. Entries that stop before
    // this field keep -1.
    int sheet = -1;                  // 0 or above: exports the team card sheet of that card type
};

// One table tab: its toolbar, its table and its empty state.
struct StaffTablePage
{
    const char* label;
    const char* labelRole; // "Caption" (with its own stretch) or "Muted"
    bool labelStretches;   // the label takes the stretch itself
    // The spans here and in the next field only view their arrays and own nothing, so those arrays
    // must live as long as the table that holds this entry. They are static or at namespace scope
    // for that reason.
    std::span<const StaffToolButton> buttons;
    std::span<const RegisterColumn> columns;
    int rowHeight;
    int spacing;
    char32_t emptyGlyph;
    const char* emptyAccent;
    const char* emptyTitle;
    const char* emptyText;
    // Only the button's text. What pressing it does is chosen by tab index in offerEmptyAction, so
    // the two must be changed together.
    const char* emptyAction;
};

// Shared by the page header and the tab toolbars. The parent owns the button; the caller still has
// to connect it and add it to a layout.
QPushButton* staffHeaderButton(const QString& text, char32_t glyph, const QColor& colour, int size, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setIcon(IconFont::icon(glyph, colour, size));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// A table tab's guide line and its buttons, each wired to what it opens and kept where the page keeps it.
QHBoxLayout* staffTableToolbar(StaffPage* page, const StaffTablePage& shape, QWidget* tabPage)
{
    // Made without a parent: it gets its owner when buildTablePage adds it to the tab's layout.
    // The label and the buttons belong to tabPage from the start.
    auto* toolbar = new QHBoxLayout;
    // A long guide line gives way to the buttons on a narrow window: it takes a second line, whole.
    auto* label = new QLabel(QString::fromUtf8(shape.label), tabPage);
    label->setObjectName(QString::fromUtf8(shape.labelRole));
    label->setWordWrap(true);
    // Both branches push the buttons to the far end. Here the label itself fills the free width,
    // which gives a long guide line more room before it wraps; otherwise an empty stretch fills
    // it.
    if (shape.labelStretches) {
        toolbar->addWidget(label, 1);
    } else {
        toolbar->addWidget(label);
        toolbar->addStretch();
    }
    for (const StaffToolButton& b : shape.buttons) {
        QPushButton* button = staffHeaderButton(QString::fromUtf8(b.text), b.glyph,
                                                b.colour ? QColor(b.colour) : Qt::white, b.size, tabPage);
        if (b.role)
            button->setObjectName(QString::fromUtf8(b.role));
        if (b.tip)
            button->setToolTip(QString::fromUtf8(b.tip));
        // The method pointer is copied into the lambda, which outlives this loop's reference. With
        // the page as context object, the connection ends when the page is destroyed.
        if (b.open)
            QObject::connect(button, &QPushButton::clicked, page, [page, open = b.open] { std::invoke(open, page); });
        // The second card button has sheet 2, for example, so its click calls
        // batchExportTeamSheetPdf(2).
        if (b.sheet >= 0)
            QObject::connect(button, &QPushButton::clicked, page,
                             [page, type = b.sheet] { page->batchExportTeamSheetPdf(type); });
        // With &StaffPage::clockInButton in the entry, this line sets page->clockInButton to the
        // new button.
        if (b.member)
            page->*b.member = button;
        toolbar->addWidget(button);
    }
    return toolbar;
}

EmptyStateWidget* staffEmptyState(const StaffTablePage& shape, QWidget* tabPage)
{
    return new EmptyStateWidget(shape.emptyGlyph, QString::fromUtf8(shape.emptyAccent),
                                QString::fromUtf8(shape.emptyTitle), QString::fromUtf8(shape.emptyText),
                                QString::fromUtf8(shape.emptyAction), tabPage);
}

} // namespace

// Makes no widgets, only the store connections, so constructing the page stays cheap. db and core
// point to the same object, so they are null together.
StaffPage::StaffPage(VaultDatabase* db, QWidget* parent)
    : QWidget(parent)
    , db(db)
    , core(db)
{
    // Without a store nothing is connected, and storeReady() keeps answering false.
    if (db) {
        connect(core, &VaultCore::dataChanged, this, &StaffPage::scheduleRefresh);
        // Before it is built there is nothing to gate: the build applies the rights.
        connect(db, &VaultDatabase::permissionsChanged, this, [this] {
            if (built)
                applyPermissions();
        });
    }
}

// May be called any number of times; only the first call builds.
void StaffPage::ensureBuilt()
{
    if (!built)
        buildContent();
}

// show() and hide() both end up here, as setVisible is virtual in QWidget. Hiding a page that was
// never shown does not build it.
void StaffPage::setVisible(bool visible)
{
    // The build must come before the base call: children added to a parent that is already visible
    // stay hidden until shown themselves, while those present beforehand appear with it.
    if (visible)
        ensureBuilt();
    QWidget::setVisible(visible);
}

void StaffPage::buildContent()
{
    // Set before the work, not after it, so that an ensureBuilt() reached during the build returns
    // at once instead of building a second set of widgets.
    built = true;
    // Runs ahead of the role list and the first refresh below, so that both read a store which
    // already has its default roles and departments.
    if (storeReady())
        core->ensureDefaultRolesAndDepartments(core->currentTenantId());
    // On a low window the page scrolls (the roles' permissions among them); its tables keep five
    // rows each.
    QVBoxLayout* page = ScrollingPage::column(this);
    page->setContentsMargins(28, 24, 28, 24);
    page->setSpacing(16);
    buildHeader(page);
    buildKpis(page);
    buildTabs(page);
    // The last three calls work on widgets made by the steps above, so they stay after them. The
    // refresh is called directly, not scheduled, so the figures are in place before the page
    // appears.
    reloadRolesList(QString());
    refresh();
    applyPermissions();
}

// The page does not delete the store it was given. Its child widgets go with it through Qt's
// parent ownership.
StaffPage::~StaffPage() = default;

bool StaffPage::storeReady() const
{
    // db is tested first because core is null whenever db is, and isOpen() must not be called
    // then.
    return db && core->isOpen();
}

void StaffPage::scheduleRefresh()
{
    // An unbuilt page reads the store when it is built.
    if (refreshPending || !built)
        return;
    // If the store announces three changes in one turn, the first sets this flag and starts the
    // timer, the other two return above, and one refresh runs.
    refreshPending = true;
    // A zero timeout fires once control is back in the event loop. With the page as context, a
    // page destroyed before then is not called.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the refresh, so a change announced while it runs schedules another one
        // instead of being dropped.
        refreshPending = false;
        refresh();
    });
}

void StaffPage::buildHeader(QLayout* page)
{
    // An out parameter: makePageHeader hands back through it the layout that takes the buttons
    // made below.
    QHBoxLayout* actions = nullptr;
    page->addWidget(UiKit::makePageHeader(
        QStringLiteral("Team, Roles & Credentials"),
        QStringLiteral(
            "Manage staff profiles, role & permission locks, tamper-proof ID/business cards, shifts, and payroll"),
        0xF508, QStringLiteral("#8B5CF6"), this, &actions));
    verifyButton = staffHeaderButton(QStringLiteral("  Verify QR"), 0xF029, QColor("#10B981"), 14, this);
    verifyButton->setToolTip(QStringLiteral("Verify authenticity of any scanned Job ID, Expo Badge, or Business Card"));
    connect(verifyButton, &QPushButton::clicked, this, &StaffPage::openCredentialVerifier);
    departmentButton = staffHeaderButton(QStringLiteral("  + Dept"), 0xF1AD, QColor("#6366F1"), 14, this);
    departmentButton->setToolTip(QStringLiteral("Create a new staff Department"));
    connect(departmentButton, &QPushButton::clicked, this, &StaffPage::promptNewDepartment);
    advancesButton = staffHeaderButton(QStringLiteral("  Advances && Loans"), 0xF555, QColor("#D97706"), 14, this);
    advancesButton->setToolTip(QStringLiteral("Issue mid-month Salary Advances or multi-month Staff Loans (ADV-XXXX) "
                                              "with automatic Payroll recovery"));
    connect(advancesButton, &QPushButton::clicked, this, &StaffPage::openStaffAdvancesDialog);
    addMemberButton = staffHeaderButton(QStringLiteral("  Team Member"), 0xF234, Qt::white, 14, this);
    addMemberButton->setObjectName(QStringLiteral("PrimaryBtn"));
    // A lambda, since openStaffDialog needs an argument: null opens the editor for a new member.
    connect(addMemberButton, &QPushButton::clicked, this, [this] { openStaffDialog(nullptr); });
    if (actions)
        for (QPushButton* b : {verifyButton, departmentButton, advancesButton, addMemberButton})
            actions->addWidget(b);
}

void StaffPage::buildKpis(QLayout* page)
{
    struct Kpi
    {
        const char* caption;
        const char* detail;
        char32_t glyph;
        const char* accent;
        // A Tab value, which differs from the card's own position: the card at index 1 opens
        // Attendance, segment 2, and the one at index 3 opens Payroll, segment 4.
        int segment;
    };
    static constexpr Kpi kKpis[] = {
        {"TEAM MEMBERS", "Active staff in directory", 0xF0C0, "#8B5CF6", Directory},
        {"ON SHIFT NOW", "Currently clocked in", 0xF017, "#10B981", Attendance},
        {"OPEN TASKS", "Pending team assignments", 0xF0AE, "#F59E0B", Tasks},
        {"PAYROLL PAID", "Total net pay recorded", 0xF555, "#0EA5E9", Payroll},
    };
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    // kpiCards and kpiValues hold four entries each, so a fifth card needs both arrays enlarged in
    // the header first.
    for (std::size_t i = 0; i < std::size(kKpis); ++i) {
        const Kpi& k = kKpis[i];
        const int segment = k.segment;
        // The cards are built before the segmented bar exists. That works because the lambda
        // captures the page and reads segments only when clicked.
        kpiCards[i] = UiKit::makeKpiCard(QString::fromUtf8(k.caption), QString::fromUtf8(k.detail), k.glyph,
                                         QString::fromUtf8(k.accent), &kpiValues[i], this, [this, segment] {
                                             // A hidden segment's card changes nothing.
                                             if (segments->isSegmentVisible(segment))
                                                 segments->setCurrentIndex(segment);
                                         });
        row->addWidget(kpiCards[i], 1);
    }
    UiKit::wrapKpiCardTexts(row);
    // The cast is unchecked, so the caller must pass a box layout, as buildContent does with its
    // vertical one.
    static_cast<QBoxLayout*>(page)->addLayout(row);
}

void StaffPage::buildTabs(QLayout* page)
{
    struct Segment
    {
        const char* label;
        char32_t glyph;
        const char* accent;
    };
    // Listed in the order of the Tab enum, because a segment's position is its index. A tab added
    // or moved here must change in the enum and in the per-tab tables too.
    static constexpr Segment kSegments[] = {
        {"Team Directory", 0xF2C1, "#6366F1"},
        {"ID & Business Cards", 0xF2C2, "#EC4899"},
        {"Shifts & Attendance", 0xF274, "#10B981"},
        {"Daily Tasks", 0xF0AE, "#F59E0B"},
        {"Payroll", 0xF555, "#0EA5E9"},
        {"Roles & Permissions", 0xF505, "#8B5CF6"},
    };
    auto* barRow = new QHBoxLayout;
    segments = new SegmentedBar(this);
    for (const Segment& s : kSegments)
        segments->addSegment(QString::fromUtf8(s.label), s.glyph, QColor(s.accent));
    barRow->addWidget(segments, 1);
    static_cast<QBoxLayout*>(page)->addLayout(barRow);

    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("Card"));
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(20, 16, 20, 16);
    stack = new SmoothStackedWidget(card);
    cardLayout->addWidget(stack, 1);
    static_cast<QBoxLayout*>(page)->addWidget(card);
    static_cast<QBoxLayout*>(page)->setStretchFactor(card, 1);
    // The index passes through unchanged, so segment n must show page n of the stack.
    connect(segments, &SegmentedBar::currentChanged, stack, &SmoothStackedWidget::setCurrentIndexSmooth);
    // Adds pages 0 to 4 in enum order and then the roles page, which lands at 5, the value of
    // Roles. Another order would put pages under the wrong segments.
    for (int tab = Directory; tab < Roles; ++tab)
        stack->addWidget(buildTablePage(tab));
    stack->addWidget(buildRolesPage());
}

// Takes Directory to Payroll only. Roles has no entry in kPages or in the five-element arrays
// filled at the end, and has its own builder.
QWidget* StaffPage::buildTablePage(int tab)
{
    static constexpr StaffToolButton kDirectoryButtons[] = {
        {"  Sales Quotas && Bonus", 0xF201, "#7C3AED", 13, nullptr,
         "Set monthly sales revenue targets per staff member, track % Quota Achieved, and compute above-quota "
         "Bonus Commission Accelerator",
         &StaffPage::openSalesQuotasDialog, nullptr},
        {"  Staff Expense Claims && Petty Imprest (CLM)", 0xF543, "#059669", 13, nullptr,
         "Submit & reimburse staff fuel, field transport, airtime & per-diem claims (CLM-XXXX) with automatic "
         "Accounting Expense & Cash Drawer posting",
         &StaffPage::openStaffExpenseClaimsDialog, nullptr},
    };
    static constexpr StaffToolButton kCardButtons[] = {
        {"  Batch Export Team Job IDs (A4 PDF)", 0xF2C2, "#4F46E5", 13, nullptr, nullptr, nullptr, nullptr, 0},
        {"  Batch Export Business Cards (A4 PDF)", 0xF2BB, "#D97706", 13, nullptr, nullptr, nullptr, nullptr, 2},
        {"  Verify Scanned Card", 0xF029, nullptr, 13, "AccentBtn", nullptr, &StaffPage::openCredentialVerifier,
         nullptr},
    };
    static constexpr StaffToolButton kAttendanceButtons[] = {
        {"  Shift Cash-Count Sheet (CSH-CNT)", 0xF51E, "#059669", 13, nullptr,
         "Physical notes & coins denomination count at shift handover vs system expected drawer cash (CSH-CNT-XXXX)",
         &StaffPage::openShiftCashCountDialog, nullptr},
        {"  Clock In Team Member", 0xF017, nullptr, 14, "AccentBtn", nullptr, &StaffPage::clockInDialog,
         &StaffPage::clockInButton},
    };
    static constexpr StaffToolButton kTaskButtons[] = {
        {"  Welfare && Chama Shares (CHM)", 0xF51E, "#7C3AED", 13, nullptr,
         "Staff Welfare, Merchant SACCO / Chama Monthly Shares & Revolving Table-Banking Advances (CHM-SAV)",
         &StaffPage::openChamaWelfareLedgerDialog, nullptr},
        {"  Assign Task", 0xF067, nullptr, 14, "PrimaryBtn", nullptr, &StaffPage::addTaskDialog,
         &StaffPage::assignTaskButton},
    };
    static constexpr StaffToolButton kPayrollButtons[] = {
        {"  Statutory Remittance && P9 Cards (PAY-REM)", 0xF19C, "#0D9488", 13, nullptr,
         "Consolidate monthly PAYE, NSSF, SHIF & Housing Levy remittances (PAY-REM-XXXX) and export Annual "
         "Employee P9 Tax Deduction Cards",
         &StaffPage::openStatutoryRemittanceDialog, nullptr},
        {"  Record Salary Payment", 0xF51E, nullptr, 14, "AccentBtn", nullptr, &StaffPage::runPayrollDialog,
         &StaffPage::recordPayButton},
    };
    // Indexed by Tab, so the order of the entries matters. The spans take their lengths from the
    // arrays, so a button or column can be added there without a count to update here.
    static const StaffTablePage kPages[] = {
        {"Active staff directory, ID credentials & field expense reimbursements", "Caption", false, kDirectoryButtons,
         kDirectoryColumns, 52, 10, 0xF234, "#8B5CF6", "No team members yet",
         "Add your cashiers, managers, and staff with passport photos, roles, departments, and verifiable ID cards.",
         "Add First Team Member"},
        {"Generate tamper-proof Staff Job IDs, Event/Expo Lanyard Badges, and Executive Business Cards with "
         "HMAC-SHA256 QR codes",
         "Muted", true, kCardButtons, kCardColumns, 52, 12, 0xF2C2, "#EC4899", "Add a team member to issue credentials",
         "Once you add a team member, you can print their Job ID Card, Expo Lanyard Pass, and Business Card here.",
         "Add Team Member"},
        {"Track daily staff check-in and check-out times", "Muted", false, kAttendanceButtons, kAttendanceColumns, 48,
         12, 0xF274, "#10B981", "No shifts recorded yet",
         "Clock in team members as they arrive to keep an accurate daily attendance log.", "Clock In Team Member"},
        {"Assign daily checklists, restocking duties, and follow-ups", "Muted", false, kTaskButtons, kTaskColumns, 48,
         12, 0xF0AE, "#F59E0B", "No tasks assigned yet",
         "Keep operations organized by assigning tasks to specific team members.", "Assign First Task"},
        {"Record monthly salaries, allowances, deductions, and net payouts", "Muted", false, kPayrollButtons,
         kPayrollColumns, 48, 12, 0xF555, "#0EA5E9", "No payroll entries yet",
         "Record monthly salary payments with allowances and deductions for your team.", "Record Salary Payment"},
    };
    const StaffTablePage& shape = kPages[tab];
    auto* tabPage = new QWidget(stack);
    auto* layout = new QVBoxLayout(tabPage);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(shape.spacing);
    layout->addLayout(staffTableToolbar(this, shape, tabPage));

    auto* tableStack = new TableViewStack(tabPage);
    auto* table = new RegisterRowWidgets(shape.columns, shape.rowHeight, tableStack);
    EmptyStateWidget* empty = staffEmptyState(shape, tableStack);
    offerEmptyAction(empty, tab);
    RowsInView::keep(table->view());
    tableStack->setViews(table->view(), empty);
    layout->addWidget(tableStack, 1);
    // The three arrays share the tab as index, so a table, its stack and its empty state can be
    // found together later.
    tables[std::size_t(tab)] = table;
    tableStacks[std::size_t(tab)] = tableStack;
    emptyStates[std::size_t(tab)] = empty;
    return tabPage;
}

// An empty state's action is offered only where its toolbar twin is, checked when pressed.
void StaffPage::offerEmptyAction(EmptyStateWidget* empty, int tab)
{
    struct EmptyAction
    {
        const char* key;
        std::function<void(StaffPage*)> open;
    };
    // Indexed by tab as well. The first two entries are alike because the cards tab's empty action
    // also adds a team member, so it asks for the directory right, not a cards one.
    static const EmptyAction kEmptyActions[] = {
        {"staff.directory", [](StaffPage* p) { p->openStaffDialog(nullptr); }},
        {"staff.directory", [](StaffPage* p) { p->openStaffDialog(nullptr); }},
        {"staff.attendance", [](StaffPage* p) { p->clockInDialog(); }},
        {"staff.tasks", [](StaffPage* p) { p->addTaskDialog(); }},
        {"staff.payroll", [](StaffPage* p) { p->runPayrollDialog(); }},
    };
    // Captures only the page and the tab number. The table is static, so it is still there when
    // the button is pressed, long after this method has returned.
    connect(empty, &EmptyStateWidget::actionClicked, this, [this, tab] {
        const EmptyAction& action = kEmptyActions[tab];
        // storeReady() comes first because core may be null. The rights are read at the press, so
        // a change since the build counts: on tab 3 the key is "staff.tasks", and addTaskDialog
        // opens only if writing is allowed.
        if (storeReady() && UiKit::writeAllowed(core->activePermissions(), QString::fromLatin1(action.key), this))
            action.open(this);
    });
}

} // namespace zuvenika
