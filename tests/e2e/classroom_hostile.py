"""Hostile requests to the classroom server of the real program: each row is
refused as it says, and the server still answers an ordinary request after
every row. Usage: classroom_hostile.py KURVANO WORK_DIR (under an X server)."""

import os
import shutil
import signal
import socket
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(__file__))
from classroom_server import Classroom, get, post, request  # noqa: E402

program, work = sys.argv[1], sys.argv[2]
source = os.path.join(os.path.dirname(__file__), '..', '..', 'build', 'web')
# The test must end whatever happens.
signal.alarm(150)

# A web folder with links out of it: a file and a folder elsewhere.
shutil.rmtree(work, ignore_errors=True)
web = os.path.join(work, 'web')
outside = os.path.join(work, 'outside')
os.makedirs(os.path.join(web, 'sub'))
os.makedirs(outside)
with open(os.path.join(web, 'index.html'), 'w') as page:
    page.write('<!doctype html><title>page</title>\n')
with open(os.path.join(web, 'sub', 'inner.json'), 'w') as inner:
    inner.write('{}\n')
with open(os.path.join(outside, 'secret.json'), 'w') as secret:
    secret.write('{"secret": true}\n')
os.symlink(os.path.join(outside, 'secret.json'), os.path.join(web, 'leak.json'))
os.symlink(outside, os.path.join(web, 'elsewhere'))
os.symlink('/etc/passwd', os.path.join(web, 'passwd.json'))
del source

classroom = Classroom(program, os.path.join(work, 'run'), '--web-folder', web)
code = classroom.code
failures = []


def check(name, got, expected):
    if got not in expected:
        failures.append(f'{name}: got {got}, expected {" or ".join(map(str, expected))}')


def still_answering(after):
    status, answer = request(classroom, get('/index.html'), client='127.0.0.250')
    check(f'an ordinary request after {after}', status, {200})


# ---- One request each, from a client address of its own.
big = b'x' * 20000
rows = [
    ('the page', get('/'), {200}),
    ('a file in a folder', get('/sub/inner.json'), {200}),
    ('path traversal', get('/../../etc/passwd'), {404}),
    ('path traversal through a folder', get('/sub/../../outside/secret.json'), {404}),
    ('escaped traversal', get('/%2e%2e/%2e%2e/etc/passwd'), {404}),
    ('escaped slash', get('/sub%2finner.json'), {404}),
    ('a hidden file', get('/.git/config'), {404}),
    ('a folder listing', get('/sub/'), {404}),
    ('a link to a file outside', get('/leak.json'), {404}),
    ('a link to a system file', get('/passwd.json'), {404}),
    ('a link to a folder outside', get('/elsewhere/secret.json'), {404}),
    ('a missing file', get('/nothing.html'), {404}),
    ('a kind of file the page has not', get('/index.php'), {404}),
    ('an absolute URL of another host', b'GET http://example.org/x.html HTTP/1.1\r\nHost: example.org\r\n\r\n', {404}),
    ('DELETE', b'DELETE /index.html HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n', {405}),
    ('PUT', post('/index.html', b'x').replace(b'POST', b'PUT', 1), {405}),
    ('POST to a file', post('/index.html', b'x'), {405}),
    ('OPTIONS', b'OPTIONS * HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n', {404, 405}),
    ('GET of the hand-in', get(f'/classroom/hand-in?code={code}'), {405}),
    ('POST to the events', post(f'/classroom/events?code={code}', b'x'), {405}),
    ('events without a code', get('/classroom/events'), {403}),
    ('events with a wrong code', get('/classroom/events?code=AAAAAA'), {403}),
    ('events with a code too long', get(f'/classroom/events?code={code}{code}'), {403}),
    ('a hand-in without a code', post('/classroom/hand-in', b'Ann\n50,100\n'), {403}),
    ('a hand-in with a wrong code', post('/classroom/hand-in?code=ZZZZZZ', b'Ann\n50,100\n'), {403}),
    ('a hand-in without vertices', post(f'/classroom/hand-in?code={code}', b'Ann'), {400}),
    ('a hand-in of vertices too close', post(f'/classroom/hand-in?code={code}', b'Ann\n50,100\n53,200\n'), {400}),
    ('a hand-in outside the field', post(f'/classroom/hand-in?code={code}', b'Ann\n500,100\n'), {400}),
    ('a hand-in of eleven vertices', post(f'/classroom/hand-in?code={code}', b'Ann\n' + b''.join(b'%d,100\n' % (10 + 20 * i) for i in range(11))), {400}),
    ('a hand-in of text', post(f'/classroom/hand-in?code={code}', b'Ann\n<script>alert(1)</script>\n'), {400}),
    ('a hand-in with a name too long', post(f'/classroom/hand-in?code={code}', b'x' * 41 + b'\n50,100\n'), {400}),
    ('a hand-in with a control character', post(f'/classroom/hand-in?code={code}', b'A\x1b[2J\n50,100\n'), {400}),
    ('a hand-in that is not UTF-8', post(f'/classroom/hand-in?code={code}', b'A\xff\n50,100\n'), {400}),
    ('a hand-in larger than 1 KB', post(f'/classroom/hand-in?code={code}', b'Ann\n50,100\n' + b'#' * 2000), {413}),
    ('a huge header', get('/index.html', b'X-Big: ' + big + b'\r\n'), {431}),
    ('many headers', get('/index.html', b''.join(b'X-%d: %s\r\n' % (i, b'y' * 100) for i in range(300))), {431}),
    ('a huge body', post(f'/classroom/hand-in?code={code}', b'x' * 2_000_000), {431, 'closed'}),
    ('a request line that is not HTTP', b'HELLO THERE\r\n\r\n', {'closed', 400}),
    ('bytes that are no request', b'\x00\x01\x02\xff' * 64 + b'\r\n\r\n', {'closed', 400}),
    ('a WebSocket upgrade', get(f'/classroom/events?code={code}', b'Connection: Upgrade\r\nUpgrade: websocket\r\nSec-WebSocket-Version: 13\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n'), {'closed', 400, 403, 404}),
]
for i, (name, raw, expected) in enumerate(rows):
    status, answer = request(classroom, raw, client=f'127.0.1.{i + 1}')
    check(name, status, expected)
    if name == 'a link to a system file' and b'root:' in answer:
        failures.append('a link to a system file: the file was sent')
    still_answering(name)

# ---- A good hand-in is taken; a second one at once from the same phone is
# not, within the second.
status, _ = request(classroom, post(f'/classroom/hand-in?code={code}', b'Ann\n50,100\n133,200\n'), client='127.0.2.1')
check('a good hand-in', status, {202})
status, _ = request(classroom, post(f'/classroom/hand-in?code={code}', b'Ann\n50,100\n133,200\n'), client='127.0.2.1')
check('a second hand-in at once', status, {202, 429})  # the burst allows two
statuses = [request(classroom, post(f'/classroom/hand-in?code={code}', b'Ann\n50,100\n'), client='127.0.2.1')[0] for _ in range(3)]
check('a third and more hand-ins within the second', 429 in statuses, {True})

# ---- Guessing the code: after ten wrong codes the client is not heard,
# even with the right code.
guesses = [request(classroom, get('/classroom/events?code=GUESS%d' % i), client='127.0.3.1')[0] for i in range(12)]
check('ten wrong codes, then', guesses[-1], {429})
status, _ = request(classroom, get(f'/classroom/events?code={code}'), client='127.0.3.1', timeout=2)
check('the right code after too many wrong ones', status, {429})

# ---- A flood of requests from one client runs dry; another client is served.
flood = [request(classroom, get('/index.html'), client='127.0.4.1')[0] for _ in range(300)]
check('a flood of 300 requests, some refused', 429 in flood, {True})
check('a flood of 300 requests, none but 200 and 429', set(flood) <= {200, 429}, {True})
still_answering('a flood')

# ---- Too many connections from one client: the extra ones are refused.
held = [classroom.connect('127.0.5.1') for _ in range(16)]
status, _ = request(classroom, get('/index.html'), client='127.0.5.1')
check('a 17th connection from one client', status, {503})
still_answering('connections held open')
for s in held:
    s.close()

# ---- A slow client: a head that never ends is answered 408 and closed,
# while others are served meanwhile.
slow = classroom.connect('127.0.6.1', timeout=30)
slow.sendall(b'GET /index.html HTTP/1.1\r\nHost: 127.0.0.1\r\n')
answers = []


def drip():
    try:
        for _ in range(25):
            time.sleep(1)
            slow.sendall(b'X-Drip: 1\r\n')
    except OSError:
        pass


dripper = threading.Thread(target=drip, daemon=True)
dripper.start()
still_answering('a slow client started')
data = b''
try:
    while True:
        chunk = slow.recv(4096)
        if not chunk:
            break
        data += chunk
except (socket.timeout, ConnectionResetError):
    pass
check('a slow client', data[:12], {b'HTTP/1.1 408'})
slow.close()
still_answering('a slow client')

# ---- A connection opened and left silent is closed.
silent = classroom.connect('127.0.6.2', timeout=30)
try:
    check('a silent connection', silent.recv(100), {b''})
except (socket.timeout, ConnectionResetError) as error:
    failures.append(f'a silent connection: {error}')
silent.close()

# ---- Every refusal was logged, and once per client and reason.
log = classroom.log_text().decode(errors='replace')
def logged(client):
    return [line for line in log.splitlines() if line.startswith(f'kurvano: classroom: {client}:')]


check('a flood is logged once', len(logged('127.0.4.1')), {1})
for i, (name, _, expected) in enumerate(rows):
    if name == 'a WebSocket upgrade':
        # Refused by the HTTP server itself, which logs it in its own words.
        check(f'{name}: in the log', 'WebSocket received' in log, {True})
    elif expected != {200}:
        check(f'{name}: lines in the log', len(logged(f'127.0.1.{i + 1}')), {1})
check('the program still runs', classroom.process.poll(), {None})
classroom.stop()

for failure in failures:
    print('FAIL:', failure, file=sys.stderr)
if failures:
    print(log[-3000:], file=sys.stderr)
    sys.exit(1)
print(f'ok: {len(rows)} hostile requests refused as they should, and the others served throughout')
