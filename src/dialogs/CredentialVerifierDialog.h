#pragma once

#include "store/staff/StaffMember.h"

#include <QDate>
#include <QDialog>
#include <QList>
#include <QString>

class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;

namespace zuvenika {

class VaultDatabase;

// Checks a credential card: the text a scanner typed (or a person did) is searched for its first
// "ZSN-" serial, which is looked up among the tenant's staff and answered VALID, REVOKED, EXPIRED,
// INACTIVE or NOT FOUND, with the holder's name, position, employee number and photo.
class CredentialVerifierDialog : public QDialog
{
    Q_OBJECT
public:
    enum class Verdict { Valid, Revoked, Expired, Inactive, NotFound };

    CredentialVerifierDialog(VaultDatabase* db, QWidget* parent = nullptr);

    // Checks the text as the field's "Verify" does and shows the answer.
    void verify(const QString& scanned);
    Verdict lastVerdict() const { return verdict; }

    // The serial the text carries: its first "ZSN-" serial, trimmed and upper-cased, else the whole
    // trimmed text upper-cased.
    static QString serialIn(const QString& scanned);
    // The verdict on the card of that serial among members, on the day given.
    static Verdict judge(const QList<StaffMember>& members, const QString& serial, const QDate& today,
                         StaffMember* holder = nullptr);
    static QString verdictText(Verdict verdict);

private:
    QHBoxLayout* buildScanRow(); // the scanned text and "Verify"
    QFrame* buildResultPanel();  // the photo, the verdict and the holder's details
    void showWaiting();          // the panel before any card is checked

    VaultDatabase* db = nullptr;
    Verdict verdict = Verdict::NotFound;
    QLineEdit* scanEdit = nullptr;
    QLabel* verdictLabel = nullptr;
    QLabel* reasonLabel = nullptr;
    QLabel* photoLabel = nullptr;
    QLabel* nameLabel = nullptr;
    QLabel* positionLabel = nullptr;
    QLabel* employeeLabel = nullptr;
    QLabel* serialLabel = nullptr;
};

} // namespace zuvenika
