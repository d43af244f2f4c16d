// The RO plant member on the real documents page: its rows of the cases it shares
// (CertifyGateCases.h).
#include "../CertifyGateCases.h"

class TstRoPlant : public CertifyGateCases
{
public:
    TstRoPlant() { select(QStringLiteral("STP-DES")); }
};

ZUVENIKA_TEST_MAIN(TstRoPlant)
