// The fire safety member on the real documents page: its rows of the cases it shares
// (CertifyEvidenceCases.h).
#include "../CertifyEvidenceCases.h"

class TstFireSafety : public CertifyEvidenceCases
{
public:
    TstFireSafety() { select(QStringLiteral("FIR-EXT")); }
};

ZUVENIKA_TEST_MAIN(TstFireSafety)
