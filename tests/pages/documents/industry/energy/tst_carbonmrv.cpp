// The carbon MRV member on the real documents page: its rows of the cases it shares
// (CertifyEvidenceCases.h).
#include "../CertifyEvidenceCases.h"

class TstCarbonMrv : public CertifyEvidenceCases
{
public:
    TstCarbonMrv() { select(QStringLiteral("CRB-MRV")); }
};

ZUVENIKA_TEST_MAIN(TstCarbonMrv)
