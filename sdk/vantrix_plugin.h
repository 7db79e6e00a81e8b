/*
 * vantrix_plugin.h - the interface between Vantrix Studio and its plugins.
 *
 * A plugin is a shared library (a ".so" on Linux, a DLL on Windows) whose file name ends in ".pvt".
 * The program loads it from the "Plugins" folder of its data root at start-up, asks it who it is
 * through the exported C function InfoPlugin and adds one menu item per command under the main
 * menu "Plugins". Plugins run inside the program's process: a plugin can do anything the program
 * can, so users should install only plugins they trust.
 *
 * The interface is plain C so that a plugin can be written in C or C++ with any compiler that
 * follows the platform's C calling convention. Every text crossing it is UTF-8 and
 * zero-terminated.
 *
 * Writing a plugin, in short:
 *
 *   #include "vantrix_plugin.h"
 *
 *   static void hello(const VtxHost* host)
 *   {
 *       host->message(host->context, "Olá", "Olá do meu plugin", VTX_MSG_SUCCESS);
 *   }
 *
 *   static const VtxPluginCommand commands[] = { { "Dizer Olá", "ICON_DLL", hello } };
 *
 *   VTX_PLUGIN_EXPORT const VtxPluginInfo* InfoPlugin(void)
 *   {
 *       static const VtxPluginInfo info = {
 *           "{6F1C2E9A-0000-4000-8000-000000000001}", "Olá", "Mostra uma mensagem", "2026-12-14",
 *           "1.0", 1, "Eu", VTX_PLUGIN_INTERFACE_LEVEL, "ola", commands, 1, NULL, 0 };
 *       return &info;
 *   }
 *
 * and build it as a shared library named "ola.pvt" (see plugins/CMakeLists.txt of the source tree
 * for CMake lines that do it). Copy the file anywhere and install it from "Plugins" /
 * "Gerenciar Plugins" / "Instalar Plugins" / "Via Arquivo PVT", or start the program with the
 * file's path as its first argument.
 *
 * Rules the program keeps, and that a plugin may rely on:
 *  - InfoPlugin is called with no program state: it must only return its record, never do work.
 *    It may be called several times in one run (listing, the "Sobre" box, the manager window); the
 *    record and everything it points to must stay valid while the library is loaded.
 *  - A plugin whose interface_level is not VTX_PLUGIN_INTERFACE_LEVEL is refused: the program
 *    moves its file into "Plugins/falhou" and tells the user. So is a file that cannot be loaded
 *    or has no InfoPlugin.
 *  - Commands run in the program's user-interface thread; while one runs the window waits for it.
 *    A command must not keep pointers the host gave it after it returns.
 *  - Texts returned by the host stay valid until the next call of the same host function.
 *  - Plugins are never unloaded during a run.
 */
#ifndef VANTRIX_PLUGIN_H
#define VANTRIX_PLUGIN_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The only interface level this program accepts. */
#define VTX_PLUGIN_INTERFACE_LEVEL 15

#if defined(_WIN32)
#define VTX_PLUGIN_EXPORT __declspec(dllexport)
#else
#define VTX_PLUGIN_EXPORT __attribute__((visibility("default")))
#endif

/* Kinds of host->message: the icon and buttons of the program's message dialog. */
#define VTX_MSG_NOTICE 1   /* information, button OK */
#define VTX_MSG_QUESTION 2 /* question, buttons Sim / Não; answers 1 (Sim) or 2 (Não) */
#define VTX_MSG_SUCCESS 3
#define VTX_MSG_ERROR 4

/* Game numbers of host->current_game and host->last_result. */
#define VTX_GAME_NONE (-1)
#define VTX_GAME_MEGA_SENA 0
#define VTX_GAME_QUINA 1
#define VTX_GAME_DUPLA_SENA 2
#define VTX_GAME_LOTOMANIA 3
#define VTX_GAME_LOTOFACIL 4
#define VTX_GAME_TIMEMANIA 5
#define VTX_GAME_DIA_DE_SORTE 6
#define VTX_GAME_SUPER_SETE 7
#define VTX_GAME_MILIONARIA 8
#define VTX_GAME_PERSONALIZADO 9

/* The program's side, handed to every command. Check `size` before using a member added after the
 * first version of this header: members are only ever appended. */
typedef struct VtxHost {
    uint32_t size;           /* sizeof(VtxHost) as the program knows it */
    int32_t interface_level; /* VTX_PLUGIN_INTERFACE_LEVEL */
    void* context;           /* pass it back as the first argument of every function below */

    /* The text of the bets editor of the page the user is looking at ("01 02 03 ..." lines joined by
     * "\n"); "" when the page has no editor. */
    const char* (*editor_text)(void* context);
    /* Replaces that editor's text (one undo step); returns 0 when the page has no editor. */
    int32_t (*set_editor_text)(void* context, const char* text);
    /* The game chosen on that page (VTX_GAME_...), VTX_GAME_NONE when the page has none. */
    int32_t (*current_game)(void* context);
    /* The display name of a game ("Mega Sena", "Quina", ...); "" for an unknown number. */
    const char* (*game_name)(void* context, int32_t game);
    /* The newest stored result of a game as "contest|date|numbers", for example
     * "2750|10/12/2026|04 18 27 33 41 58"; NULL when the results base holds none. */
    const char* (*last_result)(void* context, int32_t game);
    /* Shows the program's message dialog; returns 1, 2 or 3 (see VTX_MSG_QUESTION). */
    int32_t (*message)(void* context, const char* title, const char* text, int32_t kind);
    /* Asks the user for a file to write, with a filter such as "Planilha CSV (*.csv)"; NULL when the
     * user cancelled. */
    const char* (*save_file_name)(void* context, const char* caption, const char* filter);
    /* Writes `size` bytes to `path`, replacing the file only once everything is written; returns 0
     * on failure. */
    int32_t (*write_file)(void* context, const char* path, const char* data, uint32_t size);
} VtxHost;

typedef void (*VtxCommandFunction)(const VtxHost* host);

/* One menu command. */
typedef struct VtxPluginCommand {
    const char* caption;        /* menu text */
    const char* icon;           /* name of an icon of the plugin's table; "ICON_DLL" or NULL: the
                                   plugin's own icon */
    VtxCommandFunction execute; /* run when the user chooses the command */
} VtxPluginCommand;

/* A PNG picture the plugin carries. The one named "ICON_DLL" is the plugin's icon (menu, manager
 * window); a command whose icon cannot be found gets that one. */
typedef struct VtxPluginIcon {
    const char* name;
    const unsigned char* png;
    uint32_t size;
} VtxPluginIcon;

/* Who the plugin is and what it offers. */
typedef struct VtxPluginInfo {
    const char* id;          /* unique and never changed between versions, e.g. a GUID text */
    const char* name;        /* menu caption and window titles */
    const char* description;
    const char* date;        /* release date as shown to the user */
    const char* version;     /* version as shown to the user, e.g. "1.2" */
    int32_t version_number;  /* grows with every release; the on-line repository's "version_id" */
    const char* developer;
    int32_t interface_level; /* VTX_PLUGIN_INTERFACE_LEVEL */
    const char* help_key;    /* last part of the plugin's help page address */
    const VtxPluginCommand* commands;
    int32_t command_count;
    const VtxPluginIcon* icons;
    int32_t icon_count;
} VtxPluginInfo;

/* The one function a plugin exports. */
typedef const VtxPluginInfo* (*VtxInfoPluginFunction)(void);
VTX_PLUGIN_EXPORT const VtxPluginInfo* InfoPlugin(void);

#ifdef __cplusplus
}
#endif

#endif /* VANTRIX_PLUGIN_H */
