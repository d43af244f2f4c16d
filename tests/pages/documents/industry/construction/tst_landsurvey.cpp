// The land survey member on the real documents page: its rows of the cases it shares
// (CertifyEvidenceCases.h).
#include "../CertifyEvidenceCases.h"

class TstLandSurvey : public CertifyEvidenceCases
{
public:
    TstLandSurvey() { select(QStringLiteral("GIS-SRV")); }
};

ZUVENIKA_TEST_MAIN(TstLandSurvey)
