// The guard posts member on the real documents page: its rows of the cases it shares
// (DocumentsDeskCases.h).
#include "../DocumentsDeskCases.h"

class TstGuardPosts : public DocumentsDeskCases
{
public:
    TstGuardPosts() { select(int(FcgGuard)); }
};

ZUVENIKA_TEST_MAIN(TstGuardPosts)
