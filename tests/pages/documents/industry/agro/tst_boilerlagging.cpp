// The boiler lagging member on the real documents page: its rows of the cases it shares
// (CertifyGateCases.h).
#include "../CertifyGateCases.h"

class TstBoilerLagging : public CertifyGateCases
{
public:
    TstBoilerLagging() { select(QStringLiteral("TRM-INS")); }
};

ZUVENIKA_TEST_MAIN(TstBoilerLagging)
