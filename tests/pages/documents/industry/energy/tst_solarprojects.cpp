// The solar projects member on the real documents page: its rows of the cases it shares
// (RowStepRegisterCases.h).
#include "../RowStepRegisterCases.h"

class TstSolarProjects : public RowStepRegisterCases
{
public:
    TstSolarProjects() { select(int(AsspSolar)); }
};

ZUVENIKA_TEST_MAIN(TstSolarProjects)
