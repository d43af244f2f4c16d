// The land plots member on the real documents page: its rows of the cases it shares
// (RowStepRegisterCases.h).
#include "../RowStepRegisterCases.h"

class TstLandPlots : public RowStepRegisterCases
{
public:
    TstLandPlots() { select(int(AsspPlot)); }
};

ZUVENIKA_TEST_MAIN(TstLandPlots)
