#pragma once
// A dialog built on the dialog builder as the harness that runs every one of them alike sees it: how
// its page opens it, its frame, and its own worked values (inputs that pass its gate, the toast and
// row they give, what a client typed alone is refused with). Each member's rows are in a file of
// its own beside its tests, <Stem>Cases.h defining k<Stem>Cases; IndustryDialogRegistry.h gathers
// them.

#include "IndustryDialogDriver.h"
#include "JoinedRows.h"
#include "NamedBox.h"
#include "RecordBuilders.h"

#include "pages/documents/DocumentsPage.h"
#include "pages/inventory/InventoryPage.h"
#include "pages/pos/PosPage.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "ui/registers/RegisterDialog.h"

#include <QSize>
#include <QStringList>

#include <initializer_list>

namespace zuvenika::test {

// The three host pages over one store.
struct IndustryPages
{
    PosPage* pos = nullptr;
    InventoryPage* inventory = nullptr;
    DocumentsPage* documents = nullptr;
};

struct BuiltDialog
{
    const char* code;
    void (*open)(IndustryPages&);
    const char* title;
    QSize size;
    std::initializer_list<const char*> headers;
    const char* familyPrefix;
    int (*stored)(VaultDatabase&, const QString& tenant);
    // Worked values: the client typed into the first line edit, the rest entered to pass the gate;
    // the toast title before the record number, the number's prefix and the detail's prefix.
    void (*passing)(QDialog*);
    const char* doneTitle;
    const char* numberPrefix;
    const char* doneDetail;
    // A client typed and nothing else touched: the refusal's title and text (none: nothing the
    // form can take is refused).
    const char* blockedTitle;
    const char* blockedText;
    int moneyColumn; // -1: the dialog shows no money

    // The card under a header (else the compact row): its minimum size is `size`, and its
    // heading starts with `heading`.
    const char* heading = nullptr;
    // Where the toast names the document issued rather than the record: the record's number prefix.
    const char* recordPrefix = nullptr;
    // The client's text after a success: emptied, or kept for the next record of the same client.
    bool keepsClient = false;
    // What follows the client in the second column.
    const char* clientJoin = " \u00B7 ";
    // With no gate to refuse a client typed alone, what makes the store refuse instead.
    void (*refusing)(QDialog*) = nullptr;
    // A card's table rows this high (0: 46) with this column stretched; a guide banner over the
    // card whose title is `heading` (24, 20, 24, 20 about everything) in place of the heading
    // line; a primary button that shows no icon.
    int rowHeight = 0;
    int stretched = 1;
    bool banner = false;
    bool iconless = false;
    // A row action that a record the worked values made offers, and that succeeds on it: its
    // column, its button as shown, the answers to its prompts (as answerPrompts takes them), and
    // whether the cell paints its buttons rather than holding widgets.
    int rowColumn = -1;
    const char* rowButton = nullptr;
    std::initializer_list<const char*> rowAnswers = {};
    bool rowPainted = false;
    // The text inputs after the client (by place, as `inputs` orders them) that a success empties;
    // every other one keeps what was typed.
    std::initializer_list<int> clearedInputs = {};
    // The client as the store keeps it (none: as typed, trimmed).
    const char* clientShown = nullptr;
    // What a write over a stored list that cannot be read says, for a family that gives no text
    // of its own (none: the frame's text naming the list).
    const char* unreadableText = nullptr;
    // A card that opens at `size` as a starting size the user may shrink, not as its minimum.
    bool starting = false;
    // A row action that asks for its evidence in a form prompt: what is typed into its fields, in
    // turn, before OK.
    std::initializer_list<const char*> rowEvidence = {};
};

// The form's number box with this suffix set to a reading.
inline void catchFlowerReading(QDialog* d, const char* suffix, double value)
{
    for (QDoubleSpinBox* box : inputs<QDoubleSpinBox>(d))
        if (box->suffix() == QString::fromUtf8(suffix))
            box->setValue(value);
}

template <typename Face, typename R>
int countOf(std::vector<R> (Face::*get)(const QString&) const, VaultDatabase& db, const QString& tenant)
{
    return int((db.*get)(tenant).size());
}

inline void typeClient(QDialog* d)
{
    inputs<QLineEdit>(d)[0]->setText(QStringLiteral("  Harness Client Ltd  "));
}

// A form that sells a catalogue item by the name in its first text: the catalogue holds one of
// that name (16 % VAT, stock to spare), added once.
inline void catalogueHoldsTheClient(QDialog* d)
{
    auto* reg = dynamic_cast<RegisterDialog*>(d);
    if (!reg)
        return;
    InventoryItem held;
    if (reg->store().findInventoryItem(reg->tenant(), QStringLiteral("harness-material"), &held))
        return;
    InventoryItem it = makeItem(reg->tenant(), QStringLiteral("harness-material"), QStringLiteral("Harness Client Ltd"),
                                500, 1500, 1000);
    it.tax_rate = 16;
    reg->store().upsertInventoryItem(it, false);
}

} // namespace zuvenika::test
