// The biogas plant member on the real documents page: its rows of the cases it shares
// (CertifyEvidenceCases.h).
#include "../CertifyEvidenceCases.h"

class TstBiogasPlant : public CertifyEvidenceCases
{
public:
    TstBiogasPlant() { select(QStringLiteral("BIO-GAS")); }
};

ZUVENIKA_TEST_MAIN(TstBiogasPlant)
