// The staff ID section: the numbering scheme and its parts, with a live preview of the next free
// number.
#include "pages/settings/SettingsPage.h"

#include "services/EmpNumberGenerator.h"
#include "store/VaultCore.h"
#include "ui/UiKit.h"
#include "ui/forms/ResponsiveFormGrid.h"
#include "ui/widgets/TypedNumberBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace zuvenika {

// Lays out the scheme, its parts, the preview and the Save button. Edits here change only the
// preview; nothing is stored until saveNumberingSettings runs.
void SettingsPage::buildNumbering()
{
    QWidget* parent = sectionWidget(Numbering);
    QVBoxLayout* card = addCard(Numbering, QStringLiteral("Staff ID Numbering Format"),
                                QStringLiteral("How new staff members' IDs are made. The preview shows the next free number."));
    auto* grid = new ResponsiveFormGrid(220, 3, parent);
    numbering.scheme = new QComboBox(parent);
    numbering.scheme->setObjectName(QStringLiteral("NumberingScheme"));
    // The visible text is the title, with the sample in brackets when there is one, while the key
    // is kept as item data. Loading and saving go by that key, so titles can be reworded freely.
    for (const EmpNumberScheme& s : EmpNumberGenerator::availableSchemes())
        numbering.scheme->addItem(s.sample.isEmpty() ? s.title : QStringLiteral("%1 (%2)").arg(s.title, s.sample), s.key);
    grid->addField(QStringLiteral("Scheme"), control(Numbering, numbering.scheme), true);
    // Takes the member pointer by reference, so the new edit lands in the numbering struct where
    // the load, preview and save code look for it.
    const auto line = [&](QLineEdit*& edit, const char* name, const QString& label) {
        edit = new QLineEdit(parent);
        edit->setObjectName(QString::fromLatin1(name));
        grid->addField(label, control(Numbering, edit));
        connect(edit, &QLineEdit::textChanged, this, &SettingsPage::refreshNumberingPreview);
    };
    // The range is set before the signal is connected. A fresh spin box holds 0, so a range of 2
    // to 8 moves it to 2, and that change must not start a preview of a half-built form.
    const auto spin = [&](QSpinBox*& box, const char* name, const QString& label, int low, int high) {
        box = new TypedWholeBox(parent);
        box->setObjectName(QString::fromLatin1(name));
        box->setRange(low, high);
        grid->addField(label, control(Numbering, box));
        connect(box, &QSpinBox::valueChanged, this, &SettingsPage::refreshNumberingPreview);
    };
    line(numbering.prefix, "NumberingPrefix", QStringLiteral("Prefix"));
    line(numbering.separator, "NumberingSeparator", QStringLiteral("Separator"));
    spin(numbering.padding, "NumberingPadding", QStringLiteral("Digits"), 2, 8);
    spin(numbering.start, "NumberingStart", QStringLiteral("Start number"), 1, 99999999);
    spin(numbering.next, "NumberingNext", QStringLiteral("Next sequence"), 1, 99999999);
    line(numbering.pattern, "NumberingPattern", QStringLiteral("Custom pattern"));
    card->addWidget(grid);
    numbering.manualOverride = new QCheckBox(QStringLiteral("Allow typing a staff ID by hand"), parent);
    numbering.manualOverride->setObjectName(QStringLiteral("NumberingManualOverride"));
    card->addWidget(control(Numbering, numbering.manualOverride));
    // Connected after the items were added, because adding the first item to an empty combo box
    // changes its current index.
    connect(numbering.scheme, &QComboBox::currentIndexChanged, this, &SettingsPage::refreshNumberingPreview);

    auto* row = new QHBoxLayout;
    auto* previewBox = new QVBoxLayout;
    numbering.preview = new QLabel(parent);
    numbering.preview->setObjectName(QStringLiteral("NumberingPreview"));
    // Plain text, because the number contains what the user typed as prefix or separator; a typed
    // tag is shown as it stands instead of being rendered.
    numbering.preview->setTextFormat(Qt::PlainText);
    numbering.error = new QLabel(parent);
    numbering.error->setObjectName(QStringLiteral("NumberingError"));
    numbering.error->setTextFormat(Qt::PlainText);
    numbering.error->setWordWrap(true);
    previewBox->addWidget(numbering.preview);
    previewBox->addWidget(numbering.error);
    row->addLayout(previewBox, 1);
    QPushButton* save = actionButton(Numbering, QStringLiteral("Save"), true);
    save->setObjectName(QStringLiteral("NumberingSave"));
    row->addWidget(save, 0, Qt::AlignTop);
    card->addLayout(row);
    connect(save, &QPushButton::clicked, this, &SettingsPage::saveNumberingSettings);
}

// Fills the fields from the stored configuration with the preview held back, then draws the
// preview once. Otherwise it would be worked out again after nearly each field, from a mix of old
// and new values.
void SettingsPage::loadNumbering()
{
    const bool wasLoading = loading;
    loading = true;
    const EmpNumberConfig c = EmpNumberGenerator::loadConfig(core);
    // findData gives -1 for a stored key that the list does not offer; the first scheme is shown
    // then.
    const int at = numbering.scheme->findData(c.scheme);
    numbering.scheme->setCurrentIndex(at >= 0 ? at : 0);
    numbering.prefix->setText(c.prefix);
    numbering.separator->setText(c.separator);
    numbering.padding->setValue(c.paddingDigits);
    numbering.start->setValue(c.startNumber);
    numbering.next->setValue(c.nextSequence);
    numbering.pattern->setText(c.customPattern);
    numbering.manualOverride->setChecked(c.allowManualOverride);
    loading = wasLoading;
    refreshNumberingPreview();
}

// The one place where the fields become a configuration. Preview and save both use it, so the
// number shown follows the same normalised values that are stored. The separator is not trimmed,
// which lets a space serve as one.
EmpNumberConfig SettingsPage::numberingFromScreen() const
{
    EmpNumberConfig c;
    c.scheme = numbering.scheme->currentData().toString();
    c.prefix = numbering.prefix->text().trimmed();
    c.separator = numbering.separator->text();
    c.paddingDigits = numbering.padding->value();
    c.startNumber = numbering.start->value();
    c.nextSequence = numbering.next->value();
    c.customPattern = numbering.pattern->text().trimmed();
    c.allowManualOverride = numbering.manualOverride->isChecked();
    c.normalise();
    return c;
}

void SettingsPage::refreshNumberingPreview()
{
    ensureBuilt();
    // Returns during a load, when the fields are only partly filled, and while the preview label
    // does not exist yet.
    if (loading || !numbering.preview)
        return;
    const EmpNumberConfig c = numberingFromScreen();
    // Set again on each refresh because it depends on the chosen scheme as well as on the
    // section's level: the pattern is open only for "custom_pattern" at level 2.
    numbering.pattern->setEnabled(c.scheme == QLatin1String("custom_pattern") && frames[Numbering].level == 2);
    QString error;
    // The unsaved configuration is passed in, so the preview answers for what is on screen and not
    // for what is stored.
    const QString next =
        EmpNumberGenerator::previewNext(core, QStringLiteral("Sales"), QStringLiteral("Cashier"), QDate(), &c, &error);
    if (c.scheme == QLatin1String("manual"))
        numbering.preview->setText(QStringLiteral("Staff IDs are typed by hand."));
    else
        numbering.preview->setText(next.isEmpty() ? QStringLiteral("Next staff ID: —") : QStringLiteral("Next staff ID: ") + next);
    numbering.error->setText(error);
    numbering.error->setVisible(!error.isEmpty());
}

bool SettingsPage::saveNumberingSettings()
{
    ensureBuilt();
    if (!writeAllowed(Numbering))
        return false;
    // On success the section is loaded again, which shows the values as stored after normalising.
    // On failure the typed values stay in the fields for another try.
    const bool stored = EmpNumberGenerator::saveConfig(core, numberingFromScreen());
    reportSave(stored, Numbering);
    if (stored)
        loadNumbering();
    return stored;
}

} // namespace zuvenika
