#pragma once

#include "ui/registers/RegisterField.h"

#include <span>

namespace zuvenika {

struct FamilyDescriptor;

// One column of a register's table.
struct RegisterColumn
{
    enum class Fit : unsigned char {
        Contents, // as wide as its header and the rows a screen shows
        Stretch,  // shares the spare width with the other stretching columns
        Buttons,  // row buttons: `width` wide (at least its header's), fixed
        Widgets,  // widened to the row widgets as they are made
        Actions,  // as wide as its header at each fill, then widened to the row widgets as they are made
        Painted,  // row actions drawn in the cell (RegisterRow::addAction), no widget per row: sized
                  // as Actions, or `width` wide when given, widened to the buttons; the table then
                  // takes the keyboard focus to reach them
        Width,    // `width` wide to start with; the user may drag it (with horizontalScroll, the table
                  // then scrolls sideways rather than pushing the last columns out of sight)
    };
    const char* title = "";
    Fit fit = Fit::Contents;
    int width = 0;
    // Painted: above 0, the cell's buttons share its width this far from its sides, as a row
    // button in a cell of its own fills it (RegisterDialog::rowButton, 6); else packed at the left.
    int spreadMargin = 0;
};

// How one register or counter desk is laid out, as data: the frame they share (window, header,
// form, record table, the closing button) is built from it by RegisterDialog. A register or desk is
// such a descriptor, written with designated initialisers (what it leaves out takes the default
// below), and hand-writes only its own actions and how a record reads as a row.
struct RegisterFrame
{
    enum class Header : unsigned char {
        None,
        TitleRow,  // a title label (headerStyle, or the object name headerName), a stretch and the
                   // header actions; the caption (PageSubtitle) below the row
        CardTitle, // one guide label (object name CardTitle)
        Badge,     // a glyph badge beside a SectionTitle title over a Caption text; the header action
                   // at the right
        Titles,    // a CardTitle over a Caption (by their role), the header action at the right
        Guide,     // the kit's guide banner (title, caption, steps, glyph, accent) and the header action
    };
    // What a stored list the register shows that cannot be read does to it, besides the "Records
    // unreadable" warning once it shows.
    enum class Unreadable : unsigned char {
        Lock, // nothing is offered to change (write actions disabled, as for a view-only role)
        Warn, // the warning only; the store still refuses to write over the list
    };
    // How it opens: at its minimum (and what its contents need), at `open` size, at `open` or
    // larger where the form needs it (never beyond a 1366 x 768 screen), or at `open` as far as the
    // screen allows.
    enum class Opening : unsigned char { Minimum, Resize, Fit, Screen };
    struct Size
    {
        int width = 0, height = 0;
    };
    struct Margins
    {
        int left = 24, top = 20, right = 24, bottom = 20;
    };

    const char* title = "";
    Size minimum{900, 600};
    Size open{};
    Opening opening = Opening::Minimum;
    // The minimum grows to what the laid-out contents need, so no control is squeezed below its text.
    bool minimumFitsContents = false;
    Margins margins{};
    int spacing = 12;

    Header header = Header::CardTitle;
    const char* headerText = nullptr;
    const char* headerStyle = nullptr;
    const char* headerName = nullptr;
    const char* captionText = nullptr;
    const char* guideSteps = nullptr;
    char32_t badgeGlyph = 0;
    int badgeSize = 42;
    bool badgeOnTop = true;  // the badge at the top of the header (else centred)
    bool titleWraps = false; // Badge, TitleRow: the title wraps
    int titleStretch = 0;    // TitleRow: the title's share of the row's spare width
    int headerSpacing = 12;
    const char* accent = "#4F46E5";
    // Buttons at the header's right (the first one is headerButton()), at its top when asked.
    std::span<const RegisterAction> headerActions = {};
    bool headerActionsOnTop = false;

    RegisterForm form{};
    // The form is made before the table and the closing button, so the focus starts in it (a desk);
    // otherwise after them (the registers, whose focus starts on the closing button).
    bool formFirst = false;
    // A second form below the table, above the closing row.
    RegisterForm footer{};
    // A form too tall to leave the table its rows (five, or all when fewer) on a laptop's screen
    // scrolls within the dialog instead; the table keeps them.
    bool formScrolls = false;

    std::span<const RegisterColumn> columns = {};
    int rowHeight = 44;
    bool horizontalScroll = false; // most registers have none
    // Rows grow to fit their texts (at least rowHeight), each as it comes into view; off, every
    // row keeps rowHeight and a long text is elided.
    bool fittedRows = true;
    bool wrapText = true; // off: one line a cell, elided

    // How it closes: its closing button at the right, or OK (okText, the action the register
    // connects) and Cancel.
    enum class Closing : unsigned char { Button, OkCancel };
    Closing closing = Closing::Button;
    const char* closeText = "Close";
    int closeMinHeight = 0;
    const char* okText = "OK";
    const char* tableName = nullptr; // the table's object name

    // The right every write checks when it runs; below full access the register opens view-only.
    const char* writeKey = "inventory.stock_adjust";
    // The tool tip of a write button disabled for a view-only role.
    const char* viewOnlyTip = "View-only access for your current role";
    // The families whose stored lists it shows, checked as it opens.
    const FamilyDescriptor* family = nullptr;
    const FamilyDescriptor* alsoFamily = nullptr;
    Unreadable unreadable = Unreadable::Lock;
    // A register of the team's own records: with no staff member stored it does not open, and the
    // warning "No Team Members Yet" with this detail shows on the page instead.
    const char* noMembersDetail = nullptr;
};

} // namespace zuvenika
