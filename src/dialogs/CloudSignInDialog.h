#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zuvenika {

class ApiClient;
class VaultDatabase;
struct ApiResponse;

// Asks the owner who signed in without the cloud for the account password once the cloud can be
// reached, and turns the session into a cloud session in place, so the changes recorded on this
// computer can go out. Accepted means a cloud session is stored; Later leaves everything as it was.
class CloudSignInDialog : public QDialog
{
    Q_OBJECT

public:
    CloudSignInDialog(VaultDatabase* store, ApiClient* api, int waitingChanges, QWidget* parent = nullptr);

    QString email() const { return ownerEmail; }

    QLineEdit* passwordEdit = nullptr;
    QLabel* statusLine = nullptr;
    QPushButton* signInButton = nullptr;
    QPushButton* laterButton = nullptr;

private:
    void onSignInClicked();
    void onReply(const ApiResponse& reply, const QString& password);
    void showError(const QString& text);

    VaultDatabase* store = nullptr;
    ApiClient* api = nullptr;
    QString ownerEmail;
};

} // namespace zuvenika
