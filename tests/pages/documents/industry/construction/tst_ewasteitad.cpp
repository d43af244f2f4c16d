// The ewaste itad member on the real documents page: its rows of the cases it shares
// (CertifyEvidenceCases.h).
#include "../CertifyEvidenceCases.h"

class TstEwasteItad : public CertifyEvidenceCases
{
public:
    TstEwasteItad() { select(QStringLiteral("EWS-ITD")); }
};

ZUVENIKA_TEST_MAIN(TstEwasteItad)
