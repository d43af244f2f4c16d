// The water lab member on the real documents page: its rows of the cases it shares
// (CertifyEvidenceCases.h).
#include "../CertifyEvidenceCases.h"

class TstWaterLab : public CertifyEvidenceCases
{
public:
    TstWaterLab() { select(QStringLiteral("ENV-LAB")); }
};

ZUVENIKA_TEST_MAIN(TstWaterLab)
