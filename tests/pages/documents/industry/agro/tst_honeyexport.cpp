// The honey export member on the real documents page: its rows of the cases it shares
// (CertifyGateCases.h).
#include "../CertifyGateCases.h"

class TstHoneyExport : public CertifyGateCases
{
public:
    TstHoneyExport() { select(QStringLiteral("APY-HNY")); }
};

ZUVENIKA_TEST_MAIN(TstHoneyExport)
