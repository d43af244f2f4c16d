#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zuvenika {

class AuthWindow;
struct ApiResponse;

// The modal dialog behind "Forgot / Reset password?": a reset code from the cloud account service,
// then the code and the new password back to it. With the cloud out of reach, the owner account
// of this computer can be reset when the backup passphrase is typed into the code field.
class PasswordResetDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PasswordResetDialog(AuthWindow* window);

    // The settings key of the wrong-passphrase back-off of the offline reset.
    static QString backoffKey();

    QLineEdit* emailEdit = nullptr;
    QPushButton* sendButton = nullptr;
    QLineEdit* codeEdit = nullptr;
    QLineEdit* newPasswordEdit = nullptr;
    QLineEdit* confirmPasswordEdit = nullptr;
    QPushButton* resetButton = nullptr;
    QLabel* statusLine = nullptr;

private:
    void build();
    void onSendClicked();
    void onResetClicked();
    void handleResetReply(const ApiResponse& reply, const QString& email, const QString& code,
                          const QString& password);
    // The offline reset; false when it does not apply to this e-mail (a message is shown otherwise).
    bool tryLocalReset(const QString& email, const QString& code, const QString& password);
    void finishReset(const QString& email, const QString& password, const QString& notice);
    void showStatus(const QString& text, bool error);
    bool applyServerAddress();

    AuthWindow* window = nullptr;
};

} // namespace zuvenika
