// The battery swap member on the real documents page: its rows of the cases it shares
// (CertifyEvidenceCases.h).
#include "../CertifyEvidenceCases.h"

class TstBatterySwap : public CertifyEvidenceCases
{
public:
    TstBatterySwap() { select(QStringLiteral("EVB-SWP")); }
};

ZUVENIKA_TEST_MAIN(TstBatterySwap)
