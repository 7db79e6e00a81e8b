#include "cli/CliApp.h"

int main(int argc, char** argv)
{
    return vtx::cli::run(argc, argv);
}
