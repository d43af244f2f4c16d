#pragma once

#include "app/EmailVerificationDialog.h"

#include <QDialog>
#include <QJsonObject>
#include <QPointer>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;

namespace zuvenika {

class ApiClient;
struct ApiResponse;
class SegmentedBar;
class SmoothStackedWidget;
class VaultDatabase;

// The window in front of everything: owner sign-in with the cloud account (or, offline, with the
// credentials remembered from an earlier cloud sign-in), staff sign-in with staff ID and PIN, and
// business registration. exec() returns Accepted only after a session has been stored.
class AuthWindow : public QDialog
{
    Q_OBJECT

public:
    AuthWindow(VaultDatabase* db, ApiClient* api, QWidget* parent = nullptr);
    // The window's widgets alone, before there is a store to read: the start-up builds it while
    // the store opens, then hands it the store with attach() before it is shown.
    explicit AuthWindow(QWidget* parent = nullptr);
    ~AuthWindow() override;

    // The store and the cloud client, and what the window takes from them (the cloud address,
    // a registration to resume); once, before the window is shown.
    void attach(VaultDatabase* store, ApiClient* client);
    // Styles every widget and works out the layout ahead of the first show, so that showing the
    // window is only its first paint. Built ahead, it does this while the store still opens.
    void prepareFirstShow();

    // The one reserved address domain of demo accounts, never pre-filled into the forms.
    static QString demoEmailSuffix();
    // Settings keys of an owner address: "email_verified:" and "pending_verify_otp:" + the
    // trimmed address in lower case.
    static QString emailVerifiedKey(const QString& email);
    static QString pendingCodeKey(const QString& email);
    // The time zone a registration sends: the system's when it lies in the country, else the
    // country's main zone, else the system's.
    static QString registrationTimeZone(const QString& countryCode);

public slots:
    void onLoginClicked();
    void onRegisterClicked();
    void onForgotPasswordClicked();
    void onDemoRoleClicked(const QString& role);

private slots:
    void onEnterCodeClicked();

public:
    void switchTab(int index);
    // Builds the registration page now if it is not built yet; the window builds it by itself just
    // after its first paint, when page 1 is opened, or when the form is pre-filled.
    void ensureRegistrationPage();
    void setBusy(bool busy, const QString& message);
    bool tryLocalStaffLogin(const QString& identifier, const QString& pin);
    // Stores a cloud session from a reply body; false (and nothing stored) without a token.
    bool ingestAuthPayload(const QJsonObject& payload);
    // delivery: what the dialog may say about the code (only a send accepted just now is "sent").
    // makerNotified: the registration-code service has accepted the registration.
    bool promptEmailVerificationDialog(const QJsonObject& request, const QString& expectedCode,
                                       EmailVerificationDialog::Delivery delivery = EmailVerificationDialog::Delivery::Earlier,
                                       const QString& notSentReason = QString(), bool makerNotified = false);
    // Takes the cloud address typed on the sign-in page (https, or http to this computer only);
    // false with the reason when it cannot be used.
    bool applyServerAddress(QString* error);
    // The remembered owner (local_owner_email) and, when password is not empty, its salted digest.
    void storeOwnerCredentials(const QString& email, const QString& password);

private:
    void buildWindow();
    QWidget* buildSignInPage();
    QWidget* buildRegistrationScroll();
    void buildRegistrationPage();
    void applyResumeRegistrationPrefill();
    void onCountryChanged(int index);
    QJsonObject buildRegistrationRequest(const QString& code) const;
    void handleRegistrationReply(const QJsonObject& request, const QString& code, const ApiResponse& reply);
    void openVerificationAfterCodeSend(const QJsonObject& request, const QString& code, const ApiResponse& cloud,
                                       const ApiResponse& codeService);
    void handleLoginReply(const QString& identifier, const QString& password, int status, bool ok,
                          const QJsonObject& body, const QString& error);
    bool tryOfflineOwnerLogin(const QString& identifier, const QString& password, bool* handled);
    void rememberOwner(const QString& identifier, const QString& password);
    void forgetRememberedPassword(const QString& identifier);
    bool openLocalOwnerSession();

    int staffRetryAfterSeconds = 0; // set by the last refused staff sign-in
    QScrollArea* registrationScroll = nullptr; // page 1; its form is added by buildRegistrationPage
    bool registrationQueued = false;
    QPointer<QWidget> busyFocus; // the field that had the focus when a call began
    QPointer<EmailVerificationDialog> openVerification; // while the dialog runs
    bool codeServiceAccepted = false; // the registration-code service took the last registration

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

public:
    // Members in the order the rest of the sign-in flows expect them.
    VaultDatabase* db = nullptr;
    ApiClient* api = nullptr;
    SegmentedBar* tabBar = nullptr;
    SmoothStackedWidget* tabStack = nullptr;
    QLineEdit* loginIdentifierEdit = nullptr;
    QLineEdit* loginPasswordEdit = nullptr;
    QWidget* serverPanel = nullptr;
    QLineEdit* serverUrlEdit = nullptr;
    QLineEdit* businessNameEdit = nullptr;
    QComboBox* countryCombo = nullptr;
    QComboBox* currencyCombo = nullptr;
    QComboBox* businessTypeCombo = nullptr;
    QLineEdit* ownerNameEdit = nullptr;
    QLineEdit* registerEmailEdit = nullptr;
    QLineEdit* phoneEdit = nullptr;
    QLineEdit* registerPasswordEdit = nullptr;
    QLineEdit* confirmPasswordEdit = nullptr;
    QLabel* statusLabel = nullptr;
};

} // namespace zuvenika
