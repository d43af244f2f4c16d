// The advertising spot member on the real documents page: its rows of the cases it shares
// (ServiceBillingCases.h).
#include "../ServiceBillingCases.h"

class TstAdvertisingSpot : public ServiceBillingCases
{
public:
    TstAdvertisingSpot() { select(int(SbrSpots)); }
};

ZUVENIKA_TEST_MAIN(TstAdvertisingSpot)
