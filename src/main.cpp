#include "VexmiraMain.h"

int main(int argc, char* argv[])
{
    return VexmiraMain(argc, argv);
}
