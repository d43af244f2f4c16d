// The waste skips member on the real documents page: its rows of the cases it shares
// (RowStepRegisterCases.h).
#include "../RowStepRegisterCases.h"

class TstWasteSkips : public RowStepRegisterCases
{
public:
    TstWasteSkips() { select(int(AsspSkip)); }
};

ZUVENIKA_TEST_MAIN(TstWasteSkips)
