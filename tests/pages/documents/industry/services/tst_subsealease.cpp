// The subsea lease member on the real documents page: its rows of the cases it shares
// (CertifyGateCases.h).
#include "../CertifyGateCases.h"

class TstSubseaLease : public CertifyGateCases
{
public:
    TstSubseaLease() { select(QStringLiteral("SUB-CBL")); }
};

ZUVENIKA_TEST_MAIN(TstSubseaLease)
