#include "ui/registers/RegisterDialog.h"

#include "core/AppConstants.h"
#include "core/MoneyText.h"
#include "ui/registers/RegisterCellDelegate.h"
#include "ui/registers/RegisterColumnShare.h"
#include "ui/registers/RegisterFormScroll.h"
#include "ui/registers/RegisterRowActions.h"
#include "ui/tables/MeasuredHeaderView.h"

#include "core/PermissionMatrix.h"
#include "store/VaultDatabase.h"
#include "store/frame/FamilyDescriptor.h"
#include "store/settings/TenantConfig.h"
#include "store/staff/StaffMember.h"
#include "ui/UiKit.h"
#include "ui/theme/IconFont.h"
#include "ui/widgets/FittedSpinBox.h"
#include "ui/widgets/HeightCachedLabel.h"
#include "ui/FileQuestion.h"
#include "ui/widgets/TypedNumberBox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFormLayout>
#include <QFrame>
#include <QInputDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace zuvenika {

namespace {

// Rows a content-fitted column looks at: about what a screen shows.
constexpr int kFittedRows = 16;
constexpr int kRowsBeyondView = 2;

QLabel* wrappedLabel(const QString& text, const char* objectName, QWidget* parent)
{
    auto* label = new HeightCachedLabel(text, parent);
    label->setObjectName(QLatin1String(objectName));
    label->setWordWrap(true);
    return label;
}

} // namespace

RegisterDialog::RegisterDialog(const RegisterFrame& frame, VaultDatabase& db, QWidget* page)
    : QDialog(page)
    , opener(page)
    , db(db)
    , writeKey(QString::fromUtf8(frame.writeKey))
    , viewOnlyTip(QString::fromUtf8(frame.viewOnlyTip))
    , lockUnreadable(frame.unreadable == RegisterFrame::Unreadable::Lock)
    , keepFormWhole(frame.form.keepWhole)
    , opening(frame.opening)
    , openSize(frame.open.width, frame.open.height)
    , minimumFitsContents(frame.minimumFitsContents)
    , formScrolls(frame.formScrolls)
{
    tenantId = db.currentTenantId();
    currencyCode = db.tenantConfig().base_currency.trimmed();
    if (currencyCode.isEmpty())
        currencyCode = AppConstants::defaultCurrency();
    readOnlyRole = db.activePermissions().effectiveLevel(writeKey) < AccessLevel::FullAccess;
    checkFamilies(frame);

    setWindowTitle(QString::fromUtf8(frame.title));
    setMinimumSize(frame.minimum.width, frame.minimum.height);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(frame.margins.left, frame.margins.top, frame.margins.right, frame.margins.bottom);
    layout->setSpacing(frame.spacing);
    buildHeader(frame, layout);
    if (frame.formFirst)
        buildForm(frame);
    buildTable(frame, layout);
    if (!frame.footer.fields.empty())
        buildPanel(frame.footer, frame.spacing, &footer, -1);
    buildClose(frame, layout);
    if (!frame.formFirst)
        buildForm(frame);
}

void RegisterDialog::buildClose(const RegisterFrame& frame, QVBoxLayout* layout)
{
    if (frame.closing == RegisterFrame::Closing::OkCancel) {
        okCancel = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        QPushButton* ok = okCancel->button(QDialogButtonBox::Ok);
        ok->setText(QString::fromUtf8(frame.okText));
        ok->setObjectName(QStringLiteral("PrimaryBtn"));
        connect(okCancel, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(okCancel);
        return;
    }
    // A direct child of the dialog: the module host hides it, the view has its own way back.
    auto* close = new QPushButton(QString::fromUtf8(frame.closeText), this);
    if (frame.closeMinHeight > 0)
        close->setMinimumHeight(frame.closeMinHeight);
    UiKit::markReadOnlyButton(close);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(close);
    layout->addLayout(bottom);
}

void RegisterDialog::buildForm(const RegisterFrame& frame)
{
    if (frame.form.fields.empty())
        return;
    auto* outer = static_cast<QVBoxLayout*>(layout());
    formFrame = buildPanel(frame.form, frame.spacing, &form, records ? outer->indexOf(records) : -1);
}

QFrame* RegisterDialog::buildPanel(const RegisterForm& spec, int spacing, std::unique_ptr<RegisterFormFields>* into,
                                   int at)
{
    const auto makeButton = [this](const RegisterAction& action, QWidget* parent) {
        return this->makeButton(action, parent);
    };
    auto* outer = static_cast<QVBoxLayout*>(layout());
    if (spec.panel == Panel::Plain || spec.panel == Panel::FormRows || spec.panel == Panel::Row) {
        // Straight in the dialog's layout, as its own rows are.
        *into = std::make_unique<RegisterFormFields>(spec, this, currencyCode, makeButton);
        QLayout* rows = (*into)->layout();
        rows->setContentsMargins(0, 0, 0, 0);
        if (spec.panel == Panel::Plain && spec.rowSpacing == 0)
            rows->setSpacing(spacing);
        outer->insertLayout(at, rows);
        return nullptr;
    }
    auto* panel = new QFrame(this);
    panel->setObjectName(spec.panel == Panel::SubtlePanel ? QStringLiteral("SubtlePanel") : QStringLiteral("Card"));
    *into = std::make_unique<RegisterFormFields>(spec, panel, currencyCode, makeButton);
    panel->setLayout((*into)->layout());
    if (formScrolls && into == &form)
        outer->insertWidget(at, new RegisterFormScroll(panel, this));
    else
        outer->insertWidget(at, panel);
    return panel;
}

void RegisterDialog::checkFamilies(const RegisterFrame& frame)
{
    const bool locks = frame.unreadable == RegisterFrame::Unreadable::Lock;
    for (const FamilyDescriptor* family : {frame.family, frame.alsoFamily})
        if (family) {
            families.push_back(family);
            familyUnreadable(*family, locks);
        }
}

bool RegisterDialog::familiesReadNow() const
{
    return std::none_of(families.begin(), families.end(), [this](const FamilyDescriptor* family) {
        return db.familyValueUnreadable(QString::fromUtf8(family->prefix), tenantId);
    });
}

bool RegisterDialog::storeReady(const VaultDatabase* db)
{
    return db && db->isOpen();
}

bool RegisterDialog::mayOpen(const VaultDatabase* db, const RegisterFrame& frame, QWidget* page)
{
    if (!storeReady(db))
        return false;
    if (db->activePermissions().effectiveLevel(QString::fromUtf8(frame.writeKey)) <= AccessLevel::Locked) {
        UiKit::showToast(page, QStringLiteral("Restricted"),
                         QStringLiteral("Your current role cannot open this register."), true);
        return false;
    }
    if (frame.noMembersDetail && db->getStaffMembers(db->currentTenantId()).isEmpty()) {
        UiKit::showToast(page, QStringLiteral("No Team Members Yet"), QString::fromUtf8(frame.noMembersDetail), true);
        return false;
    }
    return true;
}

void RegisterDialog::buildHeader(const RegisterFrame& frame, QVBoxLayout* layout)
{
    const QString text = QString::fromUtf8(frame.headerText ? frame.headerText : "");
    switch (frame.header) {
    case RegisterFrame::Header::None:
        return;
    case RegisterFrame::Header::TitleRow:
        headerLayout = new QHBoxLayout;
        titleLabel = new HeightCachedLabel(text, this);
        if (frame.headerStyle)
            titleLabel->setStyleSheet(QString::fromUtf8(frame.headerStyle));
        if (frame.headerName)
            titleLabel->setObjectName(QString::fromUtf8(frame.headerName));
        titleLabel->setWordWrap(frame.titleWraps);
        headerLayout->addWidget(titleLabel, frame.titleStretch);
        headerLayout->addStretch(1);
        break;
    case RegisterFrame::Header::CardTitle:
        titleLabel = wrappedLabel(text, "CardTitle", this);
        layout->addWidget(titleLabel);
        return;
    case RegisterFrame::Header::Badge:
    case RegisterFrame::Header::Titles:
        buildTitles(frame);
        break;
    case RegisterFrame::Header::Guide:
        headerLayout = new QHBoxLayout;
        headerLayout->addWidget(UiKit::makeModuleGuideBanner(text, QString::fromUtf8(frame.captionText),
                                                             QString::fromUtf8(frame.guideSteps), frame.badgeGlyph,
                                                             QString::fromUtf8(frame.accent), this),
                                1);
        break;
    }
    for (const RegisterAction& action : frame.headerActions) {
        QPushButton* button = makeButton(action, this);
        headerButtons.push_back(button);
        if (frame.header == RegisterFrame::Header::Guide)
            headerLayout->addWidget(button, 0, Qt::AlignVCenter);
        else if (frame.headerActionsOnTop)
            headerLayout->addWidget(button, 0, Qt::AlignTop);
        else
            headerLayout->addWidget(button);
    }
    layout->addLayout(headerLayout);
    if (frame.header == RegisterFrame::Header::TitleRow && frame.captionText)
        layout->addWidget(wrappedLabel(QString::fromUtf8(frame.captionText), "PageSubtitle", this));
}

void RegisterDialog::buildTitles(const RegisterFrame& frame)
{
    const QString text = QString::fromUtf8(frame.headerText ? frame.headerText : "");
    const QString caption = QString::fromUtf8(frame.captionText ? frame.captionText : "");
    headerLayout = new QHBoxLayout;
    headerLayout->setSpacing(frame.headerSpacing);
    auto* texts = new QVBoxLayout;
    if (frame.header == RegisterFrame::Header::Titles) {
        // Styled by their role, as the page's own cards are.
        titleLabel = new HeightCachedLabel(text, this);
        titleLabel->setProperty("role", QStringLiteral("CardTitle"));
        QLabel* below = wrappedLabel(caption, "", this);
        below->setObjectName(QString());
        below->setProperty("role", QStringLiteral("Caption"));
        texts->addWidget(titleLabel);
        texts->addWidget(below);
        headerLayout->addLayout(texts, 1);
        return;
    }
    QLabel* badge = IconFont::makeBadge(frame.badgeGlyph, QString::fromUtf8(frame.accent), frame.badgeSize, this);
    if (frame.badgeOnTop)
        headerLayout->addWidget(badge, 0, Qt::AlignTop);
    else
        headerLayout->addWidget(badge);
    texts->setSpacing(2);
    if (frame.titleWraps) {
        titleLabel = wrappedLabel(text, "SectionTitle", this);
    } else {
        titleLabel = new HeightCachedLabel(text, this);
        titleLabel->setObjectName(QStringLiteral("SectionTitle"));
    }
    texts->addWidget(titleLabel);
    texts->addWidget(wrappedLabel(caption, "Caption", this));
    headerLayout->addLayout(texts, 1);
}

RegisterDialog::~RegisterDialog()
{
    // Closing hides the table, which moves its scroll bar and header; by then this is no longer a
    // register dialog, so nothing of the table may call back into it.
    if (records) {
        QObject::disconnect(records->verticalScrollBar(), nullptr, this, nullptr);
        QObject::disconnect(records->horizontalHeader(), nullptr, this, nullptr);
        records->viewport()->removeEventFilter(this);
    }
}

void RegisterDialog::buildTable(const RegisterFrame& frame, QVBoxLayout* layout)
{
    // The model first: deleted before the view, it leaves the view nothing to tell.
    QStringList titles;
    for (const RegisterColumn& c : frame.columns)
        titles << QString::fromUtf8(c.title);
    model = new RegisterTableModel(titles, this);
    records = new RegisterTableView(this);
    // Placed once the first rows are in (setRows), not at each step of building it.
    records->holdPlacing();
    // Narrower padding than other tables, from the application's style sheet: a sheet of the
    // table's own would be parsed at each opening and polish the header, the scroll bars and the
    // viewport again under a style of their own. Set while the view is bare, before any polish.
    records->setProperty("registerTable", true);
    records->setHorizontalHeader(new MeasuredHeaderView(records));
    // The rows' room shows after the header: as it first takes its size, the stretching column
    // already has its own, so the rows in view are fitted once, in the widths they keep.
    records->viewport()->raise();
    records->setModel(model);
    auto* cells = new RegisterCellDelegate(model, records);
    UiKit::styleTable(records, frame.rowHeight, cells);
    std::vector<int> painted;
    for (int c = 0; c < int(frame.columns.size()); ++c)
        if (frame.columns[std::size_t(c)].fit == RegisterColumn::Fit::Painted)
            painted.push_back(c);
    if (!painted.empty()) {
        // After the table's style: the painted actions take the keyboard focus it would refuse.
        rowActions = new RegisterRowActions(records, model, std::move(painted), [this](const RegisterAction& action) {
            return rowActionState(action);
        });
        cells->setRowActions(rowActions);
        for (int c = 0; c < int(frame.columns.size()); ++c)
            if (frame.columns[std::size_t(c)].spreadMargin > 0)
                rowActions->setSpread(c, frame.columns[std::size_t(c)].spreadMargin);
    }
    // Titles that take two lines where their column is narrower than they are: on a laptop's
    // screen every column keeps its title whole.
    records->horizontalHeader()->setFixedHeight(46);
    records->updateGeometries();
    static_cast<MeasuredHeaderView*>(records->horizontalHeader())->setTitlesWrap(true);
    // Measured in that padding from the first row on (the measures are kept).
    records->ensurePolished();
    records->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fitRows = frame.fittedRows;
    if (frame.tableName)
        records->setObjectName(QString::fromUtf8(frame.tableName));
    // Fitting every row to its texts would describe and measure every record: rows are fitted
    // as they come into view, or keep the frame's height.
    records->verticalHeader()->setSectionResizeMode(fitRows ? QHeaderView::Interactive : QHeaderView::Fixed);
    if (!frame.wrapText)
        records->setWordWrap(false);
    if (!frame.horizontalScroll)
        records->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QHeaderView* header = records->horizontalHeader();
    // The titles are measured in their own look (the style sheet sets their font) before the
    // dialog shows; polished only then, the header would measure them all again.
    header->ensurePolished();
    // Content-fitted columns look at the rows a screen shows, and the header.
    header->setResizeContentsPrecision(kFittedRows);
    applyColumnKinds(frame, header);
    layout->addWidget(records, 1);
    records->viewport()->installEventFilter(this);
    connect(records->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { prepareRowsInView(); });
    if (fitRows)
        // A row fitted to its texts wraps them anew in a column of another width: the rows in view
        // fit again, the others when they show. (Narrower columns only make rows taller, so the
        // scroll bar this may bring never takes the width back.)
        connect(records->horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
            ++widths;
            prepareSoon();
        });
}

void RegisterDialog::applyColumnKinds(const RegisterFrame& frame, QHeaderView* header)
{
    // Columns of row widgets never give way to the stretching column; the first stretching
    // column is the one whose title the others make room for.
    widgetColumns.assign(std::size_t(model->columnCount()), false);
    stretchColumn = -1;
    for (int c = 0; c < model->columnCount(); ++c) {
        const RegisterColumn& column = frame.columns[std::size_t(c)];
        switch (column.fit) {
        case RegisterColumn::Fit::Contents:
            header->setSectionResizeMode(c, QHeaderView::ResizeToContents);
            break;
        case RegisterColumn::Fit::Stretch:
            header->setSectionResizeMode(c, QHeaderView::Stretch);
            if (stretchColumn < 0)
                stretchColumn = c;
            break;
        case RegisterColumn::Fit::Buttons:
            header->setSectionResizeMode(c, QHeaderView::Fixed);
            records->setColumnWidth(c, std::max(column.width, header->sectionSizeHint(c)));
            break;
        case RegisterColumn::Fit::Widgets:
            header->setSectionResizeMode(c, QHeaderView::Interactive);
            widgetColumns[std::size_t(c)] = true;
            break;
        case RegisterColumn::Fit::Actions:
            header->setSectionResizeMode(c, QHeaderView::Interactive);
            widgetColumns[std::size_t(c)] = true;
            actionColumns.push_back(c);
            break;
        case RegisterColumn::Fit::Painted:
            // At `width` when given (kept), else as a column of row buttons (refitted each fill);
            // either widens to the buttons its rows paint.
            header->setSectionResizeMode(c, QHeaderView::Interactive);
            widgetColumns[std::size_t(c)] = true;
            paintedColumns.push_back(c);
            if (column.width > 0)
                records->setColumnWidth(c, std::max(column.width, header->sectionSizeHint(c)));
            else
                actionColumns.push_back(c);
            break;
        case RegisterColumn::Fit::Width:
            // Never narrower than its title (in the header's own look).
            header->setSectionResizeMode(c, QHeaderView::Interactive);
            records->setColumnWidth(c, std::max(column.width, header->sectionSizeHint(c)));
            break;
        }
    }
}

QFrame* RegisterDialog::addFormPanel(Panel kind)
{
    auto* panel = new QFrame(this);
    QLayout* inner = nullptr;
    bool framed = true;
    switch (kind) {
    case Panel::CardGrid: {
        auto* grid = new QGridLayout(panel);
        grid->setHorizontalSpacing(12);
        grid->setVerticalSpacing(8);
        inner = grid;
        break;
    }
    case Panel::CardRow:
        inner = new QHBoxLayout(panel);
        inner->setSpacing(10);
        break;
    case Panel::SubtlePanel:
        inner = new QVBoxLayout(panel);
        inner->setSpacing(10);
        break;
    // A responsive grid flows the fields a form names (its fields are given to the grid itself); a
    // panel filled through its layout has none to flow, and stacks what it is given in its card.
    case Panel::Responsive:
        inner = new QVBoxLayout(panel);
        inner->setSpacing(10);
        break;
    // The frameless looks: rows with no card around them, flush with the dialog's own.
    case Panel::FormRows:
        inner = new QFormLayout(panel);
        framed = false;
        break;
    case Panel::Plain:
        inner = new QVBoxLayout(panel);
        framed = false;
        break;
    case Panel::Row:
        inner = new QHBoxLayout(panel);
        framed = false;
        break;
    }
    if (framed) {
        panel->setObjectName(kind == Panel::SubtlePanel ? QStringLiteral("SubtlePanel") : QStringLiteral("Card"));
        inner->setContentsMargins(16, 12, 16, 12);
    } else {
        inner->setContentsMargins(0, 0, 0, 0);
    }
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    layout->insertWidget(layout->indexOf(records), panel);
    return panel;
}

QPushButton* RegisterDialog::makeActionButton(const QString& text, char32_t glyph, QWidget* parent, int glyphSize,
                                              bool readOnly)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QStringLiteral("PrimaryBtn"));
    button->setIcon(IconFont::icon(glyph, Qt::white, glyphSize));
    button->setCursor(Qt::PointingHandCursor);
    if (readOnly) {
        UiKit::markReadOnlyButton(button);
    } else if (readOnlyRole || unreadable) {
        button->setEnabled(false);
        if (readOnlyRole)
            button->setToolTip(viewOnlyTip);
    }
    return button;
}

QPushButton* RegisterDialog::makeButton(const RegisterAction& action, QWidget* parent, std::function<void()> onClick)
{
    auto* button = new QPushButton(QString::fromUtf8(action.text), parent);
    RegisterRowActions::dress(button, action);
    button->setCursor(Qt::PointingHandCursor);
    if (action.width > 0 && action.height > 0)
        button->setFixedSize(action.width, action.height);
    else if (action.height > 0)
        button->setFixedHeight(action.height);
    if (action.minHeight > 0)
        button->setMinimumHeight(action.minHeight);
    if (action.tip)
        button->setToolTip(QString::fromUtf8(action.tip));
    if (!action.writes) {
        UiKit::markReadOnlyButton(button);
    } else if (!writesOffered()) {
        button->setEnabled(false);
        if (readOnlyRole)
            button->setToolTip(viewOnlyTip);
    }
    if (onClick)
        connect(button, &QPushButton::clicked, this, std::move(onClick));
    return button;
}

void RegisterDialog::restrict(QAbstractButton* button) const
{
    if (writesOffered())
        return;
    button->setEnabled(false);
    if (readOnlyRole)
        button->setToolTip(viewOnlyTip);
}

QComboBox* RegisterDialog::choiceBox(std::span<const RegisterChoice> choices, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    for (const RegisterChoice& c : choices)
        box->addItem(QString::fromUtf8(c.shown), QString::fromUtf8(c.stored ? c.stored : c.shown));
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return box;
}

QDoubleSpinBox* RegisterDialog::fittedBox(double min, double max, double value, int decimals, const QString& prefix,
                                          QWidget* parent)
{
    // Sized for the figures people type (four digits before the point), not for the largest the
    // range allows; a larger figure widens the box, so every digit shows.
    QString typical = QStringLiteral("9999");
    if (decimals > 0)
        typical += u'.' + QString(decimals, u'9');
    auto* box = new FittedSpinBox(typical, parent);
    if (box->decimals() != decimals)
        box->setDecimals(decimals);
    box->setRange(min, max);
    if (!prefix.isEmpty())
        box->setPrefix(prefix);
    box->setValue(value);
    return box;
}

QDoubleSpinBox* RegisterDialog::numberBox(double min, double max, double value, int decimals, QWidget* parent)
{
    return fittedBox(min, max, value, decimals, QString(), parent);
}

QDoubleSpinBox* RegisterDialog::moneyBox(double min, double max, double value, QWidget* parent) const
{
    return currencyBox(currencyCode, min, max, value, parent);
}

QDoubleSpinBox* RegisterDialog::currencyBox(const QString& currency, double min, double max, double value,
                                            QWidget* parent)
{
    return fittedBox(min, max, value, 2, currency + u' ', parent);
}

void RegisterDialog::setRefill(std::function<void()> fill)
{
    fillTable = std::move(fill);
    refill();
}

void RegisterDialog::setButtonColumn(int column, int width)
{
    QHeaderView* header = records->horizontalHeader();
    header->setSectionResizeMode(column, QHeaderView::Fixed);
    records->setColumnWidth(column, std::max(width, header->sectionSizeHint(column)));
}

void RegisterDialog::refill()
{
    if (fillTable)
        fillTable();
}

void RegisterDialog::setRows(int count, RegisterTableModel::Describe describe)
{
    // The reset drops the widgets and fitted heights of the rows shown before.
    model->setRows(count, std::move(describe));
    readyAt.assign(std::size_t(model->rowCount()), 0);
    fitColumns();
    records->placeHeld();
    prepareRowsInView();
}

void RegisterDialog::keepRecordsInView()
{
    // The first rows as they show (fitted to their texts), five of them or all when fewer.
    const int rows = std::min(model->rowCount(), 5);
    int height = 2 * records->frameWidth() + records->horizontalHeader()->height();
    for (int r = 0; r < std::max(rows, 1); ++r)
        height += r < rows ? records->rowHeight(r) : records->verticalHeader()->defaultSectionSize();
    if (height != records->minimumHeight())
        records->setMinimumHeight(height);
}

void RegisterDialog::fitColumns()
{
    // A column left to fit itself measures its rows again at every change of the table's size;
    // fitted here once a fill, from the header and the rows a screen shows, it keeps its width
    // (rows' widgets widen it as they are made).
    QHeaderView* header = records->horizontalHeader();
    const int columns = model->columnCount();
    fittedColumns.resize(std::size_t(columns), false);
    naturalWidths.resize(std::size_t(columns), 0);
    widgetColumns.resize(std::size_t(columns), false);
    // Each width would otherwise lay the header out anew; it is repainted once, at the end.
    const bool repaint = header->updatesEnabled();
    header->setUpdatesEnabled(false);
    for (int c = 0; c < columns; ++c) {
        const QHeaderView::ResizeMode mode = header->sectionResizeMode(c);
        const bool fit = mode == QHeaderView::ResizeToContents
                         || (fittedColumns[std::size_t(c)] && mode == QHeaderView::Interactive);
        fittedColumns[std::size_t(c)] = fit;
        if (!fit)
            continue;
        header->setSectionResizeMode(c, QHeaderView::Interactive);
        // Through the base, where it is public: the rows in view, or the first ones before they show.
        const int rows = static_cast<const QAbstractItemView*>(records)->sizeHintForColumn(c);
        naturalWidths[std::size_t(c)] = std::max(header->sectionSizeHint(c), rows);
        header->resizeSection(c, naturalWidths[std::size_t(c)]);
    }
    // Columns of row buttons start again from their header: the rows in view widen them.
    for (int c : actionColumns) {
        naturalWidths[std::size_t(c)] = header->sectionSizeHint(c);
        header->resizeSection(c, naturalWidths[std::size_t(c)]);
    }
    widestWords.clear(); // the rows' texts are new
    shareWidth();
    header->setUpdatesEnabled(repaint);
}

int RegisterDialog::widestWord(int column)
{
    // A text wraps only between words: the column keeps room for the widest word of the rows a
    // screen shows, with the cell's padding and margins. Measured once a fill: the table's size
    // changes (its showing, each resize) share the width again over the same texts.
    if (std::size_t(column) >= widestWords.size())
        widestWords.resize(std::size_t(column) + 1, -1);
    int& known = widestWords[std::size_t(column)];
    if (known < 0)
        known = measureWidestWord(column);
    return known;
}

int RegisterDialog::measureWidestWord(int column) const
{
    return RegisterColumnShare::widestWord(records, column, kFittedRows);
}

void RegisterDialog::shareWidth()
{
    // Until the table shows, its width is not the one it will have; a column whose texts cannot
    // wrap (rows kept at the frame's height) never gives way.
    QHeaderView* header = records->horizontalHeader();
    const int room = records->viewport()->width();
    if (sharing || !fitRows || !records->isVisible() || stretchColumn < 0 || stretchColumn >= header->count()
        || room <= 0 || naturalWidths.empty())
        return;
    sharing = true;
    // The columns that may give way, at their fitted widths, each down to its title's width.
    std::vector<RegisterColumnShare::Column> giving;
    auto* titles = static_cast<MeasuredHeaderView*>(header);
    int used = 0;
    for (int c = 0; c < header->count(); ++c) {
        if (c == stretchColumn || header->isSectionHidden(c))
            continue;
        const std::size_t i = std::size_t(c);
        // Text columns give way: those fitted to their texts, and those the register set a width
        // for (at that width); columns of row widgets and of buttons keep theirs.
        const bool text = i < widgetColumns.size() && !widgetColumns[i]
            && header->sectionResizeMode(c) == QHeaderView::Interactive;
        if (text && naturalWidths[i] == 0)
            naturalWidths[i] = header->sectionSize(c);
        if (text && naturalWidths[i] > 0) {
            giving.push_back({c, naturalWidths[i], 0});
            used += naturalWidths[i];
        } else {
            used += header->sectionSize(c);
        }
    }
    int excess = used + titles->twoLineWidth(stretchColumn) - room;
    // Measured only where a column must give way: a table with the room keeps its fitted widths.
    if (excess > 0)
        for (RegisterColumnShare::Column& g : giving)
            g.floor = std::min(g.width, std::max(titles->twoLineWidth(g.column), widestWord(g.column)));
    // The widest gives way first, down to the next widest, and so on.
    RegisterColumnShare::giveWay(giving, excess);
    for (const RegisterColumnShare::Column& g : giving)
        if (header->sectionSize(g.column) != g.width)
            header->resizeSection(g.column, g.width);
    sharing = false;
}

void RegisterDialog::placeWidget(int row, int column, QWidget* widget)
{
    records->placeHeld();
    records->setIndexWidget(model->index(row, column), widget);
}

void RegisterDialog::fitRowButton(QPushButton* button)
{
    button->setFixedHeight(28);
    // A plain button too: the style's own padding leaves its text no room at this height. The
    // padding is the application sheet's (a rule for the property): a sheet of each button's own
    // would be parsed, and give the button a style of its own, for every row shown.
    const QString look = button->objectName();
    if (look.isEmpty() || look == QLatin1String("PrimaryBtn") || look == QLatin1String("DangerBtn")
        || look == QLatin1String("AccentBtn"))
        button->setProperty("rowButton", true);
}

QWidget* RegisterDialog::buttonCell(QPushButton* button, int sideMargin) const
{
    auto* cell = new QWidget(records);
    auto* box = new QHBoxLayout(cell);
    box->setContentsMargins(sideMargin, 2, sideMargin, 2);
    box->addWidget(button);
    return cell;
}

QHBoxLayout* RegisterDialog::actionCell(bool packed)
{
    auto* cell = new QWidget;
    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(4);
    if (packed)
        layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter); // each button at its own width
    return layout;
}

QPushButton* RegisterDialog::addRowButton(QHBoxLayout* cell, const RegisterAction& action,
                                          std::function<void()> onClick)
{
    QPushButton* button = makeButton(action, cell->parentWidget(), std::move(onClick));
    if (action.height == 0)
        fitRowButton(button);
    cell->addWidget(button);
    return button;
}

QWidget* RegisterDialog::rowButton(const RegisterAction& action, std::function<void()> onClick, int sideMargin)
{
    // Made in its cell, and the cell where the table places it: each move to another parent
    // would take the table's style over the cell and its button again.
    auto* cell = new QWidget(records->viewport());
    auto* box = new QHBoxLayout(cell);
    box->setContentsMargins(sideMargin, 2, sideMargin, 2);
    QPushButton* button = makeButton(action, cell, std::move(onClick));
    if (action.height == 0)
        fitRowButton(button);
    box->addWidget(button);
    return cell;
}

void RegisterDialog::prepareRowsInView()
{
    // Until the table shows, no row is in view: its first showing prepares them.
    if (readyAt.empty() || !records->isVisible())
        return;
    const int first = records->rowAt(0);
    if (first < 0)
        return;
    const int bottom = records->viewport()->height();
    // A fitted row would have the (hidden) row header work out the positions of all records
    // again, for its repaint and for the next row's place: the rows are added up here instead,
    // and the header places them once, after.
    QHeaderView* rows = records->verticalHeader();
    const bool updates = rows->updatesEnabled();
    rows->setUpdatesEnabled(false);
    int y = records->rowViewportPosition(first);
    int beyond = kRowsBeyondView; // so a short scroll finds its rows ready
    for (int r = first; r < model->rowCount(); ++r) {
        if (records->isRowHidden(r))
            continue;
        prepareRow(r); // may grow the row, moving the ones below down
        y += records->rowHeight(r);
        if (y >= bottom && --beyond < 0)
            break;
    }
    rows->setUpdatesEnabled(updates);
    if (formScrolls)
        keepRecordsInView();
}

void RegisterDialog::prepareAllRows()
{
    records->placeHeld(); // rows fitted before the table shows, in the room they will have
    for (int r = 0; r < model->rowCount(); ++r)
        prepareRow(r);
}

bool RegisterDialog::rowsInViewPrepared() const
{
    const int first = records->rowAt(0);
    if (first < 0)
        return true;
    const int bottom = records->viewport()->height();
    for (int r = first; r < model->rowCount() && records->rowViewportPosition(r) < bottom; ++r)
        if (!records->isRowHidden(r) && readyAt[std::size_t(r)] != widths)
            return false;
    return true;
}

void RegisterDialog::prepareRow(int row)
{
    quint32& ready = readyAt[std::size_t(row)];
    if (ready == widths)
        return;
    const bool made = ready != 0;
    ready = widths;
    // A row already made only fits itself to the columns' new widths.
    if (made) {
        records->fitRow(row);
        return;
    }
    const RegisterRow& described = model->row(row);
    QHeaderView* header = records->horizontalHeader();
    for (const auto& [column, make] : described.widgets()) {
        QWidget* widget = make();
        if (!widget)
            continue;
        records->setIndexWidget(model->index(row, column), widget);
        // Content-fitted and stretched columns take the widget into account themselves.
        const QHeaderView::ResizeMode mode = header->sectionResizeMode(column);
        if (mode == QHeaderView::Fixed || mode == QHeaderView::Interactive) {
            widget->ensurePolished();
            for (QWidget* child : widget->findChildren<QWidget*>())
                child->ensurePolished();
            // A column fitted to its contents takes the widget as the view's own fitting would; a
            // column of buttons keeps a little room beside them.
            const bool fitted = std::size_t(column) < fittedColumns.size() && fittedColumns[std::size_t(column)];
            const int needed = std::max(widget->sizeHint().width(), widget->minimumWidth()) + (fitted ? 0 : 8);
            if (std::size_t(column) < widgetColumns.size()) {
                widgetColumns[std::size_t(column)] = true;
                naturalWidths[std::size_t(column)] = std::max(naturalWidths[std::size_t(column)], needed);
            }
            if (records->columnWidth(column) < needed)
                records->setColumnWidth(column, needed);
        }
    }
    // Painted actions widen their column as a cell of row buttons would.
    if (rowActions && described.hasActions())
        for (int column : paintedColumns) {
            const QModelIndex index = model->index(row, column);
            if (!rowActions->has(index))
                continue;
            const int needed = rowActions->cellSize(index).width() + 8;
            naturalWidths[std::size_t(column)] = std::max(naturalWidths[std::size_t(column)], needed);
            if (records->columnWidth(column) < needed)
                records->setColumnWidth(column, needed);
        }
    if (fitRows)
        records->fitRow(row);
}

RegisterRowActions::State RegisterDialog::rowActionState(const RegisterAction& action) const
{
    if (!action.writes || writesOffered())
        return {true, action.tip ? QString::fromUtf8(action.tip) : QString()};
    return {false, readOnlyRole ? viewOnlyTip : QString()};
}

bool RegisterDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == records->viewport()) {
        const QEvent::Type type = event->type();
        if (type == QEvent::Resize || type == QEvent::Show) {
            shareWidth();
            prepareRowsInView();
        } else if (type == QEvent::Paint && !readyAt.empty() && !rowsInViewPrepared()) {
            // Rows came into view another way (a search hid the ones above): made after this paint,
            // never inside it.
            prepareSoon();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void RegisterDialog::prepareSoon()
{
    if (preparePending)
        return;
    preparePending = true;
    QTimer::singleShot(0, this, [this] {
        preparePending = false;
        prepareRowsInView();
    });
}

bool RegisterDialog::mayWrite()
{
    if (launchedViewOnly) {
        UiKit::showToast(this, QStringLiteral("Restricted"),
                         QStringLiteral("Your role can view these records but not change them."), true);
        return false;
    }
    return UiKit::writeAllowed(db.activePermissions(), writeKey, this);
}

bool RegisterDialog::familyUnreadable(const FamilyDescriptor& family, bool locks)
{
    const QString prefix = QString::fromUtf8(family.prefix);
    if (!db.familyValueUnreadable(prefix, tenantId))
        return false;
    if (locks)
        unreadable = true;
    // Shown once the dialog is up, embedded or modal.
    const QString detail = locks ? QStringLiteral("Stored records could not be read (%1); nothing can be changed.")
                                 : QStringLiteral("Stored records could not be read (%1).");
    QTimer::singleShot(0, this,
                       [this, detail = detail.arg(prefix)] { warn(QStringLiteral("Records unreadable"), detail); });
    return true;
}

bool RegisterDialog::checkReadable(const FamilyDescriptor& family)
{
    return !familyUnreadable(family, true);
}

bool RegisterDialog::warnIfUnreadable(const FamilyDescriptor& family)
{
    return familyUnreadable(family, false);
}

void RegisterDialog::notify(const QString& title, const QString& detail)
{
    UiKit::showToast(this, title, detail);
}

void RegisterDialog::warn(const QString& title, const QString& detail)
{
    UiKit::showToast(this, title, detail, true);
}

void RegisterDialog::refused(const QString& title, const QString& storeError)
{
    warn(title, storeError.isEmpty() ? QStringLiteral("The change could not be stored.") : storeError);
}

void RegisterDialog::staleRecord()
{
    refill();
    warn(QStringLiteral("Record changed"),
         QStringLiteral("This record changed since the list was shown; the list has been refreshed."));
}

void RegisterDialog::changed(const QString& title, const QString& detail)
{
    afterChange();
    notify(title, detail);
}

void RegisterDialog::afterChange()
{
    refill();
    if (onChanged)
        onChanged();
}

bool RegisterDialog::confirm(const QString& title, const QString& text)
{
    return QMessageBox::question(this, title, text, QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel)
        == QMessageBox::Yes;
}

QString RegisterDialog::askChoice(const QString& title, const QString& text, std::span<const RegisterChoice> choices)
{
    QStringList shown;
    for (const RegisterChoice& choice : choices)
        shown << QString::fromUtf8(choice.shown);
    bool ok = false;
    const QString picked = QInputDialog::getItem(this, title, text, shown, 0, false, &ok);
    return ok ? picked : QString();
}

void RegisterDialog::showNotSaved(QWidget* over, const QString& storeError)
{
    UiKit::showToast(over, QStringLiteral("Not saved"),
                     storeError.isEmpty() ? QStringLiteral("The change could not be stored.") : storeError, true);
}

QString RegisterDialog::matchedId(const QComboBox* selector)
{
    const int index = selector->findText(selector->currentText().trimmed(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    return index < 0 ? QString() : selector->itemData(index).toString();
}

QString RegisterDialog::businessName() const
{
    return db.tenantConfig().name;
}

QString RegisterDialog::money(double value) const
{
    return moneyText(value, {.currency = currencyCode});
}

QDoubleSpinBox* RegisterDialog::numberBox(double minimum, double maximum, int decimals, const QString& prefix,
                                          QWidget* parent)
{
    auto* box = new TypedNumberBox(parent);
    // Each setter formats the text anew, so only those that change anything are called. The
    // decimals come first: the range is rounded to them.
    if (box->decimals() != decimals)
        box->setDecimals(decimals);
    box->setRange(minimum, maximum);
    if (!prefix.isEmpty())
        box->setPrefix(prefix);
    return box;
}

QString RegisterDialog::storedMinute(const QString& isoTime)
{
    return isoTime.left(16).replace(u'T', u' ');
}

QPushButton* RegisterDialog::addOkCancel(QDialog& dialog, QBoxLayout* layout, const QString& okText)
{
    auto* buttons = new QDialogButtonBox(&dialog);
    // Buttons of our own, not the standard ones, which come with the platform's icons; named
    // before the box lays them out (and so polishes them), so the style sheet finds the name.
    auto* ok = new QPushButton(okText, buttons);
    ok->setObjectName(QStringLiteral("PrimaryBtn"));
    ok->setCursor(Qt::PointingHandCursor);
    buttons->addButton(ok, QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    return ok;
}

QString RegisterDialog::askSavePath(QWidget* parent, const QString& caption, const QString& fileName,
                                    const QString& filter)
{
    // In the start folder (documents, or the last one used) unless the proposal names a folder of its own.
    return FileQuestion::save(parent, caption, fileName, filter);
}

void RegisterDialog::fitOpeningSize(const QSize& preferred)
{
    // Never beyond a 1366 x 768 laptop screen, the smallest the suite is laid out for.
    resize(sizeHint().expandedTo(preferred).boundedTo(QSize(1366, 768)));
}

void RegisterDialog::applyOpening()
{
    if (keepFormWhole && formFrame)
        RegisterFormFields::keepControlsWhole(formFrame);
    if (minimumFitsContents) {
        // The frame's own minimum never squeezes its controls below what they need.
        setMinimumSize(minimumSize().expandedTo(minimumSizeHint()));
    }
    switch (opening) {
    case RegisterFrame::Opening::Minimum:
        break;
    case RegisterFrame::Opening::Resize:
        resize(openSize);
        break;
    case RegisterFrame::Opening::Fit:
        fitOpeningSize(openSize);
        break;
    case RegisterFrame::Opening::Screen: {
        // Wider than its minimum where the screen allows, so the stretching column shows whole.
        const QScreen* shown = screen();
        const QSize room = shown ? shown->availableGeometry().size() : minimumSize();
        resize(std::clamp(openSize.width(), minimumWidth(), std::max(minimumWidth(), room.width())),
               std::clamp(openSize.height(), minimumHeight(), std::max(minimumHeight(), room.height())));
        break;
    }
    }
    if (opening != RegisterFrame::Opening::Minimum)
        resize(size().expandedTo(minimumSize()));
}

int RegisterDialog::run()
{
    // A view-only launch (the role may only view the page that hosts it): the buttons made from
    // now on, a later fill's rows among them, are disabled as the host disables those made so
    // far, and no write runs.
    if (UiKit::isModuleHostArmedViewOnly())
        launchedViewOnly = readOnlyRole = true;
    records->placeHeld(); // a register that never filled its rows
    if (rowActions && !focusWidget()) {
        // The focus starts where it would without the table that draws row buttons (which takes
        // Tab focus only so they can be reached): on the first other control, never on a row.
        for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w != records && !records->isAncestorOf(w)
                && w->isVisibleTo(this) && w->isEnabled()) {
                w->setFocus(Qt::ActiveWindowFocusReason);
                break;
            }
    }
    applyOpening();
    return UiKit::execModuleDialog(*this);
}

} // namespace zuvenika
