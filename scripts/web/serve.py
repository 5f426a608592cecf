"""Serves a folder on 127.0.0.1 (a free port unless one is given), as a plain static server
would; with --isolated it adds the cross-origin isolation headers, so that the page runs the
build with threads. Prints the address and serves until killed.
    serve.py FOLDER [PORT] [--isolated]"""
import functools
import http.server
import sys


class Quiet(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}
    isolated = False

    def end_headers(self):
        if self.isolated:
            self.send_header("Cross-Origin-Opener-Policy", "same-origin")
            self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        super().end_headers()

    def log_message(self, *args):
        pass


def main():
    args = [a for a in sys.argv[1:] if a != "--isolated"]
    folder = args[0]
    port = int(args[1]) if len(args) > 1 else 0
    handler = functools.partial(type("Handler", (Quiet,), {"isolated": "--isolated" in sys.argv}),
                                directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
