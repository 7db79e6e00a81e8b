#!/usr/bin/env bash
# The plugin repository of vantrix-results-service end to end over HTTP: the list and detail answers
# (POST form fields, XML), the token, the SHA-256 of every file matching the bytes served, downloads
# limited to the repository's own files, and the browser extension's update document.
# Arguments: vantrix-cli, results service, staged data folder, recorded results folder.
set -euo pipefail
SERVICE="$2"

fail() {
    echo "FALHOU: $*" >&2
    exit 1
}

WORK="$(mktemp -d)"
SERVER_PID=""
cleanup() {
    if [ -n "$SERVER_PID" ]; then
        kill "$SERVER_PID" 2>/dev/null || true
        wait "$SERVER_PID" 2>/dev/null || true
    fi
    rm -rf "$WORK"
}
trap cleanup EXIT

REPO="$WORK/repo"
mkdir -p "$REPO/extensao"
printf 'conteúdo do plugin' >"$REPO/exemplo.pvt"
printf 'segredo' >"$WORK/fora.pvt"
cat >"$REPO/repositorio.json" <<'JSON'
{"plugins": [
  {"guid": "{11111111-2222-3333-4444-555555555555}", "name": "Exemplo", "description": "Um exemplo",
   "date": "2026-12-01", "version": "1.0", "version_id": 4, "file": "exemplo.pvt", "license_id": "1"},
  {"guid": "{FORA}", "name": "Fora", "version_id": 1, "file": "../fora.pvt"}
]}
JSON
printf 'PK-extensao' >"$REPO/extensao/vtx-apostas-1.4.zip"
printf '{"version": "1.4", "file": "vtx-apostas-1.4.zip"}' >"$REPO/extensao/extensao.json"

"$SERVICE" serve --db "$WORK/r.db" --port 0 --quiet --plugins-dir "$REPO" --plugins-token tok-teste \
    >"$WORK/serve.out" 2>"$WORK/serve.log" &
SERVER_PID=$!
for _ in $(seq 1 100); do
    grep -q "^porta: " "$WORK/serve.out" 2>/dev/null && break
    sleep 0.1
done
PORT="$(sed -n 's/^porta: //p' "$WORK/serve.out")"
[ -n "$PORT" ] || fail "no port printed: $(cat "$WORK/serve.log")"
BASE="http://127.0.0.1:$PORT"

code() { curl -s -o /dev/null -w '%{http_code}' "$@"; }

[ "$(code -X POST -d token=errado "$BASE/vtx/plugin/list")" = 401 ] || fail "wrong token accepted"
[ "$(code "$BASE/vtx/plugin/list")" = 404 ] || fail "GET list answered"
LIST="$(curl -s -X POST -d token=tok-teste "$BASE/vtx/plugin/list")"
echo "$LIST" | grep -q '<count><items>1</items></count>' || fail "list count: $LIST"
echo "$LIST" | grep -q '{FORA}' && fail "a file outside the folder was listed"
SUM="$(echo "$LIST" | sed -n 's:.*<sha256>\([0-9a-f]*\)</sha256>.*:\1:p')"
LINK="$(echo "$LIST" | sed -n 's:.*<link_download>\([^<]*\)</link_download>.*:\1:p')"
[ "$LINK" = "$BASE/vtx/plugin/download/exemplo.pvt" ] || fail "download link: $LINK"
[ "$(curl -s "$LINK" | sha256sum | cut -d' ' -f1)" = "$SUM" ] || fail "served bytes do not match the announced SHA-256"

DETAIL="$(curl -s -X POST --data-urlencode token=tok-teste --data-urlencode 'guid={11111111-2222-3333-4444-555555555555}' "$BASE/vtx/plugin/detail")"
echo "$DETAIL" | grep -q '<version_id>4</version_id>' || fail "detail: $DETAIL"
[ "$(code -X POST -d token=tok-teste -d guid=nada "$BASE/vtx/plugin/detail")" = 404 ] || fail "unknown guid"

for path in "/vtx/plugin/download/..%2Ffora.pvt" "/vtx/plugin/download/../fora.pvt" "/vtx/plugin/download/repositorio.json" \
    "/extensao/extensao.json"; do
    [ "$(code --path-as-is "$BASE$path")" = 404 ] || fail "served $path"
done

UPDATE="$(curl -s "$BASE/extensao/update.json")"
echo "$UPDATE" | grep -q "\"url\":\"$BASE/extensao/vtx-apostas-1.4.zip\"" || fail "extension update: $UPDATE"
echo "$UPDATE" | grep -q '"version":"1.4"' || fail "extension version: $UPDATE"
[ "$(curl -s "$BASE/extensao/vtx-apostas-1.4.zip" | sha256sum | cut -d' ' -f1)" = \
  "$(echo "$UPDATE" | sed -n 's/.*"sha256":"\([0-9a-f]*\)".*/\1/p')" ] || fail "extension SHA-256"

# The results paths are still served beside the repository.
[ "$(code "$BASE/v1/json/x/info/ultimosconcursos")" = 401 ] || fail "results path"
echo "ok"
