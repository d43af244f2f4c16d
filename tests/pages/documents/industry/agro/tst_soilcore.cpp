// The soil core member on the real documents page: its rows of the cases it shares
// (CertifyEvidenceCases.h).
#include "../CertifyEvidenceCases.h"

class TstSoilCore : public CertifyEvidenceCases
{
public:
    TstSoilCore() { select(QStringLiteral("GEO-SPT")); }
};

ZUVENIKA_TEST_MAIN(TstSoilCore)
