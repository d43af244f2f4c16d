// The calibration member on the real documents page: its rows of the cases it shares
// (CertifyEvidenceCases.h).
#include "../CertifyEvidenceCases.h"

class TstCalibration : public CertifyEvidenceCases
{
public:
    TstCalibration() { select(QStringLiteral("MTR-CAL")); }
};

ZUVENIKA_TEST_MAIN(TstCalibration)
