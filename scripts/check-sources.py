#!/usr/bin/env python3
"""Compiles every source of a build folder's compile commands on its own, syntax only.

The batched build (unity) reads a batch's sources as one file, so a source that leaves out an
include another source of its batch makes compiles there and nowhere else. This pass takes each
source's own command from compile_commands.json (a build folder configured without batches) and
runs it with -fsyntax-only, in parallel; it fails naming each source that does not compile.

A source whose preprocessed text (with the compiler and its command) was compiled and passed
before is not compiled again: the digests of those inputs are kept in VERIFIED (one a line,
written by --record from the sources that pass). Preprocessing costs a tenth of a compile, and
the same input gives the same result, so a changed source, or one whose headers changed, is
compiled; an unchanged one is not.

    check-sources.py BUILD_DIR [-j N] [--verified FILE] [--record] [FILE ...]
"""
import hashlib
import argparse
import json
import os
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

# Flags that name outputs or dependency files: a syntax-only run writes nothing.
DROP_WITH_VALUE = {"-o", "-MT", "-MF", "-MQ"}
DROP = {"-c", "-MD", "-MMD"}


def syntax_command(entry):
    args = entry.get("arguments") or shlex.split(entry["command"])
    out, skip = [], False
    for a in args:
        if skip:
            skip = False
            continue
        if a in DROP_WITH_VALUE:
            skip = True
            continue
        if a in DROP:
            continue
        out.append(a)
    # ccache would only pass the flag through: call the compiler itself.
    while out and os.path.basename(out[0]) == "ccache":
        out.pop(0)
    return out + ["-fsyntax-only"]


def own_source(path, root):
    # Generated sources (moc batches, resources, unity batches) are not ours to check.
    rel = os.path.relpath(path, root)
    return not rel.startswith("..") and "_autogen" not in path and "/Unity/" not in path \
        and not os.path.basename(path).startswith(("qrc_", "cmake_pch"))


def source_dir(build_dir):
    with open(os.path.join(build_dir, "CMakeCache.txt")) as f:
        for line in f:
            if line.startswith("CMAKE_HOME_DIRECTORY:"):
                return os.path.realpath(line.split("=", 1)[1].strip())
    raise SystemExit(f"check-sources: {build_dir} is not a configured build folder")


def main():
    p = argparse.ArgumentParser()
    p.add_argument("build_dir")
    p.add_argument("-j", type=int, default=os.cpu_count() or 2)
    p.add_argument("files", nargs="*")
    p.add_argument("--verified", help="digests of inputs that compiled before")
    p.add_argument("--record", action="store_true", help="write the passing digests to --verified")
    a = p.parse_intermixed_args()
    with open(os.path.join(a.build_dir, "compile_commands.json")) as f:
        entries = json.load(f)
    root = source_dir(a.build_dir)
    wanted = {os.path.realpath(x) for x in a.files}
    jobs, seen = [], set()
    for e in entries:
        src = os.path.realpath(os.path.join(e["directory"], e["file"]))
        if src in seen or not own_source(src, root) or (wanted and src not in wanted):
            continue
        seen.add(src)
        jobs.append((src, e["directory"], syntax_command(e)))
    if wanted - seen:
        for x in sorted(wanted - seen):
            print(f"check-sources: {x}: not in {a.build_dir}/compile_commands.json", file=sys.stderr)
        return 2
    if not jobs:
        print("check-sources: no sources found", file=sys.stderr)
        return 2

    build = os.path.realpath(a.build_dir)
    # The committed list, and this build folder's own list of what passed here before.
    local = os.path.join(a.build_dir, "check-sources.passed")
    verified = set()
    for path in (a.verified, local):
        if path and os.path.exists(path):
            with open(path) as f:
                verified |= {l.strip() for l in f if l.strip() and not l.startswith("#")}
    compiler_id = {}

    def digest(cwd, cmd):
        # The compiler's own version, the command and the preprocessed text, with the folders of
        # this checkout written as names: a clone elsewhere gives the same digest.
        cc = cmd[0]
        if cc not in compiler_id:
            compiler_id[cc] = subprocess.run([cc, "--version"], stdout=subprocess.PIPE,
                                             text=True).stdout
        pre = [x for x in cmd if x != "-fsyntax-only"] + ["-E", "-P"]
        r = subprocess.run(pre, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        if r.returncode != 0:
            return None
        h = hashlib.sha256()
        for part in (compiler_id[cc].encode(), " ".join(cmd).encode(), r.stdout):
            h.update(part.replace(build.encode(), b"@BUILD@").replace(root.encode(), b"@SOURCE@"))
            h.update(b"\0")
        return h.hexdigest()

    def run(job):
        src, cwd, cmd = job
        d = digest(cwd, cmd)
        if d and d in verified:
            return src, 0, "", d, True
        r = subprocess.run(cmd, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        return src, r.returncode, r.stdout, d, False

    failed, passed, reused = [], set(), 0
    with ThreadPoolExecutor(max_workers=max(1, a.j)) as ex:
        for src, rc, out, d, was_verified in ex.map(run, jobs):
            reused += was_verified
            if rc != 0:
                failed.append(src)
                lines = [l for l in out.splitlines() if "error" in l][:8]
                print(f"--- {os.path.relpath(src, root)} does not compile on its own:")
                print("\n".join(lines or out.splitlines()[:8]))
            elif d:
                passed.add(d)
    print(f"check-sources: {len(jobs) - len(failed)} of {len(jobs)} sources compile on their own"
          f" ({len(jobs) - reused} compiled, {reused} unchanged since they last compiled)")
    with open(local, "a") as f:
        f.writelines(d + "\n" for d in sorted(passed - verified))
    if a.record and a.verified:
        # A full check lists just what passed now; a check of some files adds theirs.
        if a.files:
            passed |= verified
        with open(a.verified, "w") as f:
            f.write("# Digests of sources that compiled on their own (scripts/check-sources.sh --record)\n")
            f.writelines(d + "\n" for d in sorted(passed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
