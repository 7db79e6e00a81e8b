#pragma once

namespace vtx::gui {

// The program's start-up sequence; returns the process exit code.
int startApplication(int argc, char** argv);

} // namespace vtx::gui
