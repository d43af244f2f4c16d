#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace zuvenika {

// Asks the owner what to reset and for the two confirmations: the typed word and the password.
// It checks nothing itself; the settings page does, before anything is sent.
class ResetShopDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr const char* kConfirmationWord = "RESET";

    explicit ResetShopDialog(QWidget* parent = nullptr);

    // "transactions_only" or "full".
    QString scope() const;
    QString confirmation() const;
    QString password() const;

private:
    QComboBox* scopeBox = nullptr;
    QLineEdit* wordEdit = nullptr;
    QLineEdit* passwordEdit = nullptr;
};

} // namespace zuvenika
