#!/usr/bin/python3
"""An SFTP server for the tests (paramiko, run by Debian's /usr/bin/python3).

It serves one folder, seen by the client as "/", to one user with a password, on 127.0.0.1 and a
port the system picks, which it prints to standard output as "PORT <n>" once it accepts
connections. The host key is read from --host-key (an OpenSSH private key file). Every connection
that got as far as sending a password is noted in --log ("LOGIN <user>"), so a test can tell whether a
client sent its password.
"""
import argparse
import os
import socket
import threading

import paramiko
from paramiko import SFTPAttributes, SFTPHandle, SFTPServer, SFTPServerInterface, ServerInterface
from paramiko.sftp import SFTP_OK


def error_code(err):
    return SFTPServer.convert_errno(err.errno)


class Server(ServerInterface):
    def __init__(self, user, password, log):
        self.user = user
        self.password = password
        self.log = log

    def check_auth_password(self, username, password):
        if self.log:
            with open(self.log, "a", encoding="utf-8") as f:
                f.write("LOGIN %s\n" % username)
        if username == self.user and password == self.password:
            return paramiko.AUTH_SUCCESSFUL
        return paramiko.AUTH_FAILED

    def get_allowed_auths(self, username):
        return "password"

    def check_channel_request(self, kind, chanid):
        if kind == "session":
            return paramiko.OPEN_SUCCEEDED
        return paramiko.OPEN_FAILED_ADMINISTRATIVELY_PROHIBITED


class Handle(SFTPHandle):
    def stat(self):
        try:
            return SFTPAttributes.from_stat(os.fstat(self.readfile.fileno()))
        except OSError as e:
            return error_code(e)

    def chattr(self, attr):
        return SFTP_OK


def make_interface(root):
    class Files(SFTPServerInterface):
        def _real(self, path):
            return os.path.join(root, self.canonicalize(path).lstrip("/"))

        def canonicalize(self, path):
            if not path.startswith("/"):
                path = "/" + path
            return os.path.normpath(path).replace("//", "/")

        def list_folder(self, path):
            real = self._real(path)
            try:
                out = []
                for name in sorted(os.listdir(real)):
                    attr = SFTPAttributes.from_stat(os.lstat(os.path.join(real, name)))
                    attr.filename = name
                    out.append(attr)
                return out
            except OSError as e:
                return error_code(e)

        def stat(self, path):
            try:
                return SFTPAttributes.from_stat(os.stat(self._real(path)))
            except OSError as e:
                return error_code(e)

        def lstat(self, path):
            try:
                return SFTPAttributes.from_stat(os.lstat(self._real(path)))
            except OSError as e:
                return error_code(e)

        def open(self, path, flags, attr):
            real = self._real(path)
            try:
                fd = os.open(real, flags | getattr(os, "O_BINARY", 0), 0o644)
            except OSError as e:
                return error_code(e)
            if flags & os.O_WRONLY:
                mode = "ab" if flags & os.O_APPEND else "wb"
            elif flags & os.O_RDWR:
                mode = "a+b" if flags & os.O_APPEND else "r+b"
            else:
                mode = "rb"
            try:
                f = os.fdopen(fd, mode)
            except OSError as e:
                return error_code(e)
            h = Handle(flags)
            h.filename = real
            h.readfile = f
            h.writefile = f
            return h

        def remove(self, path):
            try:
                os.remove(self._real(path))
            except OSError as e:
                return error_code(e)
            return SFTP_OK

        def rename(self, oldpath, newpath):
            try:
                os.rename(self._real(oldpath), self._real(newpath))
            except OSError as e:
                return error_code(e)
            return SFTP_OK

        def posix_rename(self, oldpath, newpath):
            return self.rename(oldpath, newpath)

        def mkdir(self, path, attr):
            try:
                os.mkdir(self._real(path))
            except OSError as e:
                return error_code(e)
            return SFTP_OK

        def rmdir(self, path):
            try:
                os.rmdir(self._real(path))
            except OSError as e:
                return error_code(e)
            return SFTP_OK

        def chattr(self, path, attr):
            return SFTP_OK

        def readlink(self, path):
            try:
                return os.readlink(self._real(path))
            except OSError as e:
                return error_code(e)

    return Files


def serve(conn, host_key, args):
    transport = paramiko.Transport(conn)
    try:
        transport.add_server_key(host_key)
        transport.set_subsystem_handler("sftp", SFTPServer, make_interface(args.root))
        transport.start_server(server=Server(args.user, args.password, args.log))
        while transport.is_active():
            transport.join(1)
    except Exception:
        pass
    finally:
        transport.close()


def load_key(path):
    for kind in (paramiko.Ed25519Key, paramiko.ECDSAKey, paramiko.RSAKey):
        try:
            return kind.from_private_key_file(path)
        except Exception:
            continue
    raise SystemExit("cannot read the host key " + path)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--root", required=True)
    p.add_argument("--user", required=True)
    p.add_argument("--password", required=True)
    p.add_argument("--host-key", required=True)
    p.add_argument("--log")
    args = p.parse_args()
    host_key = load_key(args.host_key)
    s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    s.bind(("127.0.0.1", 0))
    s.listen(16)
    print("PORT %d" % s.getsockname()[1], flush=True)
    while True:
        conn, _ = s.accept()
        threading.Thread(target=serve, args=(conn, host_key, args), daemon=True).start()


if __name__ == "__main__":
    main()
