#include "mainwindow/MainWindow.h"

#include "store/TenantConfig.h"
#include "store/VaultDatabase.h"
#include "ui/UiKit.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace zuvenika {

MainWindow::MainWindow(VaultDatabase* store, ApiClient* apiClient, SyncEngine* syncEngine, QWidget* parent)
    : QMainWindow(parent)
    , store(store)
    , api(apiClient)
    , sync(syncEngine)
{
    UiKit::installRovezNumericInputFilter(QCoreApplication::instance());
    setWindowTitle(QStringLiteral("Zuvenika Rovez"));
    resize(1100, 720);

    auto* canvas = new QWidget(this);
    auto* column = new QVBoxLayout(canvas);
    column->setContentsMargins(28, 22, 28, 22);
    column->setSpacing(18);
    column->addWidget(UiKit::makePageHeader(QStringLiteral("Zuvenika Rovez"),
                                            QStringLiteral("Your local workspace is open on this computer."),
                                            0xF54E, QStringLiteral("#1D4ED8"), canvas));

    auto* card = new QFrame(canvas);
    card->setObjectName(QStringLiteral("Card"));
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(20, 18, 20, 18);
    cardColumn->setSpacing(8);
    auto* title = new QLabel(QStringLiteral("Workspace"), card);
    title->setObjectName(QStringLiteral("SectionTitle"));
    cardColumn->addWidget(title);
    const TenantConfig tenant = store ? store->tenantConfig() : TenantConfig();
    const QString business = tenant.id.isEmpty() ? QString() : tenant.name.trimmed();
    auto* businessLabel = new QLabel(QStringLiteral("Business: ") + (business.isEmpty() ? QStringLiteral("not set up yet") : business), card);
    businessLabel->setTextFormat(Qt::PlainText);
    cardColumn->addWidget(businessLabel);
    auto* folder = new QLabel(QStringLiteral("Data folder: ") + (store ? store->dataDirectory() : QString()), card);
    folder->setObjectName(QStringLiteral("Muted"));
    folder->setTextFormat(Qt::PlainText);
    cardColumn->addWidget(folder);
    requestLabel = new QLabel(QStringLiteral("No request received yet."), card);
    requestLabel->setObjectName(QStringLiteral("Caption"));
    requestLabel->setTextFormat(Qt::PlainText);
    cardColumn->addWidget(requestLabel);
    column->addWidget(card);
    column->addStretch(1);
    setCentralWidget(canvas);
}

MainWindow::~MainWindow() = default;

void MainWindow::handleExternalArgument(const QString& text)
{
    lastArgument = text;
    requestLabel->setText(QStringLiteral("Last request: ") + text);
}

void MainWindow::switchToPage(const QString& key)
{
    pageKey = key;
}

void MainWindow::logout()
{
    if (loggingOut)
        return;
    loggingOut = true;
    if (store)
        store->clearSession();
    emit sessionLoggedOut();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (!loggingOut)
        QCoreApplication::quit();
}

} // namespace zuvenika
