/*
 * Passes the arguments to Run and returns its code, 1 for success.
 */
#include "DbTool.h"

int main(int argc, char* argv[])
{
    return DbTool::Run(argc, argv);
}
