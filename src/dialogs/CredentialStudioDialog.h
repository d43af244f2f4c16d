#pragma once

#include "core/CredentialOptions.h"
#include "store/staff/StaffMember.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace zuvenika {

class SegmentedBar;
class VaultDatabase;

// The credential card studio for one staff member: the card kind and one of the eighteen themes
// (it opens on the theme saved as the default), a live preview, "Save as Default Theme", "Save
// Card" (which issues the serial and dates the member still lacks and stores the member, so the
// staff page hears dataChanged()) and "Export PDF..." of this card on an A4 sheet.
class CredentialStudioDialog : public QDialog
{
    Q_OBJECT
public:
    CredentialStudioDialog(VaultDatabase* db, const StaffMember& member, CredentialType type,
                           QWidget* parent = nullptr);

    CredentialOptions options() const { return current; }
    // The member as the studio holds it: after "Save Card", as it was stored.
    StaffMember member() const { return holder; }
    // The theme the setting names: a whole number from 0 to 17, else 0.
    static int storedDefaultTheme(const VaultDatabase* db);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildButtons(QVBoxLayout* layout); // export, close and save
    // The theme picker, the card's serial and expiry, the default-theme button and the note.
    QFrame* buildControls();
    void refreshPreview();
    void saveDefaultTheme();
    void saveCard();
    void exportPdf();

    VaultDatabase* db = nullptr;
    StaffMember holder;
    CredentialOptions current;
    QString businessName;
    SegmentedBar* kindBar = nullptr;
    QComboBox* themePicker = nullptr;
    QLabel* preview = nullptr;
    QLabel* serialLabel = nullptr;
    QLabel* expiryLabel = nullptr;
};

} // namespace zuvenika
