// The franchise royalty member on the real documents page: its rows of the cases it shares
// (MonthRunDeskCases.h).
#include "../MonthRunDeskCases.h"

class TstFranchiseRoyalty : public MonthRunDeskCases
{
public:
    TstFranchiseRoyalty() { select(int(FfFranchise)); }
};

ZUVENIKA_TEST_MAIN(TstFranchiseRoyalty)
