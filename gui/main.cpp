#include "startup.h"

int main(int argc, char* argv[])
{
    return tamo::qbbl::RunQuabble(argc, argv);
}
