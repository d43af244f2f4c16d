#pragma once

namespace zuvenika {

// One block placed on a page: where it lies, in page units of the 2100 x 2970 sheet.
struct ReportPageBlock
{
    enum Kind : int { Header = 0, TableTitle = 1, TableHeader = 2, TableRow = 3, TableEnd = 4, Certification = 5 };

    int kind = Header;
    int tableIndex = -1;    // -1 for Header and Certification
    int rowIndex = -1;      // the row of a TableRow, else -1
    bool continued = false; // a TableTitle or TableHeader repeated at the top of a following page
    double top = 0;
    double height = 0;
};

} // namespace zuvenika
