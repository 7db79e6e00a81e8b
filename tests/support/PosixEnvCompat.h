#pragma once
// setenv / unsetenv for the Windows builds of the tests (forced in by tests/CMakeLists.txt there):
// the C runtime of Windows has _putenv_s, where an empty value removes the variable.
#if defined(_WIN32)
#include <cstdlib>

inline int setenv(const char* name, const char* value, int overwrite)
{
    if (!overwrite && std::getenv(name) != nullptr)
        return 0;
    return _putenv_s(name, value);
}

inline int unsetenv(const char* name)
{
    return _putenv_s(name, "");
}
#endif
