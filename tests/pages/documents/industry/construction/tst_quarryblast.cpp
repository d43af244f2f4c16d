// The quarry blast member on the real documents page: its rows of the cases it shares
// (CertifyGateCases.h).
#include "../CertifyGateCases.h"

class TstQuarryBlast : public CertifyGateCases
{
public:
    TstQuarryBlast() { select(QStringLiteral("MNR-BLS")); }
};

ZUVENIKA_TEST_MAIN(TstQuarryBlast)
