// The display windows' shared header bar and their labels, tables and window dress.
#include "dialogs/displays/DisplayKit.h"

#include "core/Clock.h"
#include "store/VaultDatabase.h"
#include "store/settings/SettingKeys.h"
#include "store/settings/TenantConfig.h"
#include "ui/theme/IconFont.h"

#include <QColor>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace zuvenika {

namespace {

const QString kAppName = QStringLiteral("Zuvenika Rovez");

// A null store and a closed one are treated alike, so the header falls back to the application's
// icon and name instead of reading from a store that is not open.
bool usable(const VaultDatabase* db)
{
    return db && db->isOpen();
}

// The arg() overload that fills several places at once takes strings only, so the number is turned
// into text first.
QString weightText(int weight)
{
    return QString::number(weight);
}

} // namespace

QString DisplayKit::clockText()
{
    return Clock::nowUtc().toLocalTime().toString(QStringLiteral("HH:mm:ss"));
}

QLabel* DisplayKit::label(const QString& text, const QString& colour, double pixelSize, int weight, QWidget* parent,
                          double letterSpacing)
{
    auto* l = new QLabel(parent);
    // Set before the text: by default a QLabel guesses the format, and a customer or business name
    // containing tags would be drawn as rich text.
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    // The rule is left open here and closed in the setStyleSheet() call, so that the letter
    // spacing can still be added inside the braces. A size of 13.5 gives font-size: 13.5px.
    QString sheet = QStringLiteral("QLabel { color: %1; font-size: %2px; font-weight: %3; background: transparent; "
                                   "border: none;")
                        .arg(colour, QString::number(pixelSize), weightText(weight));
    if (letterSpacing > 0)
        sheet += QStringLiteral(" letter-spacing: %1px;").arg(letterSpacing);
    l->setStyleSheet(sheet + QStringLiteral(" }"));
    return l;
}

QTableWidget* DisplayKit::table(const QStringList& headers, const QString& bodySheet, int rowHeight, QWidget* parent)
{
    auto* t = new QTableWidget(0, int(headers.size()), parent);
    t->setHorizontalHeaderLabels(headers);
    t->verticalHeader()->setVisible(false);
    // Rows are sized to their contents, so this minimum is what holds a one-line row at rowHeight,
    // 44 px in the counter display's table.
    t->verticalHeader()->setMinimumSectionSize(rowHeight);
    t->verticalHeader()->setDefaultSectionSize(rowHeight);
    t->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setFocusPolicy(Qt::NoFocus);
    // Long names break at their words inside the row rather than being cut.
    t->setWordWrap(true);
    t->setTextElideMode(Qt::ElideNone);
    t->horizontalHeader()->setHighlightSections(false);
    // bodySheet is placed inside the braces directly before the text colour, so it has to end with
    // a semicolon or the colour would be read as part of its last property.
    t->setStyleSheet(QStringLiteral("QTableWidget { %1 color: #F8FAFC; }"
                                    " QHeaderView::section { background: #162136; color: #94A3B8; font-size: 12px;"
                                    " font-weight: 800; border: none; padding: 8px 10px; }"
                                    " QTableCornerButton::section { background: #162136; border: none; }")
                         .arg(bodySheet));
    return t;
}

// The cell belongs to nobody until the caller hands it to a table with setItem(). Without a colour
// it takes the one from the table's sheet.
QTableWidgetItem* DisplayKit::item(const QString& text, const QString& colour)
{
    auto* it = new QTableWidgetItem(text);
    // Enabled alone: the cell can be neither selected nor edited, yet is not drawn greyed out as a
    // disabled one would be.
    it->setFlags(Qt::ItemIsEnabled);
    if (!colour.isEmpty())
        it->setForeground(QColor(colour));
    return it;
}

QVBoxLayout* DisplayKit::dressWindow(QWidget* window, const QString& title, const QString& background, int width,
                                     int height)
{
    // The window must therefore be created with new, and whoever keeps a pointer to it past its
    // closing needs a guarded one.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(title);
    // The sheet below selects by this name; renaming the window later would lose its background
    // and text colour.
    window->setObjectName(QStringLiteral("DisplayWindow"));
    // Without this attribute a QWidget subclass does not paint the background its style sheet
    // gives it.
    window->setAttribute(Qt::WA_StyledBackground, true);
    window->setStyleSheet(QStringLiteral("QWidget#DisplayWindow { background: %1; color: #F8FAFC; }").arg(background));
    window->resize(width, height);
    auto* root = new QVBoxLayout(window);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    return root;
}

// Only starts the timer: the first redraw comes after one full interval, so a window that needs
// its data at once has to draw it itself.
QTimer* DisplayKit::startRefreshTimer(QWidget* window, int intervalMs, const std::function<void()>& redraw)
{
    auto* timer = new QTimer(window);
    timer->setObjectName(QStringLiteral("DisplayRefreshTimer"));
    timer->setInterval(intervalMs);
    // The window is both the timer's parent and the connection's context, so redraw may capture
    // it: no call comes once the window is gone.
    QObject::connect(timer, &QTimer::timeout, window, redraw);
    timer->start();
    return timer;
}

QPixmap DisplayKit::headerLogo(const QString& storedBase64)
{
    QImage logo;
    // Text that does not decode to a known image format leaves the image null, which is the same
    // state as an empty setting.
    if (!storedBase64.isEmpty())
        logo.loadFromData(QByteArray::fromBase64(storedBase64.toLatin1()));
    // Not an image: the application icon, silently.
    const QPixmap source =
        logo.isNull() ? QPixmap(QStringLiteral(":/icons/zuvenika-128.png")) : QPixmap::fromImage(logo);
    // The proportions are kept, so a 200 x 100 logo becomes 48 x 24. Smaller images are scaled up.
    return source.scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// The logo and the business name are read once, here; a later change to either shows only in
// windows opened after it. The caller still has to add the returned frame to its layout.
QFrame* buildDisplayHeader(VaultDatabase* db, const QString& subtitle, QLabel** clockLabelOut, QWidget* window)
{
    auto* header = new QFrame(window);
    header->setObjectName(QStringLiteral("DisplayHeader"));
    header->setStyleSheet(QStringLiteral(
        "QFrame#DisplayHeader { background: #0F172A; border: none; border-bottom: 2px solid #1E293B; }"));
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(28, 14, 28, 14);
    row->setSpacing(16);

    auto* logo = new QLabel(header);
    logo->setObjectName(QStringLiteral("DisplayLogo"));
    // 58 px less the 4 px of padding on each side leaves 50, enough for the 48 px logo.
    logo->setFixedSize(58, 58);
    logo->setAlignment(Qt::AlignCenter);
    logo->setStyleSheet(
        QStringLiteral("QLabel#DisplayLogo { background: #FFFFFF; border-radius: 14px; padding: 4px; }"));
    logo->setPixmap(DisplayKit::headerLogo(usable(db) ? db->getSecret(SettingKeys::businessLogo) : QString()));
    row->addWidget(logo);

    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    const QString tenantName = usable(db) ? db->tenantConfig().name : QString();
    QLabel* name =
        DisplayKit::label(tenantName.isEmpty() ? kAppName : tenantName, QStringLiteral("#F8FAFC"), 24, 900, header);
    name->setObjectName(QStringLiteral("DisplayBusinessName"));
    QLabel* sub = DisplayKit::label(subtitle, QStringLiteral("#94A3B8"), 13.5, 600, header);
    sub->setObjectName(QStringLiteral("DisplaySubtitle"));
    titles->addWidget(name);
    titles->addWidget(sub);
    row->addLayout(titles, 1);

    // Shows the time from the start, then stands still unless the window's own timer writes to it
    // through clockLabelOut. The label belongs to the header, so the caller must not delete it.
    QLabel* clock = DisplayKit::label(DisplayKit::clockText(), QStringLiteral("#38BDF8"), 28, 900, header);
    clock->setObjectName(QStringLiteral("DisplayClock"));
    row->addWidget(clock);
    if (clockLabelOut)
        *clockLabelOut = clock;

    auto* exit = new QPushButton(QStringLiteral("  Exit Display"), header);
    exit->setObjectName(QStringLiteral("DisplayExitButton"));
    exit->setIcon(IconFont::icon(0xF00D, QColor(QStringLiteral("#E2E8F0")), 12));
    exit->setCursor(Qt::PointingHandCursor);
    exit->setStyleSheet(
        QStringLiteral("QPushButton#DisplayExitButton { background: #1E293B; color: #E2E8F0; border: 1px solid #334155;"
                       " border-radius: 10px; padding: 8px 14px; font-size: 12px; font-weight: bold; }"
                       " QPushButton#DisplayExitButton:hover { background: #334155; }"));
    // On a window dressed by dressWindow() closing also deletes it. Qt defers that deletion, so
    // the button is not destroyed in the middle of its own click.
    QObject::connect(exit, &QPushButton::clicked, window, &QWidget::close);
    row->addWidget(exit);
    return header;
}

} // namespace zuvenika
