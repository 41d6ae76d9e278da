// Runs the program without hooks and passes on its exit code.
struct VexmiraHooks;
int VexmiraMain(int argc, char* argv[], const VexmiraHooks* pHooks);

int main(int argc, char* argv[])
{
    return VexmiraMain(argc, argv, nullptr);
}
