#include "cli/CliApp.h"

#include <iostream>

int main(int argc, char** argv)
{
    // The commands move large amounts of text through the standard streams; C stdio is not used.
    std::ios::sync_with_stdio(false);
    return vtx::cli::run(argc, argv);
}
