#pragma once

#include "store/documents/FinancialDocument.h"
#include "store/items/InventoryItem.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class QVBoxLayout;

namespace zuvenika {

class ScanGuard;
class VaultDatabase;

// The editor in which one commercial document is written by hand: type, status, party and
// contacts, notes and a table of lines. Everything typed is kept as the installation's one draft
// (for the tenant it was typed in), so the work survives a closed window or a crash. Save checks
// the lines and stores the numbered document before the dialog closes; a refusal keeps it open
// with the work and the draft.
class DocumentEditorDialog : public QDialog
{
    Q_OBJECT
public:
    // workingType: the type the editor opens on; typeGiven: the caller named it (then the draft's
    // own type is not applied).
    DocumentEditorDialog(VaultDatabase* store, const QString& workingType, bool typeGiven, QWidget* parent = nullptr);
    ~DocumentEditorDialog() override;

    // The document stored by an accepted dialog.
    const FinancialDocument& savedDocument() const { return saved; }

    // The party side and the catalogue prices of a type.
    static bool isSupplierParty(const QString& docType);
    static bool usesSupplierPricing(const QString& docType);

public slots:
    void accept() override;

private:
    void buildForm(const QString& workingType);
    // The type, status, party, contact and notes fields; the line items' picker and add button.
    void buildHeadFields(QVBoxLayout* column, const QString& workingType);
    void buildLineHeader(QVBoxLayout* column);
    void refreshPartyChoices(const QString& docType);
    void onPartyPicked(int index);
    void appendLineRow(const QString& description, double quantity, double unitPrice, double taxRate);
    void addLineItem();
    // A scanned code on a purchase order: its item's line (added when the order has none) with
    // its quantity current; a code of no item is said in place.
    void takeScannedCode(const QString& code);
    void autosaveDraft();
    void restoreDraft(bool typeGiven);
    void clearDraft();
    QString currentType() const;
    double cellNumber(int row, int column) const;
    // A line's figures as typed; the running total of them all under the table.
    DocumentLineItem lineAt(int row) const;
    void showTotal();
    FinancialDocument buildDocument() const;

    VaultDatabase* db = nullptr;
    QList<InventoryItem> items; // read once at opening: the picker and the save's matching use it
    bool restoring = true;      // no draft is written while the form is being filled
    FinancialDocument saved;

    QComboBox* typeBox = nullptr;
    QComboBox* statusBox = nullptr;
    QLabel* partyLabel = nullptr;
    QComboBox* partyBox = nullptr;
    QLineEdit* phoneEdit = nullptr;
    QLineEdit* emailEdit = nullptr;
    QLineEdit* notesEdit = nullptr;
    QComboBox* itemPicker = nullptr;
    QTableWidget* lines = nullptr;
    QLabel* totalLabel = nullptr;
    ScanGuard* scanGuard = nullptr; // on while the document is a purchase order
};

} // namespace zuvenika
