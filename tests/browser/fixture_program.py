#!/usr/bin/env python3
"""A stand-in for a program shown in the browser, for the harness's own test:
serves fixture.html on a free loopback port, gives its address on standard
error as the web backend does, and writes each event the page posts to /event
as one line on standard output. Runs until stopped."""
import http.server
import pathlib
import sys

PAGE = (pathlib.Path(__file__).parent / "fixture.html").read_bytes()


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        self.send_response(200)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Content-Length", str(len(PAGE)))
        self.end_headers()
        self.wfile.write(PAGE)

    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        print(body.decode("utf-8"), flush=True)
        self.send_response(204)
        self.end_headers()

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
print(f"appwrap: open http://127.0.0.1:{server.server_port}/?token=fixture",
      file=sys.stderr, flush=True)
server.serve_forever()
