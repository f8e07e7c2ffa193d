"""The classroom server of the real program, started with --classroom on
loopback under the test's X server: a helper for the tests that talk to it.
Every connection goes to 127.0.0.1 only; a client's own address is one of
127.0.0.0/8, so that each client of a test has a budget of its own."""

import os
import re
import signal
import socket
import subprocess
import time


class Classroom:
    def __init__(self, program, work, *arguments):
        os.makedirs(work, exist_ok=True)
        self.log_path = os.path.join(work, 'server.log')
        self.log = open(self.log_path, 'w+b')
        env = dict(os.environ, QT_QPA_PLATFORM='xcb', XDG_STATE_HOME=os.path.join(work, 'state'))
        self.process = subprocess.Popen(
            [program, '--classroom', '--address', '127.0.0.1', *arguments],
            stderr=self.log, stdout=subprocess.DEVNULL, env=env)
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            match = re.search(rb'serving http://127\.0\.0\.1:(\d+)/\?class=([A-Z0-9]+)', self.log_text())
            if match:
                self.port = int(match.group(1))
                self.code = match.group(2).decode()
                self.link = f'http://127.0.0.1:{self.port}/?class={self.code}'
                return
            if self.process.poll() is not None:
                break
            time.sleep(0.1)
        self.stop()
        raise AssertionError('the classroom did not start: ' + self.log_text().decode(errors='replace'))

    def log_text(self):
        with open(self.log_path, 'rb') as log:
            return log.read()

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()

    def connect(self, client='127.0.0.1', timeout=10):
        s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        s.settimeout(timeout)
        s.bind((client, 0))
        s.connect(('127.0.0.1', self.port))
        return s


def read_answer(s):
    """The bytes the server sends until it closes or goes quiet."""
    data = b''
    try:
        while True:
            chunk = s.recv(65536)
            if not chunk:
                break
            data += chunk
            head, _, body = data.partition(b'\r\n\r\n')
            length = re.search(rb'(?i)\r\ncontent-length: *(\d+)', head)
            if length and len(body) >= int(length.group(1)):
                break
    except (socket.timeout, ConnectionResetError):
        pass
    return data


def status_of(answer):
    """The status of an answer, or 'closed' when the server sent none."""
    match = re.match(rb'HTTP/1\.1 (\d{3}) ', answer)
    return int(match.group(1)) if match else 'closed'


def request(classroom, raw, client='127.0.0.1', timeout=10):
    s = classroom.connect(client, timeout)
    try:
        try:
            s.sendall(raw)
        except (BrokenPipeError, ConnectionResetError):
            pass
        answer = read_answer(s)
    finally:
        s.close()
    return status_of(answer), answer


def get(path, extra=b''):
    return b'GET ' + path.encode() + b' HTTP/1.1\r\nHost: 127.0.0.1\r\n' + extra + b'\r\n'


def post(path, body, extra=b''):
    return (b'POST ' + path.encode() + b' HTTP/1.1\r\nHost: 127.0.0.1\r\n'
            b'Content-Type: text/plain\r\nContent-Length: ' + str(len(body)).encode() + b'\r\n' +
            extra + b'\r\n' + body)
