#include "SignedOffAndRateJobCases.h"

#include "moc_SignedOffAndRateJobCases.cpp"
