#!/usr/bin/env python3
"""Assembles the on-demand level packs and serves them.

    tools/level_packs.py build --content content --out DIR
    tools/level_packs.py serve --dir DIR [--port 0] [--rate BYTES_PER_SECOND]

build reads the pack manifest named in <content>/config/app.json and the
catalogue, and writes one folder per on-demand pack under DIR: the file of
every catalogue entry that carries one of the pack's labels, under its own
path, and pack-index.json naming each file with its size and SHA-256. The
game checks every file against that index before the pack counts as
complete. Install-time packs stay in the content folder.

serve answers GET requests (whole files, or the byte range a Range header
asks for) for the files below DIR over HTTP on 127.0.0.1 (port 0 picks a
free one) and prints "pack server listening on 127.0.0.1:PORT" once it
listens; --rate holds its sending to that many bytes a second, as a slow
network would. Give the game
--pack-source http://127.0.0.1:PORT, or --pack-source DIR for the folder.
"""

import argparse
import functools
import hashlib
import http.server
import json
import pathlib
import re
import shutil
import sys
import time

INDEX = "pack-index.json"


def read_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def build(content, out):
    config = read_json(content / "config" / "app.json")
    manifest_name = config.get("packManifest")
    if not manifest_name:
        sys.exit(f"{content / 'config' / 'app.json'}: names no packManifest")
    manifest = read_json(content / manifest_name)
    entries = read_json(content / "catalogue.json")["entries"]
    out.mkdir(parents=True, exist_ok=True)
    for pack in manifest["packs"]:
        if pack.get("delivery", "on-demand") != "on-demand":
            continue
        labels = set(pack["labels"])
        folder = out / pack["name"]
        if folder.exists():
            shutil.rmtree(folder)
        files = []
        carried = set()  # a file several entries name (sounds sharing one clip) is carried once
        for entry in entries:
            if entry.get("pack") or not entry.get("file") or not labels.intersection(entry.get("labels", [])):
                continue
            if entry["file"] in carried:
                continue
            carried.add(entry["file"])
            source = content / entry["file"]
            if not source.is_file():
                sys.exit(f"{source}: missing (catalogue entry {entry['address']})")
            target = folder / entry["file"]
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(source, target)
            data = target.read_bytes()
            files.append({"path": entry["file"], "size": len(data), "sha256": hashlib.sha256(data).hexdigest()})
        files.sort(key=lambda f: f["path"])
        folder.mkdir(parents=True, exist_ok=True)
        (folder / INDEX).write_text(json.dumps({"files": files}, indent=1) + "\n", encoding="utf-8")
        print(f"{pack['name']}: {len(files)} files, {sum(f['size'] for f in files)} bytes")


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    """Serves the pack files, answering "Range: bytes=a-b" with that part (206)."""

    rate = 0  # bytes per second sent, 0 for no limit

    def log_message(self, format, *args):  # noqa: A002 - the base class's name
        pass

    def send_body(self, data):
        """Writes the bytes, no faster than the rate allows."""
        step = max(1, self.rate // 20) if self.rate else len(data) or 1
        for at in range(0, len(data), step):
            self.wfile.write(data[at:at + step])
            if self.rate:
                time.sleep(step / self.rate)

    def copyfile(self, source, outputfile):
        self.send_body(source.read())

    def do_GET(self):  # noqa: N802 - the base class's name
        match = re.fullmatch(r"bytes=(\d+)-(\d*)", self.headers.get("Range", "").strip())
        path = pathlib.Path(self.translate_path(self.path))
        if not match or not path.is_file():
            return super().do_GET()
        size = path.stat().st_size
        first = int(match.group(1))
        last = min(int(match.group(2)) if match.group(2) else size - 1, size - 1)
        if first > last:
            self.send_response(416)
            self.send_header("Content-Range", f"bytes */{size}")
            self.send_header("Content-Length", "0")
            self.end_headers()
            return None
        with open(path, "rb") as f:
            f.seek(first)
            body = f.read(last - first + 1)
        self.send_response(206)
        self.send_header("Content-Type", self.guess_type(str(path)))
        self.send_header("Content-Range", f"bytes {first}-{last}/{size}")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.send_body(body)
        return None


def serve(folder, port, rate):
    QuietHandler.rate = rate
    handler = functools.partial(QuietHandler, directory=str(folder))
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"pack server listening on 127.0.0.1:{server.server_address[1]}", flush=True)
        server.serve_forever()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="command", required=True)
    b = sub.add_parser("build")
    b.add_argument("--content", type=pathlib.Path, default=pathlib.Path("content"))
    b.add_argument("--out", type=pathlib.Path, required=True)
    s = sub.add_parser("serve")
    s.add_argument("--dir", type=pathlib.Path, required=True)
    s.add_argument("--port", type=int, default=0)
    s.add_argument("--rate", type=int, default=0, help="bytes per second sent (0: no limit)")
    args = parser.parse_args()
    if args.command == "build":
        build(args.content, args.out)
    else:
        serve(args.dir, args.port, args.rate)


if __name__ == "__main__":
    main()
