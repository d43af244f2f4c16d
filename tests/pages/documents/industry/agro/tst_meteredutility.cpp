// The metered utility member on the real documents page: its rows of the cases it shares
// (MonthRunDeskCases.h).
#include "../MonthRunDeskCases.h"

class TstMeteredUtility : public MonthRunDeskCases
{
public:
    TstMeteredUtility() { select(int(FfMetered)); }
};

ZUVENIKA_TEST_MAIN(TstMeteredUtility)
