/*
 * Runs a module dialog inside a container of the main window while its caller waits as it would on
 * exec(). Arming stores the container, layout and callbacks in one process-wide host;
 * execModuleDialog() takes them out, turns the dialog into a child widget, applies the view-only
 * rules if asked and waits in a local event loop. The wait ends when the dialog finishes or is
 * destroyed, or when the container goes. Callers mark harmless buttons with markReadOnlyButton()
 * before the dialog runs, because the rules read the marks at that point.
 */
#include "ui/UiKit.h"

#include "core/PermissionMatrix.h"
#include "ui/widgets/ArmedModuleHost.h"
#include "ui/theme/IconFont.h"
#include "ui/tables/InputRowsTable.h"
#include "ui/tables/ModuleDialogPolish.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

namespace zuvenika {

namespace {

constexpr const char* kReadOnlyProperty = "zs_read_only_action";

ArmedModuleHost& armedHost()
{
    static ArmedModuleHost host;
    return host;
}

bool isMarkedReadOnly(const QPushButton* button)
{
    if (button->property(kReadOnlyProperty).toBool())
        return true;
    // A button box's reject and help roles are declared by the dialog's code, not read from text.
    if (const auto* box = qobject_cast<const QDialogButtonBox*>(button->parentWidget())) {
        // buttonRole() takes a non-const pointer, though it changes nothing on the button.
        const auto role = box->buttonRole(const_cast<QPushButton*>(button));
        return role == QDialogButtonBox::RejectRole || role == QDialogButtonBox::HelpRole;
    }
    return false;
}

void insertViewOnlyBanner(QDialog& dialog)
{
    // The banner goes in as the first row, which needs a vertical box; a dialog with another
    // layout gets none.
    auto* layout = qobject_cast<QVBoxLayout*>(dialog.layout());
    if (!layout)
        return;
    auto* banner = new QFrame(&dialog);
    banner->setObjectName(QStringLiteral("ViewOnlyBanner"));
    banner->setStyleSheet(QStringLiteral("QFrame { background-color: rgba(245, 158, 11, 0.14); border: 1px solid "
                                         "rgba(245, 158, 11, 0.45); border-radius: 10px; }"));
    auto* row = new QHBoxLayout(banner);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(8);
    row->addWidget(IconFont::makeGlyphLabel(0xF06E, QStringLiteral("#D97706"), 14, banner));
    auto* text = new QLabel(QString::fromUtf8(UiKit::kViewOnlyBannerText), banner);
    text->setWordWrap(true);
    text->setStyleSheet(QStringLiteral("QLabel { color: #B45309; font-size: 12px; font-weight: 700; "
                                       "background: transparent; border: none; }"));
    row->addWidget(text, 1);
    layout->insertWidget(0, banner);
}

// View-only is enforced by the write operations themselves; this only keeps the dialog honest
// about it. Deny by default: a button stays usable only when its code declared it read-only.
void applyViewOnlyRules(QDialog& dialog)
{
    insertViewOnlyBanner(dialog);
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (isMarkedReadOnly(button))
            continue;
        button->setEnabled(false);
        button->setToolTip(QString::fromUtf8(UiKit::kViewOnlyButtonTip));
    }
    // Pickers in the rows of a table, of an item view or of inputs, choose what a write would store.
    const auto lockPickers = [](QWidget* table) {
        for (QComboBox* picker : table->findChildren<QComboBox*>())
            picker->setEnabled(false);
    };
    // QTableWidget derives from QTableView, so this finds both kinds. Stopping the edit triggers
    // does not reach combo boxes set into cells, hence the separate lock.
    for (QTableView* table : dialog.findChildren<QTableView*>()) {
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        lockPickers(table);
    }
    for (InputRowsTable* table : dialog.findChildren<InputRowsTable*>())
        lockPickers(table);
}

void hideOwnCloseButtons(QDialog& dialog)
{
    // Looks at direct children, which includes buttons placed by the dialog's own layouts. Those
    // in a button box or a nested panel have another parent and stay visible.
    for (QPushButton* button : dialog.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
        const QString t = button->text().trimmed();
        if (t.compare(QLatin1String("Close"), Qt::CaseInsensitive) == 0
            || t.compare(QLatin1String("Done"), Qt::CaseInsensitive) == 0)
            button->hide();
    }
}

// A child of the container created before the dialog joins it, so the container deletes it first:
// its destructor takes the dialog out (the dialog usually lives on the caller's stack) and ends the
// wait before the container would delete the dialog itself.
class EmbeddedDialogDetacher : public QObject
{
public:
    EmbeddedDialogDetacher(QWidget* container, QDialog* dialog, QEventLoop* loop)
        : QObject(container), dialog(dialog), loop(loop)
    {
    }
    ~EmbeddedDialogDetacher() override
    {
        // A dialog that has since moved to another parent is left alone. QPointer covers one
        // already deleted.
        if (dialog && dialog->parent() == parent()) {
            dialog->hide();
            dialog->setParent(nullptr);
        }
        if (loop)
            loop->quit();
    }

private:
    QPointer<QDialog> dialog;
    QPointer<QEventLoop> loop;
};

} // namespace

// Arming again replaces the earlier host. It stays armed until execModuleDialog() takes it or
// clearArmedModuleHost() drops it.
void UiKit::armEmbeddedModuleHost(QWidget* container, QBoxLayout* layout, std::function<void(QDialog*)> onShown,
                                  std::function<void()> onDismissed, bool viewOnly)
{
    ArmedModuleHost& host = armedHost();
    host.container = container;
    host.layout = layout;
    host.onShown = std::move(onShown);
    host.onDismissed = std::move(onDismissed);
    host.viewOnly = viewOnly;
}

void UiKit::clearArmedModuleHost()
{
    armedHost() = ArmedModuleHost();
}

bool UiKit::isModuleHostArmed()
{
    return armedHost().armed();
}

bool UiKit::isModuleHostArmedViewOnly()
{
    // The flag counts just while a host is armed.
    return armedHost().armed() && armedHost().viewOnly;
}

void UiKit::markReadOnlyButton(QAbstractButton* button, bool readOnly)
{
    if (button)
        button->setProperty(kReadOnlyProperty, readOnly);
}

bool UiKit::writeAllowed(const PermissionMatrix& active, const QString& featureKey, QWidget* toastParent)
{
    // Access levels are compared by order, so a level above FullAccess would pass too. The check
    // does not look at the armed host, so it holds for dialogs run modally as well.
    if (active.effectiveLevel(featureKey) >= AccessLevel::FullAccess)
        return true;
    showToast(toastParent, QStringLiteral("Restricted"),
              QStringLiteral("Your role can view these records but not change them."), true);
    return false;
}

int UiKit::execModuleDialog(QDialog& dialog)
{
    ArmedModuleHost& host = armedHost();
    if (!host.armed())
        return dialog.exec();

    // Everything is moved or copied out before the host is reset. The reset comes before the
    // dialog runs, so a dialog opened from inside this one runs modally unless the host is armed
    // again.
    QPointer<QWidget> container = host.container;
    QPointer<QBoxLayout> layout = host.layout;
    auto onShown = std::move(host.onShown);
    auto onDismissed = std::move(host.onDismissed);
    const bool viewOnly = host.viewOnly;
    host = ArmedModuleHost();

    QEventLoop loop;
    QPointer<EmbeddedDialogDetacher> detacher;
    // Has to be made before the dialog gets this parent: Qt deletes children in the order they
    // were added.
    if (container)
        detacher = new EmbeddedDialogDetacher(container, &dialog, &loop);

    dialog.setObjectName(QStringLiteral("EmbeddedModuleCanvas"));
    dialog.setParent(nullptr);
    dialog.setWindowFlags(Qt::Widget);
    dialog.setModal(false);
    dialog.setParent(container.data(), Qt::Widget);
    // Size limits the dialog set for itself as a window would keep it from filling the container.
    dialog.setMinimumSize(0, 0);
    dialog.setMaximumSize(16777215, 16777215);
    dialog.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    if (dialog.layout())
        dialog.layout()->setContentsMargins(24, 18, 24, 18);

    ModuleDialogPolish::polishModuleDialog(&dialog);
    if (viewOnly)
        applyViewOnlyRules(dialog);
    hideOwnCloseButtons(dialog);

    if (layout)
        layout->addWidget(&dialog, 1);
    // setParent() hides a widget, so it must be shown again explicitly.
    dialog.show();

    QPointer<QDialog> alive(&dialog);
    // A quit sent before exec() is lost, so these connections serve just the wait itself. An
    // earlier finish is caught by the isHidden() test, which, unlike isVisible(), is not misled by
    // a container that is itself hidden.
    QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    QObject::connect(&dialog, &QObject::destroyed, &loop, &QEventLoop::quit);
    if (onShown)
        onShown(&dialog);
    // The callback may already have finished the dialog or torn the view down.
    if (alive && !dialog.isHidden())
        loop.exec();

    // Null if the container has already deleted it. Otherwise its destructor takes the dialog out
    // here.
    delete detacher.data();
    // The dialog was deleted during the callback or the wait, so the reference must not be touched
    // again; the caller gets Rejected.
    if (!alive) {
        if (onDismissed)
            onDismissed();
        return QDialog::Rejected;
    }
    if (layout)
        layout->removeWidget(&dialog);
    // Needed where no detacher did it, and harmless after one. The dialog is out of the container
    // before onDismissed runs, so that callback may clear or refill the container.
    dialog.hide();
    dialog.setParent(nullptr);
    if (onDismissed)
        onDismissed();
    return dialog.result();
}

} // namespace zuvenika
