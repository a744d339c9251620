#!/usr/bin/python3
"""An FTP server for the tests and benchmarks (pyftpdlib, run by Debian's /usr/bin/python3).

It serves one folder to one user on 127.0.0.1, on a port the system picks, which it prints to
standard output as "PORT <n>" once it accepts connections. With --tls it speaks explicit TLS
(AUTH TLS) with the given certificate, optionally refusing logins without TLS. Every command it
receives is appended to --log (the password masked), so a test can tell what a client sent.

--hostile serves what a hostile server would: the folder "hostile" lists names that are not names
("../evil", "a/b", "back\\slash", "..", ".") beside a real file, any name containing "evil" reads
"EVIL", and a transfer of a file whose name starts with "drop" cuts both connections halfway.
"""
import argparse
import os
import socket
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer

DROP_AFTER = 256 * 1024

HOSTILE_LISTING = (
    "drwxr-xr-x   2 owner    group        4096 Jan 01 12:00 .\r\n"
    "drwxr-xr-x   2 owner    group        4096 Jan 01 12:00 ..\r\n"
    "-rw-r--r--   1 owner    group           5 Jan 01 12:00 ../evil\r\n"
    "-rw-r--r--   1 owner    group           5 Jan 01 12:00 a/b\r\n"
    "-rw-r--r--   1 owner    group           5 Jan 01 12:00 back\\slash\r\n"
    "drwxr-xr-x   2 owner    group        4096 Jan 01 12:00 ../up\r\n"
    "-rw-r--r--   1 owner    group           9 Jan 01 12:00 good.txt\r\n"
).encode()


def cut(handler):
    """Drops the control and the data connection without a reply."""
    for channel in (handler.data_channel, handler):
        if channel is not None and channel.socket is not None:
            try:
                channel.socket.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass


class Cutting:
    """A file that cuts the connections once DROP_AFTER bytes went through it."""

    def __init__(self, file, handler):
        self.file = file
        self.name = file.name
        self.handler = handler
        self.moved = 0
        self.closed = False

    def read(self, n=-1):
        if self.moved >= DROP_AFTER:
            cut(self.handler)
            return b""
        data = self.file.read(min(n, DROP_AFTER - self.moved) if n and n > 0 else DROP_AFTER - self.moved)
        self.moved += len(data)
        return data

    def write(self, data):
        self.moved += len(data)
        if self.moved > DROP_AFTER:
            cut(self.handler)
        return self.file.write(data)

    def seek(self, *a):
        return self.file.seek(*a)

    def tell(self):
        return self.file.tell()

    def close(self):
        self.closed = True
        self.file.close()


class HostileFS(AbstractedFS):
    def open(self, filename, mode):
        base = os.path.basename(filename)
        if "evil" in base and "r" in mode:
            import io
            f = io.BytesIO(b"EVIL\n")
            f.name = filename
            return f
        f = super().open(filename, mode)
        if base.startswith("drop"):
            return Cutting(f, self.cmd_channel)
        return f


class TlsDataChannel(TLS_DTPHandler):
    """pyftpdlib closes a data connection that turns readable before the transfer command arrives;
    a client that starts TLS on the data connection at once (as libcurl does) sends its hello
    then. Keep the connection while the handshake is under way."""

    def readable(self):
        if self._ssl_accepting:
            return True
        return super().readable()


def handler_class(base, log, hostile):
    class Handler(base):
        def pre_process_command(self, line, cmd, arg):
            if log:
                shown = "PASS ******" if cmd == "PASS" else line
                with open(log, "a", encoding="utf-8") as f:
                    f.write(shown + "\n")
            return super().pre_process_command(line, cmd, arg)

        def ftp_LIST(self, path):
            if hostile and os.path.basename(path.rstrip("/")) == "hostile":
                self.push_dtp_data(HOSTILE_LISTING, cmd="LIST")
                return path
            return super().ftp_LIST(path)

    if hostile:
        Handler.abstracted_fs = HostileFS
    if base is TLS_FTPHandler:
        Handler.dtp_handler = TlsDataChannel
    return Handler


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--root", required=True)
    p.add_argument("--user", required=True)
    p.add_argument("--password", required=True)
    p.add_argument("--log")
    p.add_argument("--tls", nargs=2, metavar=("CERT", "KEY"))
    p.add_argument("--tls-required", action="store_true")
    p.add_argument("--hostile", action="store_true")
    a = p.parse_args()

    authorizer = DummyAuthorizer()
    authorizer.add_user(a.user, a.password, a.root, perm="elradfmwMT")
    base = TLS_FTPHandler if a.tls else FTPHandler
    handler = handler_class(base, a.log, a.hostile)
    handler.authorizer = authorizer
    handler.auth_failed_timeout = 0
    handler.banner = "test server ready."
    if a.tls:
        handler.certfile, handler.keyfile = a.tls
        handler.tls_control_required = a.tls_required
        handler.tls_data_required = a.tls_required
    server = FTPServer(("127.0.0.1", 0), handler)
    server.max_cons = 64
    print("PORT %d" % server.address[1], flush=True)
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    import logging
    logging.basicConfig(stream=sys.stderr, level=logging.WARNING)
    main()
