/* The smallest plugin: the example of the README's "Writing a plugin", built as it stands there. */
#include "vantrix_plugin.h"

#include <stdio.h>
#include <string.h>

static void ola(const VtxHost* host)
{
    char text[200];
    snprintf(text, sizeof text, "O editor tem %zu caracteres.", strlen(host->editor_text(host->context)));
    host->message(host->context, "Olá", text, VTX_MSG_SUCCESS);
}

static const VtxPluginCommand commands[] = { { "Dizer olá", "ICON_DLL", ola } };

VTX_PLUGIN_EXPORT const VtxPluginInfo* InfoPlugin(void)
{
    static const VtxPluginInfo info = { "{6F1C2E9A-0000-4000-8000-000000000001}", "Olá",
        "Diz quantos caracteres o editor tem", "14/12/2026", "1.0", 1, "Eu",
        VTX_PLUGIN_INTERFACE_LEVEL, "ola", commands, 1, NULL, 0 };
    return &info;
}
