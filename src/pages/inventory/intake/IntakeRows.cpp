/*
 * Supplies the widget work that intake dialogs have in common: row buttons, control sizing,
 * warnings, number text and the hand-over of a refill function. The functions hold no state and
 * work on the dialog or card passed in. A card has to be filled before keepControlsWhole sees it,
 * since the sizing depends on the entries present at that moment.
 */
#include "pages/inventory/intake/IntakeRows.h"

#include "store/VaultDatabase.h"
#include "ui/UiKit.h"
#include "ui/registers/RegisterDialog.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace zuvenika {

bool IntakeRows::lockIfUnreadable(RegisterDialog& dialog, const QString& keyPrefix, QWidget* action)
{
    if (!dialog.store().familyValueUnreadable(keyPrefix, dialog.tenant()))
        return false;
    action->setEnabled(false);
    // The zero timer puts the warning off until the event loop runs. With the dialog as context
    // object the call is dropped if the dialog is destroyed first, and the prefix is captured by
    // value because the caller's string may be gone by then.
    QTimer::singleShot(0, &dialog, [&dialog, keyPrefix] {
        dialog.warn(QStringLiteral("Records unreadable"),
                    QStringLiteral("Stored records could not be read (%1).").arg(keyPrefix));
    });
    return true;
}

void IntakeRows::run(RegisterDialog& dialog, std::function<void()> fill)
{
    dialog.setRefill(std::move(fill));
    dialog.resize(1180, 680);
    dialog.run();
}

QWidget* IntakeRows::rowButton(RegisterDialog& dialog, const QString& text, bool writable, std::function<void()> onClick)
{
    auto* button = new QPushButton(text);
    button->setObjectName(QStringLiteral("PrimaryBtn"));
    RegisterDialog::fitRowButton(button);
    button->setCursor(Qt::PointingHandCursor);
    if (!writable) {
        button->setEnabled(false);
        button->setToolTip(QStringLiteral("View-only access for your current role"));
    }
    // Using the dialog as context ends the connection when either the button or the dialog goes,
    // so onClick cannot run for a dialog that no longer exists.
    QObject::connect(button, &QPushButton::clicked, &dialog, std::move(onClick));
    return dialog.buttonCell(button, 4);
}

void IntakeRows::keepControlsWhole(QWidget* card)
{
    for (QWidget* w : card->findChildren<QWidget*>()) {
        auto* combo = qobject_cast<QComboBox*>(w);
        // A plain list of three payment names takes the other branch and keeps its full text
        // width; a fourth entry, or data on the first one, makes it a list of records.
        if (combo && (combo->isEditable() || combo->count() > 3 || combo->itemData(0).isValid())) {
            combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            combo->setMinimumContentsLength(10);
            combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        } else if (combo || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QPushButton*>(w)) {
            w->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        }
    }
}

QLineEdit* IntakeRows::field(const QString& placeholder, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setPlaceholderText(placeholder);
    return edit;
}

void IntakeRows::blocked(RegisterDialog& dialog, const QString& title, const QString& storeError)
{
    dialog.warn(title, storeError.isEmpty() ? QStringLiteral("The change could not be stored.") : storeError);
}

QString IntakeRows::plain(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

} // namespace zuvenika
