#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace zuvenika {

struct SupplierPurchaseReturn;
class RegisterDialog;
class VaultDatabase;

// The supplier purchase-return register: a quantity of one catalogue item sent back to a supplier
// on a numbered debit note, settled against the supplier's open bills or as a refund, each note
// exportable as an A4 PDF. The items and suppliers offered are those read as it opened.
class PurchaseReturnsDialog
{
public:
    // What writes one debit note to a path; true only when it wrote the file.
    using WritePdf = std::function<bool(const SupplierPurchaseReturn&, const QString&)>;

    // Runs the register on the page (nothing at no access to its key, after the "Restricted"
    // warning; "Catalog Empty" without items); `recorded` runs after every return (the page
    // refreshes).
    static void run(VaultDatabase& db, QWidget* page, const std::function<void()>& recorded, WritePdf writePdf);

    // The debit note's document, every value escaped; `business` is the shop's name.
    static QString debitNoteHtml(const SupplierPurchaseReturn& ret, const QString& business);
    // The file name a note is proposed under: its number and "_DebitNote.pdf", made safe.
    static QString proposedFileName(const SupplierPurchaseReturn& ret);

private:
    PurchaseReturnsDialog(RegisterDialog& dialog, std::function<void()> recorded, WritePdf writePdf);
    void fillChoices();
    void fill();
    void issue();
    void exportNote(const SupplierPurchaseReturn& ret);

    RegisterDialog& dialog;
    std::function<void()> recorded;
    WritePdf writePdf;
};

} // namespace zuvenika
