// The dredging member on the real documents page: its rows of the cases it shares
// (CertifyGateCases.h).
#include "../CertifyGateCases.h"

class TstDredging : public CertifyGateCases
{
public:
    TstDredging() { select(QStringLiteral("MRN-DRG")); }
};

ZUVENIKA_TEST_MAIN(TstDredging)
