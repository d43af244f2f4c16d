#include "app/AppStartup.h"

int main(int argc, char** argv)
{
    return zuvenika::runZuvenika(argc, argv);
}
