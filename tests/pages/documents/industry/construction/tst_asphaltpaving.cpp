// The asphalt paving member on the real documents page: its rows of the cases it shares
// (CertifyGateCases.h).
#include "../CertifyGateCases.h"

class TstAsphaltPaving : public CertifyGateCases
{
public:
    TstAsphaltPaving() { select(QStringLiteral("RDW-ASP")); }
};

ZUVENIKA_TEST_MAIN(TstAsphaltPaving)
