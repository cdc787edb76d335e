// The server over civetweb: no document root, every request answered by
// on_request (the token, then the page's files by name, else 404), the
// WebSocket at /ws. civetweb's threads queue events; the program's thread
// takes them in next() and is the only one to change which page is current.
#include "server.h"

#include "page_files.h"
#include "server_token.h"

#include <civetweb.h>

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace apptk::web {

namespace {

// The largest text message taken from the page; the page's messages are a
// few hundred bytes, a text box's whole text the longest.
constexpr size_t MAX_MESSAGE = 1 << 20;
// The close code and reason sent to a page that another page replaced.
constexpr unsigned CLOSE_REPLACED = 4001;
constexpr const char *REASON_REPLACED = "another page opened this program";
constexpr unsigned CLOSE_ENDED = 1001;
constexpr const char *REASON_ENDED = "the program ended";

struct Event {
  unsigned long long socket; // the socket it came from
  bool connected;            // a page connected; else a text message
  std::string text;
};

// What civetweb's threads know of one socket, hung from its connection.
struct Socket {
  unsigned long long id;
  bool in_fragment = false; // inside a fragmented message (touched by its own thread only)
};

} // namespace

struct Server::State {
  mg_context *context = nullptr;
  int port = 0;
  std::string token;
  std::string address;
  std::string origin_ip, origin_name; // the two Origins the upgrade may carry
  // Set once the fields above are written: a request before is refused.
  std::atomic<bool> ready{false};

  std::mutex mutex; // guards everything below
  std::condition_variable arrived;
  std::deque<Event> events;
  bool woken = false;
  unsigned long long next_socket = 1;
  std::map<unsigned long long, mg_connection *> open; // sockets not yet closed
  unsigned long long current = 0;                     // the page's socket, 0: none
  unsigned long long latest_page = 0; // the last made current: older sockets are replaced
  bool starting = true;               // civetweb's start-up messages go to why
  std::string start_log;
};

namespace {

void send_close(mg_connection *conn, unsigned code, const char *reason) {
  std::string payload;
  payload += static_cast<char>(code >> 8);
  payload += static_cast<char>(code & 0xff);
  payload += reason;
  mg_websocket_write(conn, MG_WEBSOCKET_OPCODE_CONNECTION_CLOSE, payload.data(), payload.size());
}

// Connects to the listening port and leaves at once.
void poke_listener(int port) {
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0)
    return;
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(static_cast<uint16_t>(port));
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  connect(fd, reinterpret_cast<sockaddr *>(&to), sizeof to);
  close(fd);
}

// A complete response with a fixed short body and no other content.
void respond_plain(mg_connection *conn, int status, const char *reason, const char *body) {
  mg_printf(conn,
            "HTTP/1.1 %d %s\r\nContent-Type: text/plain; charset=utf-8\r\n"
            "Content-Length: %zu\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n%s",
            status, reason, std::strlen(body), body);
}

std::string query_token(const mg_request_info *request) {
  if (!request->query_string)
    return {};
  // Room for a longer token than ours, so that one that only starts like
  // ours is read whole and refused.
  char given[2 * TOKEN_HEX + 2];
  int n = mg_get_var(request->query_string, std::strlen(request->query_string), "token", given,
                     sizeof given);
  return n < 0 ? std::string() : std::string(given, static_cast<size_t>(n));
}

bool is_upgrade(const mg_connection *conn) {
  const char *upgrade = mg_get_header(conn, "Upgrade");
  return upgrade && mg_strcasecmp(upgrade, "websocket") == 0;
}

int on_request(mg_connection *conn) {
  const mg_request_info *request = mg_get_request_info(conn);
  auto *state = static_cast<Server::State *>(request->user_data);
  if (!state->ready.load(std::memory_order_acquire)) {
    respond_plain(conn, 503, "Service Unavailable", "error\n");
    return 503;
  }
  if (!same_token(query_token(request), state->token)) {
    respond_plain(conn, 403, "Forbidden", "forbidden\n");
    return 403;
  }
  // The path as sent (decoded, not cleaned): only the fixed names match.
  const char *path = request->local_uri_raw;
  if (is_upgrade(conn)) {
    const char *origin = mg_get_header(conn, "Origin");
    if (!origin || (state->origin_ip != origin && state->origin_name != origin)) {
      respond_plain(conn, 403, "Forbidden", "forbidden\n");
      return 403;
    }
    if (path && std::strcmp(path, "/ws") == 0)
      return 0; // civetweb makes the handshake and calls the socket's handlers
    respond_plain(conn, 404, "Not Found", "not found\n");
    return 404;
  }
  const PageFile *file = path ? find_page_file(path) : nullptr;
  if (!file || std::strcmp(request->request_method, "GET") != 0) {
    respond_plain(conn, 404, "Not Found", "not found\n");
    return 404;
  }
  mg_printf(conn,
            "HTTP/1.1 200 OK\r\nContent-Type: %s\r\nContent-Length: %zu\r\n"
            "Cache-Control: no-store\r\nX-Content-Type-Options: nosniff\r\n"
            "Referrer-Policy: no-referrer\r\nConnection: close\r\n\r\n",
            file->type, file->size);
  mg_write(conn, file->data, file->size);
  return 200;
}

// civetweb's own errors (a malformed request, say) get the same fixed body:
// nothing about the server or the request goes back.
int on_error(mg_connection *conn, int status, const char *) {
  respond_plain(conn, status, mg_get_response_code_text(conn, status), "error\n");
  return 0;
}

int on_log(const mg_connection *conn, const char *message) {
  const mg_context *context = mg_get_context(conn);
  auto *state = context ? static_cast<Server::State *>(mg_get_user_data(context)) : nullptr;
  if (state) {
    std::lock_guard<std::mutex> lock(state->mutex);
    if (state->starting) {
      state->start_log += (state->start_log.empty() ? "" : "; ") + std::string(message);
      return 1;
    }
  }
  std::fprintf(stderr, "appwrap: web server: %s\n", message);
  return 1;
}

void on_ready(mg_connection *conn, void *data) {
  auto *state = static_cast<Server::State *>(data);
  std::lock_guard<std::mutex> lock(state->mutex);
  auto *socket = new Socket{state->next_socket++};
  mg_set_user_connection_data(conn, socket);
  state->open[socket->id] = conn;
  state->events.push_back({socket->id, true, {}});
  state->arrived.notify_one();
}

int on_data(mg_connection *conn, int bits, char *data, size_t size, void *cbdata) {
  auto *state = static_cast<Server::State *>(cbdata);
  auto *socket = static_cast<Socket *>(mg_get_user_connection_data(conn));
  int opcode = bits & 0x0f;
  bool final = (bits & 0x80) != 0;
  if (opcode == MG_WEBSOCKET_OPCODE_PING || opcode == MG_WEBSOCKET_OPCODE_PONG ||
      opcode == MG_WEBSOCKET_OPCODE_CONNECTION_CLOSE)
    return 1; // civetweb answers these itself
  if (!socket)
    return 1;
  {
    // A replaced page that goes on sending has ignored its close: cut it off.
    std::lock_guard<std::mutex> lock(state->mutex);
    if (socket->id < state->latest_page) {
      std::fprintf(stderr, "appwrap: a replaced web page went on sending: closed\n");
      return 0;
    }
  }
  const char *refused = nullptr;
  if (bits & 0x70)
    refused = "a frame with reserved bits set"; // no extension is agreed
  else if (opcode == MG_WEBSOCKET_OPCODE_CONTINUATION)
    refused = socket->in_fragment ? nullptr : "a continuation without a start";
  else if (opcode != MG_WEBSOCKET_OPCODE_TEXT)
    refused = "a binary or unknown frame";
  else if (!final)
    refused = "a fragmented message";
  else if (size > MAX_MESSAGE)
    refused = "a message over 1 MiB";
  if (opcode == MG_WEBSOCKET_OPCODE_CONTINUATION || !final)
    socket->in_fragment = !final; // the rest of a fragmented message goes quietly
  if (refused) {
    std::fprintf(stderr, "appwrap: web page sent %s (%zu bytes): ignored\n", refused, size);
    return 1;
  }
  if (opcode == MG_WEBSOCKET_OPCODE_CONTINUATION)
    return 1;
  std::lock_guard<std::mutex> lock(state->mutex);
  state->events.push_back({socket->id, false, std::string(data, size)});
  state->arrived.notify_one();
  return 1;
}

void on_close(const mg_connection *conn, void *data) {
  auto *state = static_cast<Server::State *>(data);
  auto *socket = static_cast<Socket *>(mg_get_user_connection_data(conn));
  if (!socket)
    return;
  std::lock_guard<std::mutex> lock(state->mutex);
  state->open.erase(socket->id);
  if (state->current == socket->id)
    state->current = 0;
  delete socket;
  mg_set_user_connection_data(conn, nullptr);
}

} // namespace

Server::Server(std::unique_ptr<State> state) : state_(std::move(state)) {}

std::unique_ptr<Server> Server::start(int port, std::string &why) {
  auto state = std::make_unique<State>();
  if (!random_token(state->token)) {
    why = "no random bytes for the token";
    return nullptr;
  }
  mg_init_library(0);
  std::string ports = "127.0.0.1:" + std::to_string(port);
  // Few threads: the page's socket holds one while it is open; a reload
  // holds a second until the old socket closes; the rest serve files.
  const char *options[] = {"listening_ports", ports.c_str(), "num_threads", "4",
                           // A quiet page is pinged rather than dropped.
                           "enable_websocket_ping_pong", "yes", "websocket_timeout_ms", "20000",
                           nullptr};
  mg_callbacks callbacks{};
  callbacks.begin_request = on_request;
  callbacks.log_message = on_log;
  callbacks.http_error = on_error;
  State *raw = state.get();
  state->context = mg_start(&callbacks, raw, options);
  if (!state->context) {
    why = "cannot listen on " + ports + (raw->start_log.empty() ? "" : ": " + raw->start_log);
    mg_exit_library();
    return nullptr;
  }
  mg_set_websocket_handler(state->context, "/ws", nullptr, on_ready, on_data, on_close, raw);
  mg_server_port listening[4];
  int n = mg_get_server_ports(state->context, 4, listening);
  state->port = n > 0 ? listening[0].port : port;
  {
    std::lock_guard<std::mutex> lock(state->mutex);
    state->starting = false;
  }
  std::string host = "127.0.0.1:" + std::to_string(state->port);
  state->address = "http://" + host + "/?token=" + state->token;
  state->origin_ip = "http://" + host;
  state->origin_name = "http://localhost:" + std::to_string(state->port);
  state->ready.store(true, std::memory_order_release);
  std::fprintf(stderr, "appwrap: open %s\n", state->address.c_str());
  std::fflush(stderr);
  return std::unique_ptr<Server>(new Server(std::move(state)));
}

Server::~Server() {
  {
    std::lock_guard<std::mutex> lock(state_->mutex);
    for (auto &[id, conn] : state_->open)
      send_close(conn, CLOSE_ENDED, REASON_ENDED);
  }
  // civetweb's listening thread looks at its stop flag only between polls
  // of two seconds, or when a connection arrives: connections make the end
  // prompt.
  std::atomic<bool> stopped{false};
  std::thread poke([this, &stopped] {
    while (!stopped) {
      poke_listener(state_->port);
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  });
  mg_stop(state_->context);
  stopped = true;
  poke.join();
  mg_exit_library();
}

std::string Server::address() const {
  return state_->address;
}
int Server::port() const {
  return state_->port;
}

void Server::send_text(const std::string &json) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  auto page = state_->open.find(state_->current);
  if (page != state_->open.end())
    mg_websocket_write(page->second, MG_WEBSOCKET_OPCODE_TEXT, json.data(), json.size());
}

void Server::send_binary(const unsigned char *data, size_t n) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  auto page = state_->open.find(state_->current);
  if (page != state_->open.end())
    mg_websocket_write(page->second, MG_WEBSOCKET_OPCODE_BINARY,
                       reinterpret_cast<const char *>(data), n);
}

bool Server::next(std::string &message, bool &connected, int timeout_ms) {
  std::unique_lock<std::mutex> lock(state_->mutex);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    while (!state_->events.empty()) {
      Event event = std::move(state_->events.front());
      state_->events.pop_front();
      auto socket = state_->open.find(event.socket);
      if (socket == state_->open.end())
        continue; // closed since: its page is gone
      if (event.connected) {
        // The newest page takes over; the one before is told why it ends.
        auto old = state_->open.find(state_->current);
        if (old != state_->open.end())
          send_close(old->second, CLOSE_REPLACED, REASON_REPLACED);
        state_->current = state_->latest_page = event.socket;
        message.clear();
        connected = true;
        return true;
      }
      if (event.socket != state_->current)
        continue; // from a page that another has replaced
      message = std::move(event.text);
      connected = false;
      return true;
    }
    if (state_->woken) {
      state_->woken = false;
      return false;
    }
    if (timeout_ms < 0)
      state_->arrived.wait(lock);
    else if (state_->arrived.wait_until(lock, deadline) == std::cv_status::timeout &&
             state_->events.empty() && !state_->woken)
      return false;
  }
}

void Server::wake() {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->woken = true;
  state_->arrived.notify_one();
}

} // namespace apptk::web
