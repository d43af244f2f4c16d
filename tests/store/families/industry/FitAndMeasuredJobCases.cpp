#include "FitAndMeasuredJobCases.h"

#include "moc_FitAndMeasuredJobCases.cpp"
