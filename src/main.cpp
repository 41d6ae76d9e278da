int VexmiraMain(int argc, char* argv[]);

int main(int argc, char* argv[])
{
    return VexmiraMain(argc, argv);
}
