// Placeholder entry: opens the store in the user's data folder and shows a plain window.
#include "store/VaultDatabase.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QStandardPaths>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Zuvenika"));
    QApplication::setApplicationName(QStringLiteral("Zuvenika Rovez"));

    zuvenika::VaultDatabase store;
    QString error;
    if (!store.open(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), &error)) {
        QMessageBox::critical(nullptr, QStringLiteral("Unable to Open Workspace"),
                              QStringLiteral("Zuvenika Rovez could not open your local workspace folder:\n") + error);
        return 1;
    }
    QLabel window(QStringLiteral("Zuvenika Rovez — workspace open."));
    window.setMinimumSize(480, 240);
    window.setAlignment(Qt::AlignCenter);
    window.show();
    const int rc = app.exec();
    store.close();
    return rc;
}
