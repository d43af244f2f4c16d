#include "CounterJobCases.h"

#include "moc_CounterJobCases.cpp"
