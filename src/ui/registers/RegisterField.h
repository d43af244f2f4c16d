#pragma once

#include <span>

namespace zuvenika {

// One entry of a list box: the text shown and the value stored with it (none: the entry carries
// no value, only its text).
struct RegisterChoice
{
    const char* shown;
    const char* stored = nullptr;
};

// The ways of paying that most registers offer, in this order.
inline constexpr RegisterChoice kRegisterPaymentMethods[] = {{"M-Pesa"}, {"Cash"}, {"Bank Transfer"}};

// A button of a register or desk, as data: the form's action, the header's, a row's.
struct RegisterAction
{
    enum class Look : unsigned char {
        Primary,     // PrimaryBtn, its glyph white unless glyphColour says otherwise
        Danger,      // DangerBtn
        TableAction, // TableActionBtn
        Plain,       // the style's own button
    };
    const char* text = "";
    char32_t glyph = 0;
    int glyphSize = 12;
    const char* glyphColour = nullptr;
    Look look = Look::Primary;
    // A write: disabled (with the view-only tip) below full access to the frame's write key and
    // over a stored list that cannot be read. Otherwise (an export, a print) usable by every role.
    bool writes = true;
    int height = 0;    // a fixed height (row buttons: 0 is the row button's 28)
    int width = 0;     // a fixed width too (a glyph alone)
    int minHeight = 0; // at least this high
    const char* tip = nullptr;
    const char* name = nullptr; // the object name other than the look's
    // A form row's second button (a month's run): embedded, it stays in view beside the button
    // that opens the record form rather than going into the form with the row's inputs.
    bool besideEntry = false;
};

// A row's PDF export as the registers show it: usable by every role that may open the register.
inline constexpr RegisterAction kRegisterRowPdf{.text = " PDF", .glyph = 0xF1C1, .glyphColour = "#DC2626",
                                                .look = RegisterAction::Look::TableAction, .writes = false, .height = 28};

// One control of a register's or desk's form, as data. Fields are made in the order of their
// table; where each goes is given by its row (and, in a grid, its cell).
struct RegisterField
{
    enum class Kind : unsigned char {
        Text,     // a line edit: text is its placeholder, value its starting text
        Number,   // a number box: text is its name, in a label beside it (never inside its value)
        Money,    // a number box with the currency before its figure (two decimals unless set): text
                  // is its name, as a Number's
        Figure,   // the frame's number box, sized for the figures people type (numberBox)
        Sum,      // the frame's money box, sized likewise (moneyBox)
        Whole,    // a whole-number box: text is its name, as a Number's
        Choice,   // a list box of the choices (or filled by the register)
        Editable, // an editable list box
        Records,  // a list box of records the register fills, as wide as `minimumContents` characters
                  // (28 unless set), its list opening wide enough for every entry
        Date,     // a date box (`dateFormat`, else "yyyy-MM-dd"; calendar popup) starting today plus
                  // `start` days and `startMonths` months
        Check,    // a check box: text is its caption, `start` non-zero checks it
        Label,    // a label: text is its caption
        Action,   // the button `action` describes
        Slot,     // a place the register fills with widgets of its own (RegisterFormFields::slot)
        Stretch,  // spare room in the row, taken by `stretch`
        // A sign-off selector of two choices, the cleared one first (value 1) and the blocking one
        // (value 0): it opens on the blocking one and returns to it after every stored write, so
        // each record asserts its own check.
        SignOff,
        // A measured value a check tests: a number box whose lowest value, one step below
        // `minimum`, shows "\u2014 not measured \u2014" and reads as unset. It opens unset and is
        // unset again after every stored write; a form action refuses to run while it is unset.
        Measured,
    };
    // How a field takes the row's width.
    enum class Width : unsigned char {
        Natural,     // its own size policy
        Fixed,       // its size hint, never more nor less
        Minimum,     // at least its size hint, more when the row has spare room
        Preferred,   // its size hint, less when the row is short of room (a number box beside texts)
        Expanding,   // as much as it can get
        Placeholder, // at least as wide as its placeholder (its only label), then natural
    };

    Kind kind = Kind::Text;
    const char* text = nullptr;
    const char* value = nullptr;
    // A label before it: beside it in a row, in the cell to its left in a grid ("%1" in it stands
    // for the currency).
    const char* label = nullptr;
    const char* name = nullptr;  // its object name
    int row = 0;
    int column = -1; // a grid's cell (the fields of one cell side by side); in a row, the next place
    int columnSpan = 1;
    int stretch = 0;
    double minimum = 0;
    double maximum = 0;
    double start = 0;
    int startMonths = 0;
    int decimals = 2;
    double step = 0;          // a number box's step (0: its own)
    bool groupDigits = false; // a number box shows its thousands separated
    const char* suffix = nullptr;
    const char* dateFormat = nullptr;
    std::span<const RegisterChoice> choices = {};
    int minimumContents = 0; // list boxes: as wide as this many characters, not their longest entry
    Width width = Width::Natural;
    int minimumWidth = 0;
    int maximumWidth = 0;
    int minimumHeight = 0;
    bool alignRight = false; // a lone field in its grid cell, at the cell's right
    bool wide = false;       // a responsive form's field across its whole row
    int spacing = 0;         // on a row's first field: the row's spacing (0: the form's)
    char32_t glyph = 0;      // a line edit: a glyph inside it, before the text, in glyphColour
    const char* glyphColour = nullptr;
    bool clearButton = false;    // a line edit offers its clear button
    const char* style = nullptr; // the field's own style sheet
    const RegisterAction* action = nullptr;
    // A free-text field emptied after the register's action stored its record (clearAfterWrite);
    // every other field keeps its value, ready for the next record.
    bool clearedAfterWrite = false;
    // The box's own name where it shares one label with the boxes beside it ("Qty & Days:"): what a
    // form listing each box under its own label calls it, and a screen reader too.
    const char* caption = nullptr;
};

// A form panel above the table: its look, its spacing and its fields.
struct RegisterForm
{
    enum class Panel : unsigned char {
        CardGrid,    // a Card frame with a grid: labels and fields in cells
        CardRow,     // a Card frame with one horizontal row (rows one under another, when its fields
                     // name more than one)
        SubtlePanel, // a SubtlePanel frame with its rows one under another
        FormRows,    // no frame: a label and its field a row (a modal form's QFormLayout)
        Plain,       // no frame: the rows one under another, straight in the dialog's own layout
        Responsive,  // a label over each field, in as many columns as the width allows (the
                     // fields' parent is that ResponsiveFormGrid; a wide field takes a row)
        Row,         // no frame: one horizontal row straight in the dialog's own layout (a compact
                     // register's input row, which the module host takes into its record-form popup;
                     // rows one under another, when its fields name more than one)
    };
    Panel panel = Panel::SubtlePanel;
    std::span<const RegisterField> fields = {};
    // The panel's margins (16, 12, 16, 12 unless set), the spacing between rows and within each row
    // (0: the panel's own), and a grid's stretching columns (column, stretch).
    int left = 16, top = 12, right = 16, bottom = 12;
    int rowSpacing = 0;
    int spacing = 0;
    int gridHorizontal = 0; // a grid's spacing across and down (0: as `spacing`, else the panel's own)
    int gridVertical = 0;
    int cellSpacing = 0;                     // the spacing of the fields that share a grid cell (0: the box's own)
    std::span<const int> columnStretch = {}; // pairs: column, stretch
    // Once the register has filled its lists: list boxes, number boxes and buttons kept at least as
    // wide as their texts need; list boxes of records (editable, or with values attached) ask room
    // for a short name and take the spare width.
    bool keepWhole = false;
    // Line edits at least as wide as their placeholders, which are often their only labels.
    bool placeholdersWhole = true;
};

} // namespace zuvenika
