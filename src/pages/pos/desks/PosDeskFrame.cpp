/*
 * Holds the dialog, store pointer and feature key of one counter desk and carries out the steps
 * its handlers share. A desk fills the layout, sets its refresh action and calls run, which loads
 * the list and then shows the dialog. A handler asks writeAllowed before it changes anything and
 * ends in changed, staleRecord or notSaved, depending on how the store answered. The owner page
 * and the store are held as plain pointers and must outlive the frame.
 */
#include "pages/pos/desks/PosDeskFrame.h"

#include "core/AccessLevel.h"
#include "core/PermissionMatrix.h"
#include "dialogs/pos/PosMoneyText.h"
#include "pages/pos/PosPage.h"
#include "store/VaultDatabase.h"
#include "ui/UiKit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace zuvenika {

bool PosDeskFrame::storeReady(const VaultDatabase* store) { return store && store->isOpen(); }

bool PosDeskFrame::fullAccess(const VaultDatabase* store, const QString& featureKey)
{
    return !store || store->activePermissions().effectiveLevel(featureKey) == AccessLevel::FullAccess;
}

// Members are built in the order the class declares them, so shell exists before body, whose
// layout installs itself on the dialog. A null store is accepted here and tested again wherever it
// is used.
PosDeskFrame::PosDeskFrame(PosPage* page, VaultDatabase* store, const QString& title, const QString& featureKey,
                           Badge badge)
    : owner(page)
    , db(store)
    , feature(featureKey)
    , money(PosMoneyText::baseCurrency(store))
    , shell(page)
    , body(new QVBoxLayout(&shell))
    , badgeUpdate(badge)
{
    shell.setWindowTitle(title);
    shell.setMinimumSize(680, 400);
    body->setContentsMargins(22, 18, 22, 18);
    body->setSpacing(12);
}

QString PosDeskFrame::tenant() const { return db ? db->currentTenantId() : QString(); }

QString PosDeskFrame::format(double amount) const { return PosMoneyText::format(money, amount); }

QComboBox* PosDeskFrame::choiceBox(std::span<const Choice> choices, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    for (const Choice& c : choices)
        box->addItem(QString::fromUtf8(c.shown), QString::fromUtf8(c.stored));
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return box;
}

QTableWidget* PosDeskFrame::addTable(const QStringList& headers, int rowHeight, int stretchColumn)
{
    auto* table = new QTableWidget(0, int(headers.size()), &shell);
    table->setHorizontalHeaderLabels(headers);
    UiKit::styleTable(table, rowHeight);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int c = 0; c < headers.size(); ++c)
        table->horizontalHeader()->setSectionResizeMode(c, c == stretchColumn ? QHeaderView::Stretch
                                                                              : QHeaderView::ResizeToContents);
    body->addWidget(table, 1);
    return table;
}

void PosDeskFrame::addDoneButton()
{
    auto* done = new QPushButton(QStringLiteral("Done"), &shell);
    UiKit::markReadOnlyButton(done);
    QObject::connect(done, &QPushButton::clicked, &shell, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(done);
    body->addLayout(row);
}

void PosDeskFrame::refresh()
{
    if (refreshAction)
        refreshAction();
}

int PosDeskFrame::run()
{
    refresh();
    return UiKit::execModuleDialog(shell);
}

bool PosDeskFrame::writeAllowed()
{
    return !db || UiKit::writeAllowed(db->activePermissions(), feature, &shell);
}

void PosDeskFrame::restrict(QAbstractButton* button) const
{
    // Only ever disables: a button with full access is left as it is, so one switched off for
    // another reason is not turned on here.
    if (!viewOnly())
        return;
    button->setEnabled(false);
    button->setToolTip(QString::fromUtf8(UiKit::kViewOnlyButtonTip));
}

bool PosDeskFrame::confirm(const QString& title, const QString& text)
{
    // Cancel is the default button, so pressing Enter without reading does not confirm.
    return QMessageBox::question(&shell, title, text, QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel)
        == QMessageBox::Yes;
}

void PosDeskFrame::changed(const QString& title, const QString& detail)
{
    // The list is read again before the badges and the toast, so the message appears over rows
    // that already show the change.
    refresh();
    // The badge method is optional; a desk that affects no counter passes a null pointer.
    if (badgeUpdate)
        (owner->*badgeUpdate)();
    UiKit::showToast(&shell, title, detail, false);
}

void PosDeskFrame::staleRecord()
{
    refresh();
    UiKit::showToast(&shell, QStringLiteral("Record changed"),
                     QStringLiteral("This record changed since the list was shown; the list has been refreshed."),
                     true);
}

void PosDeskFrame::notSaved(const QString& storeText)
{
    UiKit::showToast(&shell, QStringLiteral("Not saved"),
                     storeText.isEmpty() ? QStringLiteral("The change could not be stored.") : storeText, true);
}

void PosDeskFrame::warnWhenUnreadable(const QString& keyPrefix)
{
    if (!db || !db->familyValueUnreadable(keyPrefix, tenant()))
        return;
    // A zero timer fires only once an event loop runs, so a warning raised while the desk is being
    // built waits for it to open. With shell as context the call is dropped if the dialog is
    // destroyed first, and the prefix is captured by value because the caller's string may be gone
    // by then.
    QTimer::singleShot(0, &shell, [this, keyPrefix] {
        UiKit::showToast(&shell, QStringLiteral("Records unreadable"), keyPrefix, true);
    });
}

} // namespace zuvenika
