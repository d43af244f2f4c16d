// The design milestone member on the real documents page: its rows of the cases it shares
// (CertifyEvidenceCases.h).
#include "../CertifyEvidenceCases.h"

class TstDesignMilestone : public CertifyEvidenceCases
{
public:
    TstDesignMilestone() { select(QStringLiteral("ARC-DSN")); }
};

ZUVENIKA_TEST_MAIN(TstDesignMilestone)
