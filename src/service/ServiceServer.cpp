#include "service/ServiceServer.h"

#include "service/GuardedServer.h"
#include "service/RequestLog.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <httplib.h>
#include <stdexcept>
#include <thread>

namespace vtx {

ServiceServer::ServiceServer(ResultsService& service, Options options)
    : m_service(service)
    , m_options(std::move(options))
    , m_log(std::make_unique<RequestLog>(m_options.logFile, m_options.logMaxBytes))
{
    GuardedServer::Limits limits;
    limits.maxWorkers = m_options.threads > 0 ? m_options.threads : 1024;
    limits.perClient = std::max(1, m_options.perClient);
    limits.requestDeadline = std::chrono::milliseconds(std::max(100, m_options.requestDeadlineMs));
    limits.idleTimeout = std::chrono::milliseconds(std::max(100, m_options.idleTimeoutMs));
    limits.readTimeout = std::min(limits.requestDeadline, std::chrono::milliseconds(5000));
    m_server = std::make_unique<GuardedServer>(limits);
    m_server->set_keep_alive_max_count(1000);
    m_server->set_payload_max_length(64 * 1024);
    m_server->set_tcp_nodelay(true);

    // Every request is answered here; no route table is needed for two paths.
    m_server->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        if (m_plugins && PluginRepository::handles(req.path))
            return httplib::Server::HandlerResponse::Unhandled;
        const auto start = std::chrono::steady_clock::now();
        if (req.method == "GET" || req.method == "HEAD") {
            ResultsService::Reply reply = m_service.handle(req.path);
            res.status = reply.status;
            res.set_content(std::move(reply.body), "application/json; charset=utf-8");
        } else {
            res.status = 405;
            res.set_header("Allow", "GET, HEAD");
            res.set_content(
                R"({"erro":"Método não permitido","status":405})", "application/json; charset=utf-8");
        }
        if (m_options.logRequests) {
            const double ms
                = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            char timing[32];
            std::snprintf(timing, sizeof timing, "%d %.1fms", res.status, ms);
            m_log->line(req.remote_addr + " " + req.method.substr(0, 10) + " " + m_service.loggablePath(req.path) + " "
                + timing);
        }
        return httplib::Server::HandlerResponse::Handled;
    });
    if (!m_options.pluginsFolder.empty()) {
        m_plugins = std::make_unique<PluginRepository>(
            PluginRepository::Options { m_options.pluginsFolder, m_options.pluginsToken });
        const auto answer = [](httplib::Response& res, PluginRepository::Reply r) {
            res.status = r.status;
            res.set_content(std::move(r.body), r.contentType);
        };
        const auto base = [](const httplib::Request& req) {
            const std::string host = req.get_header_value("Host");
            return "http://" + (host.empty() ? std::string("127.0.0.1") : host);
        };
        m_server->Post(R"(/vtx/plugin/(list|detail))", [this, answer, base](const httplib::Request& req, httplib::Response& res) {
            std::map<std::string, std::string> form(req.params.begin(), req.params.end());
            if (form.empty())
                form = PluginRepository::parseForm(req.body);
            answer(res, req.path == "/vtx/plugin/list" ? m_plugins->list(form, base(req)) : m_plugins->detail(form, base(req)));
        });
        m_server->Get(R"(/(vtx/plugin/download|extensao)/.*)", [this, answer, base](const httplib::Request& req, httplib::Response& res) {
            answer(res, req.path == "/extensao/update.json" ? m_plugins->extensionUpdate(base(req)) : m_plugins->download(req.path));
        });
    }
    // Requests httplib itself rejects (malformed, too long) still get a JSON body.
    m_server->set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (res.body.empty())
            res.set_content("{\"erro\":\"Pedido inválido\",\"status\":" + std::to_string(res.status) + "}",
                "application/json; charset=utf-8");
    });
    m_server->set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        res.status = 500;
        res.set_content(R"({"erro":"Erro interno","status":500})", "application/json; charset=utf-8");
    });
}

ServiceServer::~ServiceServer() = default;

int ServiceServer::bind()
{
    int port = m_options.port;
    if (port == 0)
        port = m_server->bind_to_any_port(m_options.host);
    else if (!m_server->bind_to_port(m_options.host, port))
        port = -1;
    if (port <= 0)
        throw std::runtime_error(
            "não foi possível escutar em " + m_options.host + ":" + std::to_string(m_options.port));
    m_server->widenBacklog(1024);
    return port;
}

bool ServiceServer::run()
{
    return m_server->listen_after_bind();
}

void ServiceServer::stop()
{
    m_server->stop();
}

bool ServiceServer::running() const
{
    return m_server->is_running();
}

} // namespace vtx
