#pragma once
// The plugin repository and the browser-extension package, served beside the results from a folder
// the operator fills:
//
//   <folder>/repositorio.json   {"plugins": [{"guid", "name", "description", "date" (yyyy-mm-dd),
//                                "version", "version_id", "file" (a .pvt of the folder), "link_help",
//                                "url_icon", "license_id", "price", "build_compiled",
//                                "compatible_versions", "tags"}, ...]}
//   <folder>/<file>.pvt          the plugin files
//   <folder>/extensao/extensao.json  {"version", "file" (a .zip of that folder)}
//
//   POST /vtx/plugin/list     form "token"            XML list of every plugin
//   POST /vtx/plugin/detail   form "token", "guid"    XML of one plugin
//   GET  /vtx/plugin/download/<file>                  the plugin file
//   GET  /extensao/update.json                        {"url", "version", "sha256"}
//   GET  /extensao/<file>.zip                         the extension package
//
// Every entry carries the SHA-256 and size of its file, computed here (and kept until the file
// changes), so the program can refuse a download that arrived altered. Only plain file names of the
// folder are served. A wrong token gets 401; an unknown guid 404.

#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace vtx {

class PluginRepository {
public:
    static constexpr std::string_view kDefaultToken = "e3d7c1b8-6f04-4c2e-b819-5d2ee07c4b1f";

    struct Options {
        std::string folder;
        std::string token = std::string(kDefaultToken);
    };

    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "application/xml; charset=utf-8";
    };

    explicit PluginRepository(Options options);

    // True for the paths above; the server routes them here.
    static bool handles(std::string_view path);
    // The fields of an "application/x-www-form-urlencoded" body.
    static std::map<std::string, std::string> parseForm(std::string_view body);

    // `form` holds the decoded form fields; `base` is "http://<host of the request>".
    Reply list(const std::map<std::string, std::string>& form, const std::string& base);
    Reply detail(const std::map<std::string, std::string>& form, const std::string& base);
    Reply download(std::string_view path);
    Reply extensionUpdate(const std::string& base);

public:
    struct FileFacts {
        long long size = -1;
        long long mtime = 0;
        std::string sha256;
    };

private:
    // The file's size and SHA-256; false when it is missing.
    bool facts(const std::string& name, FileFacts& out);

    Options m_options;
    std::mutex m_mutex;
    std::map<std::string, FileFacts> m_cache;
};

} // namespace vtx
