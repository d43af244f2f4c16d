// The site dosing member on the real documents page: its rows of the cases it shares
// (ContractRegisterCases.h).
#include "../ContractRegisterCases.h"

class TstSiteDosing : public ContractRegisterCases
{
public:
    TstSiteDosing() { select(int(CqcdDosing)); }
};

ZUVENIKA_TEST_MAIN(TstSiteDosing)
