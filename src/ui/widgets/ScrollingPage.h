#pragma once

class QVBoxLayout;
class QWidget;

namespace zuvenika {

// A page's column of rows inside a scroll area that fills the page: where the window is lower than
// the page's rows need (its tables keeping five rows each), the page scrolls up and down instead of
// squeezing them; where it is taller, the rows stretch as in a plain column. Never sideways.
class ScrollingPage
{
public:
    ScrollingPage() = delete;

    // Builds the scroll area on `page` (which must have no layout yet) and returns the column to
    // lay the page's rows in.
    static QVBoxLayout* column(QWidget* page);
};

} // namespace zuvenika
