#!/usr/bin/env bash
# The web edition's server: it serves the folder on loopback, and a bad,
# taken or forbidden port ends with one line and status 2, not a traceback.
set -uo pipefail
serve=$1
folder=$(mktemp -d)
trap 'kill "${holder:-}" "${server:-}" 2>/dev/null; rm -rf "$folder"' EXIT
echo hello >"$folder/index.html"
fail=0

expect_refusal() { # arguments... -- expected text
  local out status
  out=$("$serve" "$folder" "$1" 2>&1 >/dev/null)
  status=$?
  if [[ $status -ne 2 || $(wc -l <<<"$out") -ne 1 || "$out" != *"$2"* || "$out" == *Traceback* ]]; then
    echo "port $1: status $status, said: $out (wanted one line with \"$2\")"
    fail=1
  fi
}

# A port taken by another listener on loopback.
python3 -c 'import socket,sys,time
s=socket.socket(); s.bind(("127.0.0.1",0)); s.listen()
print(s.getsockname()[1], flush=True); time.sleep(60)' >"$folder/taken" &
holder=$!
for _ in $(seq 50); do [[ -s "$folder/taken" ]] && break; sleep 0.1; done
taken=$(cat "$folder/taken")

expect_refusal "$taken" "port $taken is taken"
expect_refusal 0 "from 1 to 65535"
expect_refusal 70000 "from 1 to 65535"
expect_refusal abc "from 1 to 65535"
if [[ $(id -u) -ne 0 ]]; then
  expect_refusal 80 "may not be used"
fi

# A free port serves the folder.
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
"$serve" "$folder" "$port" >/dev/null 2>&1 &
server=$!
body=""
for _ in $(seq 50); do
  body=$(python3 -c "import urllib.request;print(urllib.request.urlopen('http://127.0.0.1:$port/').read().decode().strip())" 2>/dev/null) && break
  sleep 0.1
done
[[ "$body" == hello ]] || { echo "a free port served \"$body\", not the folder's page"; fail=1; }
exit $fail
