// The quarry dispatch member on the real documents page: its rows of the cases it shares
// (ContractRegisterCases.h).
#include "../ContractRegisterCases.h"

class TstQuarryDispatch : public ContractRegisterCases
{
public:
    TstQuarryDispatch() { select(int(CqcdQuarry)); }
};

ZUVENIKA_TEST_MAIN(TstQuarryDispatch)
