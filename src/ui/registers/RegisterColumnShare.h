#pragma once

#include <vector>

class QAbstractItemView;

namespace zuvenika {

// How a register's text columns give way to a table too narrow for all of its columns: the widest
// first, down to the next widest, and so on, none below its floor. A text wraps only between
// words, so a floor that keeps a column's words whole is measured here too.
class RegisterColumnShare
{
public:
    RegisterColumnShare() = delete;

    struct Column
    {
        int column;
        int width;
        int floor;
    };
    // Takes up to `excess` from the columns' widths; returns what they could not give.
    static int giveWay(std::vector<Column>& columns, int excess);
    // The widest word of the column's first `rows` rows, with the cell's padding and margins (0 when
    // they hold no text): in the view's font, a tenth to spare for bold texts; or, asDrawn, each in
    // the font its cell is drawn in, the blanks before its text and its glyph or picture included.
    static int widestWord(const QAbstractItemView* view, int column, int rows, bool asDrawn = false);
};

} // namespace zuvenika
