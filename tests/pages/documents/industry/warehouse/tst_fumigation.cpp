// The fumigation member on the real documents page: its rows of the cases it shares
// (ServiceBillingCases.h).
#include "../ServiceBillingCases.h"

class TstFumigation : public ServiceBillingCases
{
public:
    TstFumigation() { select(int(SbrFumigation)); }
};

ZUVENIKA_TEST_MAIN(TstFumigation)
