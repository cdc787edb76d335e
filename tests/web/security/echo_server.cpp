// A program on the web server alone, for the security tests: it answers a
// page's connection with {"t":"hello","page":N} (N counts the pages) and
// every text message with {"t":"got","n":SEQ,"size":BYTES,"head":FIRST_40}
// (SEQ counts the messages that reached it). The message "stop" ends it;
// "wake me" makes it call wake() from another thread and report what
// next() returned; "busy" keeps it away from next() for 300 ms first, as a
// long computation would, so that what the page sends meanwhile queues up.
#include "server.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <thread>

using apptk::web::Server;

int main(int argc, char **argv) {
  int port = argc > 1 ? std::atoi(argv[1]) : 0;
  std::string why;
  std::unique_ptr<Server> server = Server::start(port, why);
  if (!server) {
    std::fprintf(stderr, "echo_server: %s\n", why.c_str());
    return 2;
  }
  long pages = 0, messages = 0;
  std::string message;
  bool connected = false;
  for (;;) {
    if (!server->next(message, connected, -1))
      continue;
    if (connected) {
      server->send_text(nlohmann::json{{"t", "hello"}, {"page", ++pages}}.dump());
      continue;
    }
    ++messages;
    if (message == "stop")
      break;
    if (message == "wake me") {
      // A wake from another thread ends a wait that would last a minute.
      std::thread waker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        server->wake();
      });
      auto start = std::chrono::steady_clock::now();
      bool got = server->next(message, connected, 60000);
      waker.join();
      auto waited = std::chrono::steady_clock::now() - start;
      bool quick = waited < std::chrono::seconds(30);
      server->send_text(nlohmann::json{{"t", "woken"}, {"got", got}, {"quick", quick}}.dump());
      continue;
    }
    if (message == "busy")
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // The head as text that survives any bytes: the page may send invalid UTF-8.
    std::string head = message.substr(0, 40);
    server->send_text(
        nlohmann::json{{"t", "got"}, {"n", messages}, {"size", message.size()}, {"head", head}}
            .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  }
  std::fprintf(stderr, "echo_server: %ld pages, %ld messages\n", pages, messages);
  return 0;
}
