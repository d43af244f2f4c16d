// The shared entry of every test executable: runs the area its first argument names.
namespace zuvenika::test {
int runRegisteredTest(int argc, char** argv);
}

int main(int argc, char** argv)
{
    return zuvenika::test::runRegisteredTest(argc, argv);
}
