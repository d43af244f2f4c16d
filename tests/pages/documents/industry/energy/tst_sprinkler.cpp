// The sprinkler member on the real documents page: its rows of the cases it shares
// (CertifyGateCases.h).
#include "../CertifyGateCases.h"

class TstSprinkler : public CertifyGateCases
{
public:
    TstSprinkler() { select(QStringLiteral("SPR-FIR")); }
};

ZUVENIKA_TEST_MAIN(TstSprinkler)
