#include "dialogs/placeholders/PlaceholderModuleDialog.h"

#include "services/placeholders/PlaceholderCalls.h"
#include "store/VaultDatabase.h"
#include "ui/UiKit.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

void run(QWidget* parent, const QString& title, bool asModule)
{
    // Lives on the stack for the whole run; the label, button and layouts belong to it and go with
    // it when the function returns.
    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(QStringLiteral("%1 is not available in this version.").arg(title), &dialog);
    label->setWordWrap(true);
    layout->addWidget(label);
    layout->addStretch(1);
    auto* close = new QPushButton(QStringLiteral("Close"), &dialog);
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(close);
    layout->addLayout(row);
    if (asModule)
        UiKit::execModuleDialog(dialog);
    else
        dialog.exec();
}

} // namespace

void PlaceholderModuleDialog::runModule(QWidget* parent, const QString& title)
{
    run(parent, title, true);
}

void PlaceholderModuleDialog::runModal(QWidget* parent, const QString& title)
{
    run(parent, title, false);
}

void PlaceholderModuleDialog::runStandIn(QWidget* parent, const char* call, const char* title)
{
    PlaceholderCalls::record(QString::fromLatin1(call));
    runModule(parent, QString::fromUtf8(title));
}

void PlaceholderModuleDialog::runStandIn(QWidget* parent, const VaultDatabase* store, StandInGuard guard,
                                         const char* call, const char* title)
{
    // isOpen() is asked only of a store that is there, and only for the Open guard; under Store a
    // closed store passes.
    if (!store || (guard == StandInGuard::Open && !store->isOpen()))
        return;
    runStandIn(parent, call, title);
}

} // namespace zuvenika
