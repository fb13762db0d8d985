#!/usr/bin/env python3
"""A cross-promotion server that misbehaves, for tools/promo-hostile.sh. Listens on 127.0.0.1
only, answers at most MAX_REQUESTS requests and ends after MAX_SECONDS whatever happens.

  hostile_promo_server.py PORT MODE [MAX_REQUESTS] [MAX_SECONDS]

/promo.json is a description whose icons lead to /img/<n>.png, served as MODE says:
  slow      one byte every 0.2 s (the description and every icon)
  huge      a description of endless spaces; icons of endless bytes
  lying     a Content-Length far beyond the body, a GIF named .png that claims 16x16 and
            decodes 2000x2, a PNG whose header claims 20000x20000, a body cut short
  redirect  every address redirects: to itself, to another port, to a file address, to ftp
  mixed     each request picks one of the above
"""
import random
import socketserver
import struct
import sys
import time
import zlib
from http.server import BaseHTTPRequestHandler, HTTPServer

PORT = int(sys.argv[1])
MODE = sys.argv[2]
MAX_REQUESTS = int(sys.argv[3]) if len(sys.argv) > 3 else 200
MAX_SECONDS = float(sys.argv[4]) if len(sys.argv) > 4 else 600
BODY_SECONDS = 20  # no single answer lasts longer

def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

def png(w, h, claim=None):
    cw, ch = claim or (w, h)
    raw = b"".join(b"\x00" + b"\x80\x80\x80\xff" * w for _ in range(h))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", cw, ch, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))

def gif_lying(sw, sh, fw, fh):
    le = lambda v: struct.pack("<H", v)
    return (b"GIF89a" + le(sw) + le(sh) + b"\x80\x00\x00\x00\x00\x00\xff\xff\xff," + le(0) + le(0) +
            le(fw) + le(fh) + b"\x00\x02\x02\x44\x01\x00;")

def description(port):
    icons = ",".join('{"img": "http://127.0.0.1:%d/img/%d.png", "url": "market://details?id=app%d"}' % (port, i, i)
                     for i in range(4))
    return ('{"banners": [%s], "popups": [%s]}' % (icons, icons)).encode()

class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def send(self, body, status=200, length=None, kind="application/json", headers=()):
        self.send_response(status)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body) if length is None else length))
        for k, v in headers:
            self.send_header(k, v)
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        global served
        served += 1
        mode = random.choice(["slow", "huge", "lying", "redirect", "plain"]) if MODE == "mixed" else MODE
        is_icon = self.path.startswith("/img/")
        body = png(8, 8) if is_icon else description(PORT)
        kind = "image/png" if is_icon else "application/json"
        end = time.time() + BODY_SECONDS
        try:
            if mode == "slow":
                self.send_response(200)
                self.send_header("Content-Type", kind)
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                for b in body:
                    if time.time() > end:
                        break
                    self.wfile.write(bytes([b]))
                    self.wfile.flush()
                    time.sleep(0.2)
            elif mode == "huge":
                self.send_response(200)
                self.send_header("Content-Type", kind)
                self.end_headers()
                block = (b" " if not is_icon else b"\x00") * 65536
                sent = 0
                while time.time() < end and sent < (1 << 30):
                    self.wfile.write(block)
                    sent += len(block)
            elif mode == "lying":
                choice = random.randrange(4)
                if not is_icon and choice < 2:
                    self.send(body, kind=kind)  # an honest description, so that its icons are asked for
                elif is_icon and choice == 0:
                    self.send(gif_lying(16, 16, 2000, 2), kind="image/png")
                elif is_icon and choice == 1:
                    self.send(png(4, 4, claim=(20000, 20000)), kind="image/png")
                elif choice == 2:
                    self.send(body[: len(body) // 2], length=len(body), kind=kind)
                else:
                    self.send(body, length=1 << 31, kind=kind)
            elif mode == "redirect":
                to = random.choice([self.path, "http://127.0.0.1:%d%s" % (PORT + 1, self.path), "file:///etc/passwd",
                                    "ftp://127.0.0.1/x", "http://127.0.0.1:@10.0.0.1/x"])
                self.send(b"", status=302, kind=kind, headers=[("Location", to)])
            else:
                self.send(body, kind=kind)
        except (BrokenPipeError, ConnectionResetError):
            pass

class Server(socketserver.ThreadingMixIn, HTTPServer):
    daemon_threads = True

served = 0  # requests answered so far
server = Server(("127.0.0.1", PORT), Handler)
deadline = time.time() + MAX_SECONDS
server.timeout = 1
while served < MAX_REQUESTS and time.time() < deadline:
    server.handle_request()
server.server_close()
