// A library with the ".pvt" name but without InfoPlugin: what a damaged or foreign file looks like.
#include "plugin_icons.h"

extern "C" __attribute__((visibility("default"))) int NotAPlugin(void)
{
    return kPluginIconCount;
}
