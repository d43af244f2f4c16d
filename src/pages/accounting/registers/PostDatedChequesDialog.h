#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace zuvenika {

struct PostDatedChequeRecord;
class RegisterDialog;
class VaultDatabase;

// The post-dated cheque register: cheques held from customers or written to suppliers, logged with
// their maturity dates, marked once they may be banked, and settled with one click as cleared (the
// store posts the receipt or pays the supplier) or bounced (the fee billed back).
class PostDatedChequesDialog
{
public:
    // Runs the register on the page (nothing at no access to its key, after the "Restricted"
    // warning); `settled` runs after every clearing or bounce (the page refreshes).
    static void run(VaultDatabase& db, QWidget* page, const std::function<void()>& settled);

    // Still open and dated on or before today; a date that does not read is never matured.
    static bool matured(const PostDatedChequeRecord& cheque);

private:
    PostDatedChequesDialog(RegisterDialog& dialog, std::function<void()> settled);
    void fill();
    void log();
    void clear(const PostDatedChequeRecord& cheque);
    void bounce(const PostDatedChequeRecord& cheque);
    // A refused settlement: "Not saved", and the table read again (the row may be stale).
    void refusedRow();

    RegisterDialog& dialog;
    std::function<void()> settled;
};

} // namespace zuvenika
