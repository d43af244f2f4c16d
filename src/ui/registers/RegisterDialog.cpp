#include "ui/registers/RegisterDialog.h"

#include "core/PermissionMatrix.h"
#include "store/VaultDatabase.h"
#include "store/settings/TenantConfig.h"
#include "ui/UiKit.h"
#include "ui/theme/IconFont.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFileDialog>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace zuvenika {

namespace {

constexpr const char* kRegisterViewOnlyTip = "View-only access for your current role";

QLabel* wrappedLabel(const QString& text, const char* objectName, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(objectName));
    label->setWordWrap(true);
    return label;
}

} // namespace

RegisterDialog::RegisterDialog(const RegisterFrame& frame, VaultDatabase& db, QWidget* page)
    : QDialog(page)
    , db(db)
    , writeKey(frame.writeKey)
{
    tenantId = db.currentTenantId();
    currencyCode = db.tenantConfig().base_currency.trimmed();
    if (currencyCode.isEmpty())
        currencyCode = QStringLiteral("KES");
    readOnlyRole = db.activePermissions().effectiveLevel(writeKey) < AccessLevel::FullAccess;

    setWindowTitle(frame.title);
    setMinimumSize(frame.minWidth, frame.minHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(frame.left, frame.top, frame.right, frame.bottom);
    layout->setSpacing(frame.spacing);
    buildHeader(frame, layout);
    buildTable(frame, layout);

    // A direct child of the dialog: the module host hides it, the view has its own way back.
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    UiKit::markReadOnlyButton(close);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(close);
    layout->addLayout(bottom);
}

bool RegisterDialog::storeReady(const VaultDatabase* db)
{
    return db && db->isOpen();
}

void RegisterDialog::buildHeader(const RegisterFrame& frame, QVBoxLayout* layout)
{
    switch (frame.header) {
    case RegisterFrame::Header::TitleRow: {
        headerLayout = new QHBoxLayout;
        titleLabel = new QLabel(frame.headerText, this);
        titleLabel->setStyleSheet(frame.headerStyle);
        headerLayout->addWidget(titleLabel);
        headerLayout->addStretch(1);
        layout->addLayout(headerLayout);
        if (!frame.captionText.isEmpty())
            layout->addWidget(wrappedLabel(frame.captionText, "PageSubtitle", this));
        break;
    }
    case RegisterFrame::Header::CardTitle:
        titleLabel = wrappedLabel(frame.headerText, "CardTitle", this);
        layout->addWidget(titleLabel);
        break;
    case RegisterFrame::Header::Badge: {
        headerLayout = new QHBoxLayout;
        headerLayout->setSpacing(12);
        headerLayout->addWidget(IconFont::makeBadge(frame.badgeGlyph, frame.accent, 42, this), 0, Qt::AlignTop);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        titleLabel = wrappedLabel(frame.headerText, "SectionTitle", this);
        texts->addWidget(titleLabel);
        texts->addWidget(wrappedLabel(frame.captionText, "Caption", this));
        headerLayout->addLayout(texts, 1);
        layout->addLayout(headerLayout);
        break;
    }
    }
}

void RegisterDialog::buildTable(const RegisterFrame& frame, QVBoxLayout* layout)
{
    records = new QTableWidget(0, int(frame.columns.size()), this);
    records->setHorizontalHeaderLabels(frame.columns);
    UiKit::styleTable(records, frame.rowHeight);
    if (!frame.editable)
        records->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (!frame.fittedRows)
        records->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    if (!frame.horizontalScroll)
        records->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QHeaderView* header = records->horizontalHeader();
    for (int c = 0; c < records->columnCount(); ++c)
        header->setSectionResizeMode(c, c == frame.stretchColumn ? QHeaderView::Stretch
                                                                 : QHeaderView::ResizeToContents);
    layout->addWidget(records, 1);
    records->viewport()->installEventFilter(this);
    connect(records->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { makeVisibleRowWidgets(); });
}

QFrame* RegisterDialog::addFormPanel(Panel kind)
{
    auto* panel = new QFrame(this);
    panel->setObjectName(kind == Panel::SubtlePanel ? QStringLiteral("SubtlePanel") : QStringLiteral("Card"));
    QLayout* inner = nullptr;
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
    }
    inner->setContentsMargins(16, 12, 16, 12);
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
            button->setToolTip(QString::fromLatin1(kRegisterViewOnlyTip));
    }
    return button;
}

QDoubleSpinBox* RegisterDialog::numberBox(double min, double max, double value, int decimals, QWidget* parent)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setRange(min, max);
    box->setDecimals(decimals);
    box->setValue(value);
    // Sized for the figures people type, not for the largest the range allows.
    box->setMinimumWidth(110);
    return box;
}

QDoubleSpinBox* RegisterDialog::moneyBox(double min, double max, double value, QWidget* parent) const
{
    QDoubleSpinBox* box = numberBox(min, max, value, 2, parent);
    box->setPrefix(currencyCode + u' ');
    box->setMinimumWidth(140);
    return box;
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
    if (!fillTable)
        return;
    // Fitting columns to their contents after every cell would measure the whole table each
    // time: they are fitted once, after the fill.
    QHeaderView* header = records->horizontalHeader();
    QList<int> fitted;
    for (int c = 0; c < records->columnCount(); ++c)
        if (header->sectionResizeMode(c) == QHeaderView::ResizeToContents) {
            fitted.append(c);
            header->setSectionResizeMode(c, QHeaderView::Interactive);
        }
    records->setUpdatesEnabled(false);
    pendingRowWidgets.clear();
    records->setRowCount(0); // no row keeps a widget of the record it showed before
    fillTable();
    for (int c : std::as_const(fitted))
        header->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    records->setUpdatesEnabled(true);
    makeVisibleRowWidgets();
}

void RegisterDialog::setRowWidget(int row, int column, std::function<QWidget*()> make)
{
    pendingRowWidgets[{row, column}] = std::move(make);
}

QWidget* RegisterDialog::buttonCell(QPushButton* button) const
{
    auto* cell = new QWidget(records);
    auto* box = new QHBoxLayout(cell);
    box->setContentsMargins(6, 2, 6, 2);
    box->addWidget(button);
    return cell;
}

void RegisterDialog::makeVisibleRowWidgets()
{
    // Until the table shows, no row is in view: its first showing makes them.
    if (pendingRowWidgets.empty() || !records->isVisible())
        return;
    const int first = records->rowAt(0);
    if (first < 0)
        return;
    int last = records->rowAt(records->viewport()->height() - 1);
    if (last < 0)
        last = records->rowCount() - 1;
    auto it = pendingRowWidgets.lower_bound({first, 0});
    while (it != pendingRowWidgets.end() && it->first.first <= last) {
        records->setCellWidget(it->first.first, it->first.second, it->second());
        it = pendingRowWidgets.erase(it);
    }
}

bool RegisterDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == records->viewport() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        makeVisibleRowWidgets();
    return QDialog::eventFilter(watched, event);
}

QTableWidgetItem* RegisterDialog::setRecordNumber(int row, const QString& number)
{
    QTableWidgetItem* item = setCell(row, 0, number);
    QFont bold = item->font();
    bold.setWeight(QFont::Bold);
    item->setFont(bold);
    return item;
}

QTableWidgetItem* RegisterDialog::setCell(int row, int column, const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    records->setItem(row, column, item);
    return item;
}

QTableWidgetItem* RegisterDialog::setStatusCell(int row, int column, const QString& text, const QString& colour)
{
    QTableWidgetItem* item = setCell(row, column, text);
    QFont bold = item->font();
    bold.setWeight(QFont::Bold);
    item->setFont(bold);
    item->setForeground(QColor(colour));
    return item;
}

bool RegisterDialog::mayWrite()
{
    return UiKit::writeAllowed(db.activePermissions(), writeKey, this);
}

bool RegisterDialog::checkReadable(const QString& keyPrefix)
{
    if (!db.familyValueUnreadable(keyPrefix, tenantId))
        return true;
    unreadable = true;
    // Shown once the dialog is up, embedded or modal.
    QTimer::singleShot(0, this, [this, keyPrefix] {
        warn(QStringLiteral("Records unreadable"),
             QStringLiteral("Stored records could not be read (%1); nothing can be changed.").arg(keyPrefix));
    });
    return false;
}

void RegisterDialog::notify(const QString& title, const QString& detail)
{
    UiKit::showToast(this, title, detail);
}

void RegisterDialog::warn(const QString& title, const QString& detail)
{
    UiKit::showToast(this, title, detail, true);
}

void RegisterDialog::showNotSaved(QWidget* over, const QString& storeError)
{
    UiKit::showToast(over, QStringLiteral("Not saved"),
                     storeError.isEmpty() ? QStringLiteral("The change could not be stored.") : storeError, true);
}

QString RegisterDialog::amount(double value, int decimals)
{
    return QLocale(QLocale::English).toString(value, 'f', decimals);
}

bool RegisterDialog::warnIfUnreadable(const QString& keyPrefix)
{
    if (!db.familyValueUnreadable(keyPrefix, tenantId))
        return false;
    QTimer::singleShot(0, this, [this, keyPrefix] {
        warn(QStringLiteral("Records unreadable"),
             QStringLiteral("Stored records could not be read (%1).").arg(keyPrefix));
    });
    return true;
}

QString RegisterDialog::money(double value) const
{
    return currencyCode + u' ' + amount(value);
}

QDoubleSpinBox* RegisterDialog::numberBox(double minimum, double maximum, int decimals, const QString& prefix,
                                          QWidget* parent)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setDecimals(decimals); // first: the range is rounded to the decimals
    box->setRange(minimum, maximum);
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
    const QString proposed = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(fileName);
    QFileDialog ask(parent, caption, proposed, filter);
    ask.setAcceptMode(QFileDialog::AcceptSave);
    ask.setOption(QFileDialog::DontUseNativeDialog);
    ask.selectFile(proposed);
    if (ask.exec() != QDialog::Accepted)
        return QString();
    const QString path = ask.selectedFiles().value(0);
    return path.trimmed().isEmpty() ? QString() : path;
}

void RegisterDialog::fitOpeningSize(const QSize& preferred)
{
    // Never beyond a 1366 x 768 laptop screen, the smallest the suite is laid out for.
    resize(sizeHint().expandedTo(preferred).boundedTo(QSize(1366, 768)));
}

int RegisterDialog::run()
{
    return UiKit::execModuleDialog(*this);
}

} // namespace zuvenika
