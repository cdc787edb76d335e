// The web backend's server: HTTP and one WebSocket on 127.0.0.1, over
// civetweb. It serves the page's files (embedded in the library) to a request
// that carries the token, and passes the page's text messages to the
// program's thread. Its threads only queue; every record is touched on the
// program's thread, by whoever calls next().
#ifndef APPTK_WEB_SERVER_H
#define APPTK_WEB_SERVER_H

#include <cstddef>
#include <memory>
#include <string>

namespace apptk::web {

class Server {
public:
  // Listens on 127.0.0.1:port (port 0: a free one) and writes the address
  // to open as one line on standard error ("appwrap: open <address>"); the
  // caller writes nothing more. Null when it cannot listen, why then says
  // why in a few words.
  static std::unique_ptr<Server> start(int port, std::string &why);
  // Closes the page's socket and stops the server's threads.
  ~Server();
  Server(const Server &) = delete;
  Server &operator=(const Server &) = delete;

  // http://127.0.0.1:PORT/?token=TOKEN, the real port.
  std::string address() const;
  int port() const;

  // To the connected page; dropped when none is connected.
  void send_text(const std::string &json);
  void send_binary(const unsigned char *data, size_t n);

  // Waits up to timeout_ms (-1: forever) for the next event from the
  // server's threads: a text message from the page (connected false), or a
  // page connected (connected true, message empty: send it the whole
  // state). False on timeout or after wake().
  bool next(std::string &message, bool &connected, int timeout_ms);
  // Makes a waiting next() return false at once (timers, the end); a wake
  // with nobody waiting makes the next next() return at once.
  void wake();

  struct State;

private:
  explicit Server(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

} // namespace apptk::web

#endif
