// The mineral assay member on the real documents page: its rows of the cases it shares
// (CertifyEvidenceCases.h).
#include "../CertifyEvidenceCases.h"

class TstMineralAssay : public CertifyEvidenceCases
{
public:
    TstMineralAssay() { select(QStringLiteral("ASY-LAB")); }
};

ZUVENIKA_TEST_MAIN(TstMineralAssay)
