// The borehole drilling jobs member on the real documents page: its rows of the cases it shares
// (ServiceBillingCases.h).
#include "../ServiceBillingCases.h"

class TstBoreholeDrillingJobs : public ServiceBillingCases
{
public:
    TstBoreholeDrillingJobs() { select(int(SbrBorehole)); }
};

ZUVENIKA_TEST_MAIN(TstBoreholeDrillingJobs)
