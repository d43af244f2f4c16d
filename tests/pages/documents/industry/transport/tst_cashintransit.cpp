// The cash in transit member on the real documents page: its rows of the cases it shares
// (ServiceBillingCases.h).
#include "../ServiceBillingCases.h"

class TstCashInTransit : public ServiceBillingCases
{
public:
    TstCashInTransit() { select(int(SbrCit)); }
};

ZUVENIKA_TEST_MAIN(TstCashInTransit)
