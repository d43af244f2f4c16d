// The bio waste member on the real documents page: its rows of the cases it shares
// (CertifyEvidenceCases.h).
#include "../CertifyEvidenceCases.h"

class TstBioWaste : public CertifyEvidenceCases
{
public:
    TstBioWaste() { select(QStringLiteral("BIO-WST")); }
};

ZUVENIKA_TEST_MAIN(TstBioWaste)
