#include "gui/main/AppStart.h"

int main(int argc, char** argv)
{
    return vtx::gui::startApplication(argc, argv);
}
