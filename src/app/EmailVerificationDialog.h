#pragma once

#include <QDialog>
#include <QJsonObject>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zuvenika {

class ApiClient;
class AuthWindow;
class VaultDatabase;
struct ApiResponse;

// The modal dialog in which a new owner types the six-digit code mailed for the registration.
// The cloud confirms the code when it can; when it cannot be reached (or fails on its side), the
// code this computer drew is checked here instead. A code the cloud refused is never taken
// locally, and repeated wrong codes make the next attempt wait. Accepted means the account is
// verified; sessionStarted() tells whether a session was stored as well.
class EmailVerificationDialog : public QDialog
{
    Q_OBJECT

public:
    // What the dialog may say about the code: a send was accepted just now, a send was tried and
    // failed, or no send belongs to this opening (a code received earlier).
    enum class Delivery { Sent, NotSent, Earlier };

    // makerNotified: the registration-code service has accepted this registration (only then does
    // the notice say the maker was notified).
    EmailVerificationDialog(AuthWindow* window, const QJsonObject& request, const QString& expectedCode,
                            Delivery delivery = Delivery::Earlier, const QString& notSentReason = QString(),
                            bool makerNotified = false);

    // The registration-code service accepted the registration after the dialog opened.
    void noteMakerNotified();

    // Why no code went out, from the replies of the cloud and of the registration-code service.
    static QString notSentReason(const ApiResponse& cloud, const ApiResponse& codeService);

    // Six decimal digits, 100000 to 999999, from the system's secure random source.
    static QString drawCode();
    // The settings key of the wrong-code back-off of an address.
    static QString backoffKey(const QString& email);

    QString email() const { return ownerEmail; }
    bool sessionStarted() const { return startedSession; }

    // The reply of "/auth/verify-email" for the six digits sent.
    void completeEmailVerification(const ApiResponse& reply, const QString& digits);

    QLineEdit* codeEdit = nullptr;
    QLabel* notice = nullptr;
    QLabel* statusLine = nullptr;
    QPushButton* resendButton = nullptr;
    QPushButton* verifyButton = nullptr;

private:
    void build();
    void showDelivery(Delivery delivery, const QString& reason);
    void showNotice(Delivery delivery, const QString& reason);
    void onResendClicked();
    void onVerifyClicked();
    void finishResend(bool sent, const QString& reason);
    void showStatus(const QString& text, bool error);
    bool completeLocalAccount(QString* error);
    bool localCodeMatches(const QString& digits) const;
    void forgetLocalCode();
    QJsonObject resendCodeRequest() const;

    AuthWindow* window = nullptr;
    VaultDatabase* db = nullptr;
    ApiClient* api = nullptr;
    QString ownerEmail;
    QString businessName;
    QJsonObject request;
    QString expectedCode;
    bool startedSession = false;
    bool makerNotified = false;
    Delivery shownDelivery = Delivery::Earlier;
};

} // namespace zuvenika
