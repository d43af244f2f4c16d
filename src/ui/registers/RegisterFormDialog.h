#pragma once

#include "ui/registers/RegisterFormFields.h"

#include <QDialog>

#include <functional>
#include <span>
#include <memory>

class QPushButton;

namespace zuvenika {

// A modal form over a register or desk, as data: its title and size, its fields as rows of labels
// and fields, and how it is confirmed.
struct RegisterSheet
{
    enum class Buttons : unsigned char {
        Standard, // the standard OK and Cancel
        Primary,  // OK as a PrimaryBtn with okText, and Cancel
        Row,      // Cancel and a PrimaryBtn with okText at the right of a row of their own
    };
    const char* title = "";
    int minWidth = 0;
    int openWidth = 0;                                // 0: as laid out
    int left = 20, top = 18, right = 20, bottom = 18; // left below 0: the style's margins
    int spacing = 0;                                  // between the rows and the buttons (0: the style's)
    RegisterForm form{};
    Buttons buttons = Buttons::Standard;
    const char* okText = "OK";
    // A prompt for evidence a check reads: every field starts empty, and OK is enabled only while
    // each holds a value, followed as they are typed: a text not blank; a text field with a range
    // a number within it, typed in the English form (RegisterFormFields::value reads it).
    bool evidence = false;
};

// The dialog of a RegisterSheet. OK runs the check set with setCheck (none: it accepts at once)
// and accepts only when the check passes, so a refusal keeps what was typed.
class RegisterFormDialog : public QDialog
{
public:
    RegisterFormDialog(const RegisterSheet& sheet, QWidget* over, const QString& currency);
    ~RegisterFormDialog() override;

    RegisterFormFields& fields() const { return *form; }
    QPushButton* okButton() const { return ok; }
    void setCheck(std::function<bool()> passes) { check = std::move(passes); }

private:
    // Evidence: the fields emptied and OK following whether every one holds a value.
    void followEvidence();
    bool evidenceGiven() const;

    std::span<const RegisterField> table; // the sheet's fields, as data
    std::unique_ptr<RegisterFormFields> form;
    QPushButton* ok = nullptr;
    std::function<bool()> check;
};

} // namespace zuvenika
