/*
 * Shows a modal dialog that lists what a backup holds and hands the user's yes or no back to the
 * caller. The constructor lays out the whole dialog once from the BackupSummary it is given: the
 * source, when and by what version it was written, the record counts, the effect of a restore and,
 * if the business ids differ, a warning. No restore happens here; ask() blocks until the dialog
 * closes and turns its result into a bool. The labels are made by plainLabel(), and those with
 * varying content carry object names or properties by which they can be found.
 */
#include "pages/sync/RestoreBackupQuestion.h"

#include "ui/theme/IconFont.h"

#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

QLabel* plainLabel(const QString& text, QWidget* parent, const QString& styleSheet = QString())
{
    auto* label = new QLabel(parent);
    // QLabel's default format guesses from the text, so a version such as "<b>1.0</b>" would be
    // drawn bold instead of being shown letter for letter.
    label->setTextFormat(Qt::PlainText); // texts of the backup are never read as markup
    label->setText(text);
    label->setWordWrap(true);
    if (!styleSheet.isEmpty())
        label->setStyleSheet(styleSheet);
    return label;
}

// "inventory_items" reads "Inventory items".
QString sectionTitle(const QString& key)
{
    QString text = key;
    text.replace(u'_', u' ');
    // Indexing an empty QString is out of range, so an empty key stays an empty title.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// Shows an ISO time in the computer's own time zone: "2024-03-05T10:30:00Z" reads "05 Mar 2024,
// 12:30" two hours east of UTC. Text that neither parse accepts is shown as it came.
QString writtenAt(const QString& iso)
{
    QDateTime t = QDateTime::fromString(iso, Qt::ISODateWithMs);
    if (!t.isValid())
        t = QDateTime::fromString(iso, Qt::ISODate);
    return t.isValid() ? t.toLocalTime().toString(QStringLiteral("dd MMM yyyy, HH:mm")) : iso;
}

// The sections three to a row, each its title and its number of records.
QFrame* sectionsPanel(const BackupSummary& summary, QWidget* parent)
{
    // A fixed locale groups digits the same way on every computer: 12345 reads "12,345".
    const QLocale numbers(QLocale::English);
    auto* panel = new QFrame(parent);
    panel->setObjectName(QStringLiteral("SubtlePanel"));
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(12, 10, 12, 10);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(4);
    constexpr int kPerRow = 3;
    int at = 0;
    for (const auto& [key, count] : summary.sections) {
        // A section takes two grid columns, one for its title and one for its number. The fifth
        // section has at = 4, so it goes to row 1, with its title in column 2 and its number in
        // column 3.
        const int row = at / kPerRow;
        const int column = (at % kPerRow) * 2;
        QLabel* name = plainLabel(sectionTitle(key), panel);
        name->setWordWrap(false);
        // The title has lost the key's underscores and first letter case, so the exact key is kept
        // on the label.
        name->setProperty("section", key);
        grid->addWidget(name, row, column);
        QLabel* number = plainLabel(numbers.toString(count), panel, QStringLiteral("font-weight: 700;"));
        number->setWordWrap(false);
        number->setObjectName(QStringLiteral("SectionCount_") + key);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(number, row, column + 1);
        ++at;
    }
    // Only the title columns 0, 2 and 4 stretch, so spare width goes there and the number columns
    // stay narrow.
    for (int c = 0; c < kPerRow; ++c)
        grid->setColumnStretch(c * 2, 1);
    return panel;
}

} // namespace

// The summary is read only while the dialog is being built and no reference to it is kept.
RestoreBackupQuestion::RestoreBackupQuestion(const QString& source, const BackupSummary& summary,
                                             const QString& signedInTenant, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("RestoreBackupQuestion"));
    setWindowTitle(QStringLiteral("Restore Backup?"));
    setModal(true);
    const QLocale numbers(QLocale::English);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(22, 18, 22, 16);
    v->setSpacing(10);

    auto* head = new QHBoxLayout;
    head->setSpacing(12);
    head->addWidget(IconFont::makeBadge(0xF1DA, QStringLiteral("#D97706"), 36, this), 0, Qt::AlignTop);
    auto* headText = new QVBoxLayout;
    headText->setSpacing(2);
    headText->addWidget(plainLabel(QStringLiteral("Restore this backup into your workspace?"), this,
                                   QStringLiteral("font-size: 15px; font-weight: 800;")));
    // A long path wraps at its separators too, not only at spaces, so it never widens the question
    // past the screen.
    QString wrappable = source;
    // A zero-width space after each separator gives the label a place to break:
    // "C:\Backups\shop.bkp" gains two.
    wrappable.replace(u'/', QStringLiteral("/\u200B")).replace(u'\\', QStringLiteral("\\\u200B"));
    QLabel* named = plainLabel(wrappable, this, QStringLiteral("font-weight: 700;"));
    named->setObjectName(QStringLiteral("RestoreSource"));
    // The label's own text now holds invisible characters and no longer equals the path, so the
    // unchanged source is kept beside it.
    named->setProperty("source", source);
    headText->addWidget(named);
    head->addLayout(headText, 1);
    v->addLayout(head);

    // One arg() call with three values replaces the markers in a single pass, so a "%1" inside the
    // backup's own version text stays as it is. Chained calls would fill it in.
    QLabel* written = plainLabel(QStringLiteral("Business id %1  \u00B7  written %2 by version %3")
                                     .arg(summary.tenantId.isEmpty() ? QStringLiteral("(none)") : summary.tenantId,
                                          writtenAt(summary.exportedAt),
                                          summary.appVersion.isEmpty() ? QStringLiteral("(unknown)") : summary.appVersion),
                                 this, QStringLiteral("color: #64748B;"));
    written->setObjectName(QStringLiteral("RestoreWritten"));
    v->addWidget(written);

    v->addWidget(sectionsPanel(summary, this));

    QLabel* stores = plainLabel(QStringLiteral("%1 family stores  \u00B7  %2 settings")
                                    .arg(numbers.toString(summary.familyStores), numbers.toString(summary.settings)),
                                this, QStringLiteral("font-weight: 700;"));
    stores->setObjectName(QStringLiteral("RestoreStores"));
    v->addWidget(stores);

    QLabel* effect = plainLabel(QStringLiteral("Records with the same ids and the family stores listed above will be "
                                               "replaced by the backup's. Nothing is deleted."),
                                this);
    effect->setObjectName(QStringLiteral("RestoreEffect"));
    v->addWidget(effect);
    // The ids are compared exactly, including letter case. A backup without an id also gets this
    // warning when the signed-in business has one, and is then named "none".
    if (summary.tenantId != signedInTenant) {
        QLabel* other = plainLabel(QStringLiteral("This backup was written by another business id (%1). Its records "
                                                  "will be added to this business.")
                                       .arg(summary.tenantId.isEmpty() ? QStringLiteral("none") : summary.tenantId),
                                   this, QStringLiteral("font-weight: 700; color: #B45309;"));
        other->setObjectName(QStringLiteral("RestoreOtherBusiness"));
        v->addWidget(other);
    }

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setCursor(Qt::PointingHandCursor);
    restore = new QPushButton(QStringLiteral("Restore"), this);
    restore->setObjectName(QStringLiteral("AccentBtn"));
    restore->setCursor(Qt::PointingHandCursor);
    // Buttons in a QDialog are auto-default, so a focused Restore would answer Enter. With this
    // off, Enter goes to the default button, Cancel, even while Restore has the focus; Restore
    // takes a click or the space bar.
    restore->setAutoDefault(false);
    cancel->setDefault(true);
    cancel->setFocus();
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(restore, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(cancel);
    buttons->addWidget(restore);
    v->addLayout(buttons);
    setMinimumWidth(560);
}

// Escape and the window's close button reject the dialog as Cancel does, so they too return false.
bool RestoreBackupQuestion::ask(QWidget* parent, const QString& source, const BackupSummary& summary,
                                const QString& signedInTenant)
{
    RestoreBackupQuestion question(source, summary, signedInTenant, parent);
    return question.exec() == QDialog::Accepted;
}

} // namespace zuvenika
