// The auction lots member on the real documents page: its rows of the cases it shares
// (RowStepRegisterCases.h).
#include "../RowStepRegisterCases.h"

class TstAuctionLots : public RowStepRegisterCases
{
public:
    TstAuctionLots() { select(int(AsspAuction)); }
};

ZUVENIKA_TEST_MAIN(TstAuctionLots)
