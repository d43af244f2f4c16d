// The grid BESS member on the real documents page: its rows of the cases it shares
// (CertifyGateCases.h).
#include "../CertifyGateCases.h"

class TstGridBess : public CertifyGateCases
{
public:
    TstGridBess() { select(QStringLiteral("SMR-GRD")); }
};

ZUVENIKA_TEST_MAIN(TstGridBess)
